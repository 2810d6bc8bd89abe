/*
 * Lays the chapters out side by side, one display width apart, in two layers that slide as one. An
 * arrow changes the current chapter at once and leaves a page's worth of slide, which
 * slideAnimation works off step by step while placePages turns the two values into a position. A
 * single set of fixed touch areas serves all pages by looking up the current chapter. Choosing a
 * level writes it to the caller's LevelChoice, shrinks the buttons and fades out to the game.
 */
#include "screens/progress/levelSelect.h"

#include "frame/overlay.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {
namespace {

using constants::numberChapters;
using constants::numberLevels;

constexpr Color headingGreen{112, 206, 44};
constexpr Size pictureSize{166, 124};

// From the middle of the chapter's picture to a level's button.
constexpr Point levelOffset(int level) {
  constexpr std::array<Point, numberLevels> shares{
      {{-0.45, 0.4}, {-0.65, -0.4}, {0, -0.7}, {0.69, -0.4}, {0.6, 0.4}}};
  // Levels count from 1 and the table from 0. Level 1 comes out 74.7 units to the left of the
  // middle (0.45 * 166) and 49.6 above it (0.4 * 124).
  const Point share = shares.at(level - 1);
  return {share.x * pictureSize.width, share.y * pictureSize.height};
}

// In shares of the display: chapter 1 is centred at 0.5, chapter 2 at 1.5, and so on to the right.
Point pageCentre(const Graphics& graphics, int chapter) { return graphics.at(chapter - 0.5, 0.5); }

} // namespace

LevelSelect::LevelSelect(Services& services, const MenuCatalogue& menu, LevelChoice& choice)
    : MenuScreen(services, menu), choice_(choice) {
  // Taking the request also clears it, so it serves one visit; without a request the screen opens
  // on chapter 1.
  choice.currentChapter = std::exchange(choice.goStraightToChapter, std::nullopt).value_or(1);

  addBackdrop();
  addSeriesLogo(zOrderUI);
  topNode_.addBackButton(menu.back_btn, [this] { fadeOutAndShrinkEverything(State::menu); },
                         {.zOrder = zOrderUI, .sound = sounds::sfxMenuButtonBack});
  chapters_ = &topNode_.addLayer();
  for (int chapter = 1; chapter <= numberChapters; ++chapter) {
    addChapter(chapter);
    addLevels(chapter);
  }
  addTouchAreas();
  // The same icon turned half round, so its anchor is mirrored too: 0.7, 0.3 becomes 0.3, 0.7.
  prevChapterButton_ = &addArrow(0.09, {.anchor = {0.3, 0.7}, .rotation = 180}, -1);
  nextChapterButton_ = &addArrow(0.91, {.anchor = {0.7, 0.3}}, +1);
  placePages();
  updatePrevNextButtons();

  for (LevelButton& level : pages_.front()) level.hide();
  fadeIn();
  after(0.2, [this] { showButtonsGrowing(); });
  services.audio.startMenuMusic();
}

void LevelSelect::addChapter(int chapter) {
  const Point middle = pageCentre(graphics_, chapter);
  const Point halfPicture{pictureSize.width / 2, 0};
  chapters_->addSprite(middle - halfPicture, menu_.blackbubbles_icon);
  chapters_->addSprite(middle + halfPicture, menu_.blackbubbles_icon);
  chapters_->addSprite(middle, menu_.chapters.at(chapter - 1));
  chapters_->addSprite(middle, menu_.mainMenuAnimatedFrame);

  const Point headingPlace = middle + graphics_.at(0, 0.45);
  auto& heading = chapters_->addGameLabel(headingPlace, "chapter", graphics_.font3, centred);
  heading.color = headingGreen;
  if (!services_.language.useCharacterSets()) {
    heading.setText(fmt::format("{} {} ", heading.text(), chapter));
  } else {
    // The picture of the word has no number: the font's figure follows it, where the language reads on.
    Label& number = chapters_->addLabel(headingPlace, std::to_string(chapter), graphics_.font3);
    number.color = headingGreen;
    // Text widths are measured in pixels, while places are given in units, hence the division.
    const double word = heading.wText() / graphics_.textureScalar;
    const double figure = number.size().width * number.scale.x / graphics_.textureScalar;
    // Word, gap and figure are centred as one. With a word of 40 and a figure of 10 the shift is
    // 7: the word runs from -27 to 13 and the figure from 17 to 27.
    const double gap = 4, shift = (figure + gap) / 2;
    const bool rightToLeft = services_.language.isArabic();
    heading.setGameLabelPosition(headingPlace + Point{rightToLeft ? shift : -shift, 0});
    // The figure is placed by its left edge. Reading from the right, the same example puts the
    // word from -13 to 27 and the figure from -27 to -17.
    const double numberStart = rightToLeft ? shift - word / 2 - gap - figure : word / 2 + gap - shift;
    graphics_.setNodePosition(number, headingPlace + Point{numberStart, 0});
  }

  const std::string key = fmt::format("chapter{}", chapter);
  const Point lift{0, services_.labels.textImageLift(key)};
  chapters_->addGameLabel(middle + graphics_.at(0, 0.37) + lift, key, graphics_.font2, centred);
}

