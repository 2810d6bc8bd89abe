// Puts the game on the desktop: a window, sound, and a local stand-in for a phone's online services.
#include "app.h"
#include "frame/buildSettings.h"
#include "platform/desktop.h"
#include "platform/deviceOptions.h"
#include "platform/localServices.h"
#include "platform/sdlAudio.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <ctime>
#include <iostream>

namespace dravel {
namespace {

void play(const DeviceOptions& options) {
  Log log(std::cerr);
  if (options.verbose) log.sendDebugTo(std::cerr);
  Resources resources(options.dataFolders(findDataFolder()), log);

  Window window(options.display);
  Stage stage(options.display, window.renderer(), resources, static_cast<unsigned>(std::time(nullptr)));
  SdlAudio audio;
  StorageThread storage;
  LocalServices online(stage, log, options.storage, storage);
  DesktopBrowser browser(resources, log);
  const Device device{options.info(), log, resources, stage, audio, online, online, browser, storage};

  App app(device, {});
  app.frame(); // the first shows nothing, so it need not take its time
  window.run({.update = [&] { app.frame(); },
              .paint = [&] { stage.draw(); },
              .touch = [&](const Touch& touch) { stage.touch(touch); },
              .setSuspended =
                  [&](bool suspended) {
                    audio.setSuspended(suspended);
                    suspended ? app.suspend() : app.resume();
                  },
              .firstShown =
                  [&] {
                    const auto file = resources.require("icon.png");
                    if (!file) return;
                    if (Icon icon = loadIcon(*file); icon.pixels)
                      window.setIcon(*icon.pixels);
                    else
                      resources.reportMissing("icon.png", icon.fault);
                  }});
}

} // namespace
} // namespace dravel

int main(int argc, char** argv) try {
  using namespace dravel;
  // A write past the user's file-size limit then fails as on a full disk, which the game is ready for,
  // instead of killing it.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App commandLine("Dravel: the hero runs by himself, and you draw the way.", "dravel");
  commandLine.set_version_flag("--version", "Dravel " + std::string(settings::version));
  DeviceOptions options{.language = userLanguage()};
  if (const auto status = parseCommandLine(commandLine, options, argc, argv)) return *status;
  if (options.storage.empty()) options.storage = userStorage();
  play(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "dravel: " << error.what() << '\n';
  return 1;
}
