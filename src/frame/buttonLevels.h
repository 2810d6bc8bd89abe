// Which buttons are live. Every button has a level and reacts only while that level is the current one, so an
// overlay deadens the screen below it by raising the level.
#pragma once

#include <algorithm>

namespace dravel {

class ButtonLevels {
public:
  static constexpr int screen = 0;
  static constexpr int overlay = 1;
  static constexpr int confirmation = 2;
  static constexpr int parentalGate = 33;
  static constexpr int nothing = 100;

  int currentPopupLevel = screen;

  void stopAllButtons() {
    previousPopupLevel_ = currentPopupLevel;
    currentPopupLevel = nothing;
  }
  void restartAllButtons() { currentPopupLevel = previousPopupLevel_; }

  void popupCreated() { ++currentPopupLevel; }
  void popupClosed() { currentPopupLevel = std::max(screen, currentPopupLevel - 1); }

private:
  int previousPopupLevel_ = screen;
};

} // namespace dravel
