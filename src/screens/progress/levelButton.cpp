/*
 * Puts one level's button, its number or lock, and its stars on a page shared with other levels,
 * and animates them as a group. The nodes belong to the page; this object keeps only references,
 * so the page must outlive it. The button's own touch handler is removed, and touches arrive
 * through press() instead. hide() sets the small, transparent state from which grow() starts, and
 * shrink() leads back to it.
 */
#include "screens/progress/levelButton.h"

namespace dravel {
namespace {

constexpr double growStartAmount = 0.3;

} // namespace

LevelButton::LevelButton(Services& services, const MenuCatalogue& menu, Layer& page, Point units,
                         const LevelChoice& level)
    : tweens_(services.tweens), isOpen_(level.levelNumber() <= services.profile.numberLevelsUnlocked),
      button_(page.addButton(units, menu.level_btn, {}, {.sound = std::nullopt})), stars_(page.addLayer()) {
  const Graphics& graphics = services.graphics;
  const auto [width, height] = sizeInUnits(graphics, menu.level_btn.normal);
  button_.onTouch = nullptr; // the screen hands it its touches

  const Point face = units - Point{0, height / 70};
  if (isOpen_) {
    mark_ = &page.addLabel(face, std::to_string(level.currentLevel), graphics.font1, centred);
  } else {
    const double lockHeight = sizeInUnits(graphics, menu.lock_icon).height;
    // Anchored at its bottom edge, the lock is lowered by half its height so that its middle is a
    // quarter of the button's height above the face.
    mark_ = &page.addSprite(face + Point{-width / 20, height / 4 - lockHeight / 2}, menu.lock_icon,
                            {.anchor = {0.5, 0}});
  }

  stars_.zOrder = 1;
  // Only grow() makes the stars visible, so it is needed even where hide() was not called.
  stars_.alpha = 0;
  // Level numbers count from 1 and the list from 0. On a button 70 wide the stars stand at -14, -4
  // and 6 from its middle.
  for (int star = 0; star < services.profile.levelStars.at(level.levelNumber() - 1); ++star)
    stars_.addSprite(units + Point{-width / 5 + star * width / 7, -height / 10}, menu.level_star_small_icon);
}

void LevelButton::hide() {
  // The cast gives both elements the same type, without which the list's type could not be
  // deduced.
  for (Node* node : {static_cast<Node*>(&button_), mark_}) {
    node->scale = {growStartAmount, growStartAmount};
    node->alpha = 0;
  }
}

void LevelButton::grow(double delay) {
  tweens_.addDelayToTweenTable(delay, 0.3, {&button_, mark_}, {.xScale = 1, .yScale = 1});
  tweens_.addDelayToTween(delay + 0.01, 0.6, button_, {.alpha = 1});
  tweens_.addDelayToTween(delay + 0.01, 0.8, *mark_, {.alpha = 1});
  tweens_.addDelayToTween(delay + 0.16, 1.0, stars_, {.alpha = 1});
}

void LevelButton::shrink(double delay) {
  button_.unlight();
  tweens_.addDelayToTweenTable(delay, 0.5, {&button_, mark_},
                               {.xScale = growStartAmount, .yScale = growStartAmount});
  // The fade takes 0.2 seconds and the shrinking 0.5, so the button is gone before it reaches its
  // smallest size.
  tweens_.addDelayToTweenTable(delay, 0.2, {&button_, mark_, &stars_}, {.alpha = 0});
}

} // namespace dravel
