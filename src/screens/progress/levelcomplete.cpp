#include "screens/progress/levelcomplete.h"

#include <fmt/core.h>

#include <algorithm>

namespace dravel {
namespace {

constexpr Color scoreGreen{177, 219, 34};
constexpr double logoScale = 0.75;
// The least room between the logo's frame and the title. The logo's leaf ends a few units inside its frame,
// so as much clear background shows as the fonts' titles leave at the narrowest display.
constexpr double logoClearance = 6;

} // namespace

LevelComplete::LevelComplete(Services& services, const MenuCatalogue& menu, LevelChoice& choice,
                             const LevelResult& result)
    : MenuScreen(services, menu), choice_(choice) {
  addBackdrop();
  addSeriesLogo();
  topNode_.addSprite(graphics_.at(0, 1), menu.mainMenuDravel, {.anchor = {0, 1}, .scale = logoScale});
  addButtons();
  const ScorePanel panel = addScorePanel();
  addLevelTitle();

  const auto [width, height] = sizeInUnits(graphics_, menu.score_bg_icon);
  std::vector<Node*> stars(result.stars);
  for (int star = 0; star < result.stars; ++star)
    stars[star] = &topNode_.addSprite(centre_ + Point{-width / 7.6 + star * width / 9.1, -height / 3.5},
                                      menu.level_star_big_icon);

  if (const auto tune = sounds::ofChapter(sounds::musicLevelSuccess, choice.currentChapter))
    services.audio.playAudioStream(*tune);
  starAward_.emplace(services, std::move(stars));
  countUp_.emplace(services, panel, result, [this] { after(0.3, [this] { starAward_->start(); }); });
}

void LevelComplete::addButtons() {
  topNode_.addButton(graphics_.at(0.86, 0.12), menu_.play_btn, [this] {
    services_.audio.stopAudioStream();
    leaveBehindLoadingScreen([this] { loadNextLevel(); });
  });
  topNode_.addIconButton(graphics_.at(0.14, 0.12), menu_.MenuButton, menu_.retry_icon, {0.7, 0.3},
                         [this] { leaveBehindLoadingScreen(goTo(State::game)); });
  topNode_.addIconButton(graphics_.at(0.27, 0.12), menu_.MenuButton, menu_.levels_icon, {0.6, 0.3},
                         goTo(State::levelSelect));
}

ScorePanel LevelComplete::addScorePanel() {
  const auto [bw, bh] = sizeInUnits(graphics_, menu_.blackbubbles_icon);
  const auto [sw, sh] = sizeInUnits(graphics_, menu_.score_bg_icon);
  const Point timeBubble = graphics_.at(0.31, 0.6);
  const Point stepsBubble = graphics_.at(0.73, 0.6);
  const Point arrow = centre_ + Point{-sw / 4, sh / 8};

  topNode_.addSprite(timeBubble, menu_.blackbubbles_icon);
  topNode_.addSprite(stepsBubble, menu_.blackbubbles_icon);
  topNode_.addSprite(centre_, menu_.score_bg_icon);
  topNode_.addSprite(stepsBubble + Point{-bw / 20, bh / 4}, menu_.steps_icon);
  topNode_.addSprite(timeBubble + Point{-bw / 7, bh / 4}, menu_.time_icon);
  topNode_.addGameLabel(centre_ + Point{-sw / 100, sh / 4.5}, "score", graphics_.font3, centred).color =
      scoreGreen;
  return {
      .pickupSprite = topNode_.addSprite(centre_ + Point{-sw / 6.8, -sh / 7}, menu_.pickup_icon),
      .scoreText = topNode_.addLabel(centre_ + Point{-sw / 6.5, -sh / 100}, "", graphics_.font1),
      .pickupsText = topNode_.addLabel(centre_ + Point{-sw / 11, -sh / 4.4}, "", graphics_.font2),
      .timeText = topNode_.addLabel(timeBubble + Point{-bw / 3, -bh / 6}, "", graphics_.font2),
      .stepsText = topNode_.addLabel(stepsBubble + Point{-bw / 6, -bh / 6}, "", graphics_.font2),
      .upSprite = topNode_.addSprite(arrow, menu_.uparrow_icon),
      .downSprite = topNode_.addSprite(arrow, menu_.downarrow_icon),
  };
}

void LevelComplete::addLevelTitle() {
  const Language& language = services_.language;
  const Point middle = graphics_.at(0.51, 0.9);
  const std::string number = fmt::format("{}-{}", choice_.currentChapter, choice_.currentLevel);

  if (!language.useCharacterSets()) {
    const auto word = [&](const std::string& key) {
      return services_.strings.getGameString(key).value_or("");
    };
    topNode_.addLabel(middle, fmt::format("{} {} {} ", word("level"), number, word("completed")),
                      graphics_.font2, centred);
    return;
  }

  // The two words are pictures, and the number between them is in the font. They stand on the line where
  // the other languages' title stands, a space apart, and the three are centred together.
  GameLabel& before = topNode_.addGameLabel({}, "level", graphics_.font2);
  Label& digits = topNode_.addLabel({}, number, graphics_.font2);
  GameLabel& after = topNode_.addGameLabel({}, "completed", graphics_.font2);
  const double pixels = graphics_.textureScalar; // a unit
  // Each picture keeps a unit clear of ink on either side, which the space between the words need not have.
  const double space = graphics_.font2->layOut(" ").width / pixels - 1;
  const double widths[] = {before.wText() / pixels, digits.size().width / pixels, after.wText() / pixels};
  Point place = middle - Point{(widths[0] + widths[1] + widths[2]) / 2 + space, 0};
  // A long title moves right, where there is room before the series badge, rather than touch the logo.
  place.x = std::max(place.x, sizeInUnits(graphics_, menu_.mainMenuDravel).width * logoScale + logoClearance);
  before.setGameLabelPosition(place);
  place.x += widths[0] + space;
  graphics_.setNodePosition(digits, place);
  place.x += widths[1] + space;
  after.setGameLabelPosition(place);
}

void LevelComplete::loadNextLevel() {
  State next = State::menu; // after the last level of all
  if (choice_.currentLevel < constants::numberLevels) {
    ++choice_.currentLevel;
    next = State::game;
  } else if (choice_.currentChapter < constants::numberChapters) {
    choice_.goStraightToChapter = choice_.currentChapter + 1;
    next = State::levelSelect;
  }
  services_.scenes.setCurrentState(next);
}

} // namespace dravel
