// The black curtain, with its little animation, that covers the change from one screen to the next.
#pragma once

#include "frame/gameLabel.h"
#include "frame/timer.h"

namespace dravel {

class LoadingScreen {
public:
  // Made hidden.
  LoadingScreen(const Graphics& graphics, const Labels& labels, Timers& timers);

  // Also calls off a lifting that was still to come.
  void showLoadingScreen();
  void hideLoadingScreen() { curtain_.removeFromParent(); }
  void hideLoadingScreenAfterDelay();
  // Leaves only the black until the screen is next shown.
  void hideAnimationAndLabel() { picture_.isVisible = false; }
  bool isShowing() const { return curtain_.parent() != nullptr; }

private:
  Node& root_;
  Timers& timers_;
  Node curtain_;
  Node picture_;
  TimerRef pendingHide_;
};

} // namespace dravel