void LevelSelect::addLevels(int chapter) {
  // Called in chapter order, so a chapter's page is at its number less one; levelClicked relies on
  // this.
  Page& page = pages_.emplace_back();
  for (int level = 1; level <= numberLevels; ++level)
    page.emplace_back(services_, menu_, levels_, pageCentre(graphics_, chapter) + levelOffset(level),
                      LevelChoice{chapter, level});
}

// They stay put while the pages slide, and act on the page that is arriving.
void LevelSelect::addTouchAreas() {
  const auto [width, height] = sizeInUnits(graphics_, menu_.level_btn.normal);
  const Point size = graphics_.toPixels({width, height});
  for (int level = 1; level <= numberLevels; ++level) {
    // An area is given by its corner, in pixels, so half the button's size is taken from its
    // middle.
    const Point corner = graphics_.toPixels(centre_ + levelOffset(level)) - size / 2;
    touchAreas_.addTouchArea({corner.x, corner.y, size.x, size.y},
                             [this, level](const Touch& touch) { levelClicked(level, touch); });
  }
}

Button& LevelSelect::addArrow(double xShare, const SpriteLook& icon, int direction) {
  Button& arrow = topNode_.addButton(graphics_.at(xShare, 0.5), menu_.MenuButtonSmall,
                                     [this, direction] { turnPage(direction); }, {.zOrder = zOrderUI});
  addIcon(graphics_, arrow, menu_.next_icon, icon);

  // Both arrows rest from a release until its slide is over, so that one press turns one page.
  arrow.onTouch = [this, &arrow](const Touch& touch) {
    // Touches are dropped during the rest, during a slide, and from any finger but the first.
    if (buttonDelayFlag_ || slideLeft_ != 0 || touch.finger > 1) return;
    arrow.handleTouch(touch);
    if (touch.phase != Touch::Phase::ended) return;
    // Set after handleTouch, which still has to act on this release, and set whether or not the
    // release turned a page.
    buttonDelayFlag_ = true;
    after(0.4, [this] { buttonDelayFlag_ = false; });
  };
  return arrow;
}

void LevelSelect::turnPage(int direction) {
  // There is no range check here: the arrows are disabled at the first and last chapter, and no
  // second turn can begin during a slide. The chapter changes before the slide, so touches already
  // go to the new page.
  choice_.currentChapter += direction;
  slideLeft_ = direction;
}

// The step takes the sign of what is left, so it leads towards zero in both directions. With a
// texture scalar of 2 it is an eighth of a page, and a slide takes eight calls.
void LevelSelect::slideAnimation() {
  if (slideLeft_ == 0) return;
  // Sharper displays slide faster. The step is a power of two, so a slide ends on zero exactly.
  slideLeft_ -= std::copysign(graphics_.textureScalar / 16, slideLeft_);
  placePages();
  if (slideLeft_ == 0) updatePrevNextButtons();
}

void LevelSelect::placePages() {
  // Going from chapter 1 to 2, the chapter is 2 and the slide left is 1, which gives 0 pages
  // passed; that grows to 0.5 halfway and 1 at the end, so the turn starts without a jump.
  const double pagesPassed = choice_.currentChapter - 1 - slideLeft_;
  chapters_->position.x = levels_.position.x = -pagesPassed * services_.stage.display().width;
}

void LevelSelect::updatePrevNextButtons() {
  prevChapterButton_->setEnabled(choice_.currentChapter > 1);
  nextChapterButton_->setEnabled(choice_.currentChapter < numberChapters);
}

void LevelSelect::levelClicked(int level, const Touch& touch) {
  if (services_.buttonLevels.currentPopupLevel == ButtonLevels::nothing) return;
  if (touch.phase == Touch::Phase::began) services_.audio.playAudioFile(sounds::sfxMenuButtonPress);

  LevelButton& button = pages_.at(choice_.currentChapter - 1).at(level - 1);
  // With lockControl off, locked levels can be played as well.
  if (button.isOpen() || !services_.flags.lockControl) {
    // choice_ refers to the caller's object, so the chapter and level outlast this screen.
    choice_.currentLevel = level;
    services_.audio.stopAudioStream();
    fadeOutAndShrinkEverything(State::game);
  } else {
    button.press(touch);
  }
}

void LevelSelect::showButtonsGrowing() {
  // The pages out of sight need this too, since their stars begin transparent. Within a page the
  // levels start 0.15 seconds apart, the fifth at 0.6.
  for (Page& page : pages_)
    for (int index = 0; index < numberLevels; ++index) page[index].grow(0.15 * index);
}

void LevelSelect::fadeOutAndShrinkEverything(State nextScreen) {
  beginExit();
  for (Page& page : pages_)
    for (int index = 0; index < numberLevels; ++index) page[index].shrink(0.08 * index);
  // The last button starts to shrink at 0.08 * 4 = 0.32 seconds, so the screen begins to fade at
  // about the same moment.
  after(0.3, [this, nextScreen] { fadeOutTo(nextScreen, 0.1); });
}

} // namespace dravel
