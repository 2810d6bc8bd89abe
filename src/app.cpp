#include "app.h"

#include "screens/screens.h"

#include <iostream>
#include <utility>

namespace dravel {
namespace {

// Comes before the first module is made, for those have things to say too.
const Device& withDebugLog(const Device& device, const BuildFlags& flags) {
  if (flags.debug) device.log.sendDebugTo(std::cout);
  return device;
}

} // namespace

// Everything that depends on the display's size.
struct App::Running {
  explicit Running(App& app)
      : services(app.device_, app.flags_, app.language_, app.outward_), screens(services, choice, result) {}

  LevelChoice choice;
  LevelResult result;
  Services services;
  Screens screens;
  std::optional<Game> game;
  Lifetime lifetime;
};

App::App(const Device& device, const BuildFlags& flags)
    : device_(withDebugLog(device, flags)), flags_(flags), language_(device.info.language, flags_),
      outward_(device, flags_, language_) {}

App::~App() {
  outward_.endAnalyticsSession();
  outward_.stopAdvertising();
  if (!running_) return;
  running_->services.audio.stopAudioStream();
  running_->services.audio.stopAllAudioFiles();
}

void App::frame() {
  device_.stage.advance();
  // The tweens step first, so that those the start makes begin to move in the frame after it.
  if (running_) running_->services.tweens.update(oneOverFrameRate);
  // Some devices tell the truth about their display only once a frame has passed.
  if (!std::exchange(waitedOneFrame_, true)) return;
  if (!running_) {
    running_ = std::make_unique<Running>(*this);
    outward_.startAnalyticsSession();
    running_->services.scenes.setCurrentState(State::splashScreen);
  } else {
    finishStartUp();
  }

  Services& services = running_->services;
  services.scenes.tearDownDeferredScene();
  services.timers.updateAutomaticTimers();
  services.scenes.updateCurrentScene();
  services.takeInSaves();
  services.saveNotice.update();
  services.audio.update();
}

void App::finishStartUp() {
  if (running_->game) return;
  levels_.emplace(device_.resources, device_.log);
  running_->game.emplace(running_->services, *levels_, running_->choice, running_->result);
  running_->services.scenes.add(State::game, *running_->game);
}

void App::suspend() { outward_.endAnalyticsSession(); }

void App::resume() {
  outward_.showInterstitial();
  outward_.startAnalyticsSession();
}

void App::startLevel(int chapter, int level) {
  while (!running_) frame();
  finishStartUp();
  Services& services = running_->services;
  running_->choice = {chapter, level};
  services.timers.after(0, running_->lifetime, [&services] { services.scenes.setCurrentState(State::game); },
                        {.dontPause = true});
}

Services* App::services() { return running_ ? &running_->services : nullptr; }

const Level* App::level() const { return running_ && running_->game ? running_->game->level() : nullptr; }

} // namespace dravel
