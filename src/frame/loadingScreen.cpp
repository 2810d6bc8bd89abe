/*
 * Builds the curtain once and keeps it; showing and hiding only attach it to the stage's root and
 * take it off again.
 */
#include "frame/loadingScreen.h"

namespace dravel {

LoadingScreen::LoadingScreen(const Graphics& graphics, const Labels& labels, Timers& timers)
    : root_(graphics.stage().root()), timers_(timers), curtain_(graphics.stage(), zOrderLoadingScreen),
      picture_(graphics.stage()) {
  // A little larger than the display all round, so that no edge of what it hides can peep out.
  const auto [width, height] = graphics.stage().display();
  // On a display of 1000 by 500 the box starts at (-100, -50) and measures 1200 by 600, a tenth
  // over on each side.
  curtain_.adopt(std::make_unique<RectangleNode>(
      graphics.stage(), Box{-0.1 * width, -0.1 * height, 1.2 * width, 1.2 * height}, black));
  curtain_.addChild(picture_);
  picture_.adopt(
      graphics.createSprite(graphics.centre(), graphics.loadSheet("Loading").animation("loading_bg")));
  picture_.adopt(labels.createGameLabel(graphics.centre() - Point{0, 17 - labels.textImageLift("loading")},
                                        "loading", graphics.font2, {.centralised = true, .gameText = true}));
  hideLoadingScreen();
}

void LoadingScreen::showLoadingScreen() {
  // Otherwise a hide asked for less than 0.2 seconds ago would lift the curtain in the middle of
  // the new change.
  if (pendingHide_) pendingHide_->remove();
  // Undoes `hideAnimationAndLabel`, which may have been called during the last showing.
  picture_.isVisible = true;
  root_.addChild(curtain_);
}

void LoadingScreen::hideLoadingScreenAfterDelay() {
  pendingHide_ = timers_.after(0.2, curtain_.lifetime(), [this] { hideLoadingScreen(); },
                               {.dontPause = true, .ofTheFrame = true});
}

} // namespace dravel
