#include "frame/scenes.h"

#include "frame/services.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {

void Scenes::setCurrentState(State target) {
  if (current_ == State::transition) return; // a state to hold everything still in
  current_ = target;
  services_.timers.deleteAllTimers();
  services_.tweens.stopAll();
  services_.buttonLevels.stopAllButtons();

  if (const auto found = scenes_.find(target); found != scenes_.end()) {
    leaveFor(target);
    onShow_ = target;
    found->second->sceneSetUp();
    // A level lifts the curtain itself, once it has something to show.
    if (target != State::splashScreen && target != State::game)
      services_.loadingScreen.hideLoadingScreenAfterDelay();
  } else {
    services_.log.debugPrint(
        fmt::format("Error! Couldn't get game state with value {}", static_cast<int>(target)));
  }

  // Whatever overlay the old screen had open, the new one starts with none.
  services_.timers.after(target == State::levelSelect ? 0.9 : 0.3, lifetime_,
                         [this] { services_.buttonLevels.currentPopupLevel = ButtonLevels::screen; },
                         {.dontPause = true, .ofTheFrame = true});
}

void Scenes::leaveFor(State target) {
  if (target != State::splashScreen && target != State::credits) services_.loadingScreen.showLoadingScreen();
  if (target == State::submenu && onShow_ != target) services_.outward.logAnalyticEvent("PRESSED_MENU");
  if (target == State::shop) services_.outward.logAnalyticEvent("PRESSED_SHOP");

  tearDownDeferredScene();
  if (onShow_ == State::splashScreen && target == State::menu)
    sceneToTearDown_ = scenes_.at(onShow_); // so that the menu is there before the title card goes
  else if (onShow_ != State::none)
    scenes_.at(onShow_)->tearDown();

  if (target == State::game) {
    if (menuAssets_) menuAssets_->unloadMenuAtlasesAndAssets();
    services_.audio.unloadMenuSounds();
  } else if (menuAssets_) {
    menuAssets_->createMenuAtlasesAndAssets();
  }
}

void Scenes::tearDownDeferredScene() {
  if (!sceneToTearDown_) return;
  services_.log.debugPrint("TEARING DOWN SCENE");
  std::exchange(sceneToTearDown_, nullptr)->tearDown();
}

void Scenes::updateCurrentScene() {
  if (current_ == onShow_ && onShow_ != State::none) scenes_.at(onShow_)->update();
}

} // namespace dravel
