#include "screens/progress/gameover.h"

namespace dravel {

GameOver::GameOver(Services& services, const MenuCatalogue& menu, const LevelChoice& choice)
    : MenuScreen(services, menu) {
  // These three texts have no pictures: they are set in the font in every language.
  const auto text = [&](const std::string& key) { return services.strings.getGameString(key).value_or(""); };
  const auto leaveFor = [this](State next) { return [this, next] { leaveBehindLoadingScreen(goTo(next)); }; };
  const Point levels = graphics_.at(0.32, 0.3);
  const Point retry = graphics_.at(0.70, 0.3);
  const Point inset{sizeInUnits(graphics_, menu.menu_btn2_left.normal).height, 0};

  addBackdrop();
  addSeriesLogo();
  topNode_.addSprite(graphics_.at(0, 1), menu.mainMenuDravel, {.anchor = {0, 1}});
  topNode_.addLabel(graphics_.at(0.40, 0.91), text("gameover"), graphics_.font2);

  topNode_.addButton(levels, menu.menu_btn2_left, leaveFor(State::levelSelect));
  topNode_.addButton(retry, menu.menu_btn2_right, leaveFor(State::game));
  topNode_.addSprite(levels + inset, menu.levels_icon, {.anchor = {0.8, 0.3}});
  topNode_.addSprite(retry - inset, menu.retry_icon, {.anchor = {0.4, 0.3}});
  topNode_.addLabel(levels - inset / 2, text("levels"), graphics_.font3);
  topNode_.addLabel(retry - inset / 2, text("retry"), graphics_.font3);

  if (const auto tune = sounds::ofChapter(sounds::musicGameOver, choice.currentChapter))
    services.audio.playAudioStream(*tune);
}

} // namespace dravel
