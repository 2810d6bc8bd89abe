#include "screens/progress/gameover.h"

namespace dravel {

GameOver::GameOver(Services& services, const MenuCatalogue& menu, const LevelChoice& choice)
    : MenuScreen(services, menu) {
  const auto leaveFor = [this](State next) { return [this, next] { leaveBehindLoadingScreen(goTo(next)); }; };
  const Point levels = graphics_.at(0.32, 0.3);
  const Point retry = graphics_.at(0.70, 0.3);
  const Point inset{sizeInUnits(graphics_, menu.menu_btn2_left.normal).height, 0};

  addBackdrop();
  addSeriesLogo();
  topNode_.addSprite(graphics_.at(0, 1), menu.mainMenuDravel, {.anchor = {0, 1}});
  topNode_.addGameLabel(graphics_.at(0.40, 0.91), "gameover", graphics_.font2);

  topNode_.addButton(levels, menu.menu_btn2_left, leaveFor(State::levelSelect));
  topNode_.addButton(retry, menu.menu_btn2_right, leaveFor(State::game));
  topNode_.addSprite(levels + inset, menu.levels_icon, {.anchor = {0.8, 0.3}});
  topNode_.addSprite(retry - inset, menu.retry_icon, {.anchor = {0.4, 0.3}});
  // A caption's middle is level with the button's, as the icon's is.
  const Point captionDrop{0, 7};
  // Arabic's word for the levels takes its article, as its other captions do, and wants more of the plank.
  const Point levelsWiden{services.language.isArabic() ? 6.0 : 0.0, 0};
  topNode_.addGameLabel(levels - inset / 2 - captionDrop - levelsWiden, "levels", graphics_.font3);
  topNode_.addGameLabel(retry - inset / 2 - captionDrop, "retry", graphics_.font3);

  if (const auto tune = sounds::ofChapter(sounds::musicGameOver, choice.currentChapter))
    services.audio.playAudioStream(*tune);
}

} // namespace dravel
