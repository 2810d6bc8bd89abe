#include "frame/loadingScreen.h"

namespace dravel {
namespace {

double labelDrop(const Language& language) {
  if (language.isArabic()) return 8;
  return language.isRussian() ? 4 : 17;
}

} // namespace

LoadingScreen::LoadingScreen(const Graphics& graphics, const Labels& labels, const Language& language,
                             Timers& timers)
    : root_(graphics.stage().root()), timers_(timers), curtain_(graphics.stage(), zOrderLoadingScreen),
      picture_(graphics.stage()) {
  curtain_.adopt(graphics.createVeil(black, 1, 0));
  curtain_.addChild(picture_);
  picture_.adopt(
      graphics.createSprite(graphics.centre(), graphics.loadSheet("Loading").animation("loading_bg")));
  picture_.adopt(labels.createGameLabel(graphics.centre() - Point{0, labelDrop(language)}, "loading",
                                        graphics.font2, {.centralised = true, .gameText = true}));
  hideLoadingScreen();
}

void LoadingScreen::showLoadingScreen() {
  picture_.isVisible = true;
  root_.addChild(curtain_);
}

void LoadingScreen::hideLoadingScreenAfterDelay() {
  timers_.after(0.2, curtain_.lifetime(), [this] { hideLoadingScreen(); }, {.dontPause = true});
}

} // namespace dravel
