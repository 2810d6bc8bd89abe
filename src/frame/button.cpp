/*
 * Builds the game's three kinds of button out of touch handlers. In Button, an accepted touch-down
 * sets pressAccepted_ and lights it, moves relight or darken it, and a lift over it starts a timer
 * that runs the action; its level in the shared ButtonLevels is checked at the touch and again
 * when the timer fires. TextButton and createImageButton act straight from the touch, without a
 * timer.
 */
#include "frame/button.h"

#include "frame/services.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {

ButtonImages loadButtonImages(const SpriteSheet& sheet, std::string_view name) {
  return {sheet.animation(fmt::format("{}.png", name)),
          sheet.animation(fmt::format("{}_pressed_down.png", name))};
}

Button::Button(Services& services, Point units, ButtonImages images, std::function<void()> action,
               ButtonOptions options)
    : Node(services.stage, options.zOrder), services_(services), action_(std::move(action)),
      options_(std::move(options)),
      normal_(adopt(services.graphics.createSprite({}, std::move(images.normal)))),
      pressed_(adopt(services.graphics.createSprite({}, std::move(images.pressed)))) {
  services.graphics.setNodePosition(*this, units);
  anchor = centreAnchor;
  onTouch = [this](const Touch& touch) { handleTouch(touch); };
  setEnabled(true);
}

void Button::setEnabled(bool enabled) {
  isVisible = isTouchable = enabled;
  unlight();
}

// One of the two sprites shows at a time; the constructor gets here through setEnabled, which
// hides the pressed one at first.
void Button::light(bool lit) {
  normal_.isVisible = !lit;
  pressed_.isVisible = lit;
}

bool Button::isAtItsLevel() const {
  return isTouchable && services_.buttonLevels.currentPopupLevel == options_.popupLevel;
}

bool Button::isLive() const { return isAtItsLevel() && (!options_.isAvailable || options_.isAvailable()); }

void Button::update() {
  if (pressAccepted_ && !isWaiting() && !isLive()) {
    // With the flag gone, this finger's lift does nothing, even if the button comes alive again
    // before it.
    pressAccepted_ = false;
    unlight();
  }
}

void Button::handleTouch(const Touch& touch) {
  if (touch.finger > 1 || isWaiting()) return;
  if (!isLive()) {
    pressAccepted_ = false;
    unlight(); // it may have gone dead under the finger
  } else if (touch.phase == Touch::Phase::began) {
    pressAccepted_ = true;
    light(true);
    if (options_.sound) services_.audio.playAudioFile(*options_.sound);
  } else if (touch.phase == Touch::Phase::moved) {
    // Sliding off darkens the button but keeps the press, so sliding back lights it again and a
    // lift there still acts.
    if (pressAccepted_) light(covers(touch.position));
  } else if (std::exchange(pressAccepted_, false) && covers(touch.position)) {
    // Only a press that lit the button counts, and only if the finger lifts over it: a stroke that merely
    // began here, while the button was asleep, or that wandered off, is not a press.
    // Two buttons can be released within one delay. Whichever acts first may leave the other dead.
    const auto act = [this, action = action_] {
      unlight();
      // The level is asked again, as it may have changed during the wait; isAvailable is not, so a
      // press already taken goes through even if that has since turned false.
      if (isAtItsLevel() && action) action();
    };
    // While this is pending handleTouch returns early, so a second tap within the wait cannot act
    // twice.
    pendingAction_ = services_.timers.after(options_.callbackTimerLength, lifetime(), act,
                                            {.dontPause = true, .deletedFunction = [this] { unlight(); }});
    if (options_.released) options_.released();
  } else {
    unlight();
  }
}

TextButton::TextButton(Services& services, Point units, const std::string& key, std::function<void()> action,
                       int popupLevel)
    : GameLabel(services.labels, units, key, services.graphics.font4,
                {.centralised = true, .zOrder = zOrderPopup + popupLevel}) {
  isTouchable = true;
  onTouch = [this, &services, action = std::move(action), popupLevel](const Touch& touch) {
    const bool live = services.buttonLevels.currentPopupLevel == popupLevel;
    const bool pressed = live && touch.phase == Touch::Phase::began;
    alpha = pressed ? 0.5 : 1;
    if (pressed) services.audio.playAudioFile(sounds::sfxMenuButtonPress);
    if (live && touch.phase == Touch::Phase::ended && action) action();
  };
}

std::unique_ptr<Sprite> createImageButton(Services& services, Point units, AnimationRef image,
                                          std::function<void()> action, int popupLevel) {
  auto button = services.graphics.createSprite(units, std::move(image));
  button->isTouchable = true;
  button->onTouch = [&levels = services.buttonLevels, action = std::move(action),
                     popupLevel](const Touch& touch) {
    // Button needs equal levels, but this also answers while the current one is lower: with
    // popupLevel 1 it takes 0 and 1 but not 2. The action is called unchecked, so it must not be
    // empty.
    if (touch.phase == Touch::Phase::began && levels.currentPopupLevel <= popupLevel) action();
  };
  return button;
}

} // namespace dravel
