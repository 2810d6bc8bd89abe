// The game's buttons. Each is a node, placed, faded and slid like any other.
#pragma once

#include "frame/buttonLevels.h"
#include "frame/gameLabel.h"
#include "frame/sounds.h"
#include "frame/timer.h"

namespace dravel {

struct Services;

struct ButtonImages {
  AnimationRef normal;
  AnimationRef pressed;
};

// The frames `name`.png and `name`_pressed_down.png of a sheet.
ButtonImages loadButtonImages(const SpriteSheet& sheet, std::string_view name);

struct ButtonOptions {
  int popupLevel = ButtonLevels::screen;
  int zOrder = 0;
  double callbackTimerLength = 0.2; // seconds from the release to the action
  std::optional<sounds::Effect> sound = sounds::sfxMenuButtonPress;
  // While this says no, the button ignores touches: it neither lights nor sounds.
  std::function<bool()> isAvailable;
  // At once when a press is released, before the wait for its action. A screen that could change meanwhile
  // holds still here, so that the press does what it promised when it lit.
  std::function<void()> released;
};

// Lights up under the first finger and acts a moment after it is lifted. It is as large as its normal image.
// Its position is its centre, so children such as an icon are placed from there.
class Button : public Node {
public:
  Button(Services& services, Point units, ButtonImages images, std::function<void()> action,
         ButtonOptions options = {});

  // A disabled button is hidden, with its children, and takes no touches.
  void setEnabled(bool enabled);
  void unlight() { light(false); }
  // Once a frame, for a button whose screen can go on under a resting finger: if it can no longer be pressed,
  // it goes dark now rather than at the finger's lift.
  void update();
  // What `onTouch` does at first. For a screen that sifts or reroutes the touches of a button.
  void handleTouch(const Touch& touch);

  Size size() const override { return normal_.size(); }

private:
  bool isAtItsLevel() const;
  bool isLive() const;
  bool isWaiting() const { return pendingAction_ && pendingAction_->isPending(); }
  void light(bool lit);

  Services& services_;
  std::function<void()> action_;
  ButtonOptions options_;
  Sprite& normal_;
  Sprite& pressed_;
  TimerRef pendingAction_;
  bool pressAccepted_ = false; // the finger now down was taken as a press
};

// A small link. It dims under any finger and acts as soon as that is lifted.
class TextButton : public GameLabel {
public:
  TextButton(Services& services, Point units, const std::string& key, std::function<void()> action,
             int popupLevel = ButtonLevels::screen);
};

// A single picture that acts at touch-down, unless something above its level is open.
std::unique_ptr<Sprite> createImageButton(Services& services, Point units, AnimationRef image,
                                          std::function<void()> action,
                                          int popupLevel = ButtonLevels::screen);

} // namespace dravel
