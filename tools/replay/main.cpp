// dravel-replay: runs a script of touches through the game, for tests, level proofs and screenshots.
#include "platform/desktop.h"
#include "platform/sdlAudio.h"
#include "platform/sdlRenderer.h"
#include "replay/replay.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>

namespace dravel {
namespace {

LevelChoice parseLevelChoice(std::string_view text) {
  const bool shaped = text.size() == 3 && text[1] == '-';
  const LevelChoice level{shaped ? text[0] - '0' : 0, shaped ? text[2] - '0' : 0};
  if (level.currentChapter < 1 || level.currentChapter > constants::numberChapters ||
      level.currentLevel < 1 || level.currentLevel > constants::numberLevels)
    throw CLI::ValidationError("--level", "expected CHAPTER-LEVEL, from 1-1 to 3-5");
  return level;
}

void addOptions(CLI::App& commandLine, ReplayOptions& options, std::string& script) {
  const auto chooseLevel = [&](const std::string& text) { options.level = parseLevelChoice(text); };
  const auto switchOn = [&](const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (!options.flags.switchOn(name)) throw CLI::ValidationError("--flag", "no flag is called " + name);
  };
  commandLine.add_option("script", script, "A file of commands, or - for the standard input")->required();
  commandLine.add_option_function<std::string>("--level", chooseLevel, "Start in this level")
      ->type_name("C-L");
  commandLine.add_option_function<std::vector<std::string>>("--flag", switchOn, "Switch a build flag on")
      ->allow_extra_args(false)
      ->type_name("NAME");
}

int run(ReplayOptions options, const std::string& name) {
  std::ifstream file;
  if (name != "-") file.open(name);
  std::istream& script = name == "-" ? std::cin : file;
  if (!script || std::filesystem::is_directory(name)) throw std::runtime_error("cannot read " + name);

  std::optional<TemporaryFolder> storage;
  if (options.device.storage.empty()) options.device.storage = storage.emplace().path();
  const auto dataFolder = findDataFolder();
  const auto renderer = SdlRenderer::headless();
  const auto audio = SdlAudio::unheard();
  const auto soundLength = [&](const std::filesystem::path& sound) {
    return hasNoChannels(sound) ? std::nullopt : audio->lengthOf(sound);
  };
  Replay replay(options, {dataFolder, *renderer, soundLength, std::cout, std::cerr});

  int number = 1;
  try {
    for (std::string line; std::getline(script, line); ++number) replay.runLine(line);
  } catch (const ScriptError& error) {
    std::cerr << name << ':' << number << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

} // namespace
} // namespace dravel

int main(int argc, char** argv) try {
  using namespace dravel;
  // Being told to stop must stop it, and not just queue an event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // As in the game: a write past the user's file-size limit fails as on a full disk, and a screenshot that
  // cannot be written is reported as such, instead of the tool being killed in the middle of a script.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App commandLine("Plays Dravel from a script of touches, with no window and no waiting.",
                       "dravel-replay");
  ReplayOptions options;
  std::string script;
  addOptions(commandLine, options, script);
  if (const auto status = parseCommandLine(commandLine, options.device, argc, argv)) return *status;
  return run(options, script);
} catch (const std::exception& error) {
  std::cerr << "dravel-replay: " << error.what() << '\n';
  return 1;
}
