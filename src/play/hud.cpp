/*
 * Builds the display over a level from one table of places and then shows the figures that the
 * level pushes into it. One node owns the icons, buttons and labels, and the class keeps
 * references to those it changes later. Places are given in design units and turned into points by
 * a single method, so that the constructor and later moves agree. Showing or hiding goes through
 * showUI, which switches the buttons along with the node.
 */
#include "play/hud.h"

#include <fmt/core.h>

namespace dravel {
namespace {

using Place = Hud::Place;

constexpr struct {
  Place skipButton{-96.5, 19};
  Place pauseButton{-40, 20};
  Place rescuesLeft{-101, 39};
  double noRescuesShift = -2; // a lone 0 is wider than the other figures
  Place lifeIcon{20, 0};
  Place livesLeft{28, 28};
  Place timeIcon{30, 0};
  Place timeBonus{45, 26};
  double livesWidth = 56; // what the time bonus moves over by when lives are counted
  Place firstRoomIcon{210, 5};
  Place firstRoomTick{210, 9.5};
  double roomIconGap = 27;
} layout;

} // namespace

// The sheet is loaded once here and lasts for the whole delegated constructor, which needs it in
// its initialisers and in its body.
Hud::Hud(Services& services, int numberRooms, Control skip, Control pause)
    : Hud(services, services.graphics.loadSheet("Menu_01"), numberRooms, std::move(skip), std::move(pause)) {}

// Members are initialised in their declared order. services_ and node_ must stay ahead of the
// buttons and labels, whose initialisers already call at() and adopt().
Hud::Hud(Services& services, const SpriteSheet& sheet, int numberRooms, Control skip, Control pause)
    : services_(services), node_(services.stage, zOrderUI),
      currentRoomIcon_(sheet.animation("room_icon.png")),
      otherRoomIcon_(sheet.animation("room_icon_active.png")),
      skipButton_(node_.adopt(std::make_unique<Button>(
          services, at(layout.skipButton), loadButtonImages(sheet, "skip_btn"), std::move(skip.action),
          ButtonOptions{.isAvailable = std::move(skip.isAvailable), .released = std::move(skip.released)}))),
      pauseButton_(node_.adopt(std::make_unique<Button>(
          services, at(layout.pauseButton), loadButtonImages(sheet, "pause_btn"), std::move(pause.action),
          ButtonOptions{.callbackTimerLength = 0.05,
                        .isAvailable = std::move(pause.isAvailable),
                        .released = std::move(pause.released)}))),
      numberLivesLabel_(addLabel(services.graphics.font2, layout.livesLeft)),
      timerLabel_(addLabel(services.graphics.font2, layout.timeBonus)),
      skipAmountLabel_(addLabel(services.graphics.font3, layout.rescuesLeft)) {
  Sprite& lifeIcon = addIcon(sheet.animation("tavo_life_icon.png"), layout.lifeIcon);
  Sprite& timeIcon = addIcon(sheet.animation("time_icon.png"), layout.timeIcon);
  lifeIcon.isVisible = numberLivesLabel_.isVisible = services.flags.haveLives;
  // The places are in design units but a node's position is scaled, hence the factor: at a
  // textureScalar of 2 the shift of 56 becomes 112.
  if (services.flags.haveLives) {
    // The lives take the corner, so the bonus moves over to stay readable.
    for (Node* node : std::initializer_list<Node*>{&timeIcon, &timerLabel_})
      node->position.x += layout.livesWidth * services.graphics.textureScalar;
  }

  const AnimationRef tick = sheet.animation("tick_small.png");
  for (int index = 0; index < numberRooms; ++index) {
    // Room 3 has index 2, so its icon hangs at 210 + 2 * 27 = 264.
    const double across = layout.roomIconGap * index;
    roomIcons_.push_back(
        {addIcon(otherRoomIcon_, {layout.firstRoomIcon.x + across, layout.firstRoomIcon.drop}),
         addIcon(tick, {layout.firstRoomTick.x + across, layout.firstRoomTick.drop})});
  }
  // The same flag keeps the skip button disabled in showUI, so its figure is hidden as well.
  skipAmountLabel_.isVisible = !services.flags.plumo;
  showUI(true);
}

Point Hud::at(const Place& place) const {
  const double width = services_.graphics.width;
  // On a display 480 wide an x of -96.5 becomes 383.5, and a drop of 19 lies 29 below the top
  // edge.
  return {place.x < 0 ? width + place.x : place.x, services_.graphics.height - 10 - place.drop};
}

Sprite& Hud::addIcon(AnimationRef picture, const Place& place) {
  return node_.adopt(services_.graphics.createSprite(at(place), std::move(picture), {.anchor = {0.5, 1}}));
}

Label& Hud::addLabel(const FontRef& font, const Place& place) {
  return node_.adopt(services_.labels.createLabel(at(place), "", font, {.zOrder = 1}));
}

void Hud::showUI(bool active) {
  node_.isVisible = active;
  skipButton_.setEnabled(active && !services_.flags.plumo);
  pauseButton_.setEnabled(active);
}

void Hud::update() {
  skipButton_.update();
  pauseButton_.update();
}

void Hud::updateRoomIcon(int roomNumber, bool isCurrent, bool hasAllPickups) {
  // Rooms count from 1 and the icons from 0. A number outside the level's rooms makes at() throw.
  const auto& [icon, tick] = roomIcons_.at(roomNumber - 1);
  icon.setAnimation(isCurrent ? currentRoomIcon_ : otherRoomIcon_);
  tick.isVisible = hasAllPickups;
}

void Hud::updateNumberTarrinsText() {
  const auto count = services_.profile.numberTarrins;
  const Place place = layout.rescuesLeft;
  // Placed anew at each change, since the count can reach 0 or leave it. At 0 the x is -101 - 2 =
  // -103, still measured from the right edge.
  services_.graphics.setNodePosition(skipAmountLabel_,
                                     at({place.x + (count == 0 ? layout.noRescuesShift : 0), place.drop}));
  skipAmountLabel_.setText(std::to_string(count));
}

void Hud::setNumberLivesText(int livesLeft) { numberLivesLabel_.setText(fmt::format("{:02}", livesLeft)); }

// Padded with zeros to four figures, so 75 shows as 0075.
void Hud::updateBonusTimerText(int bonusTimer) { timerLabel_.setText(fmt::format("{:04}", bonusTimer)); }

} // namespace dravel
