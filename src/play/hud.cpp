#include "play/hud.h"

#include <fmt/core.h>

namespace dravel {

Hud::Hud(Services& services, int numberRooms, Control skip, Control pause)
    : Hud(services, services.graphics.loadSheet("Menu_01"), numberRooms, std::move(skip), std::move(pause)) {}

Hud::Hud(Services& services, const SpriteSheet& sheet, int numberRooms, Control skip, Control pause)
    : services_(services), node_(services.stage, zOrderUI),
      currentRoomIcon_(sheet.animation("room_icon.png")),
      otherRoomIcon_(sheet.animation("room_icon_active.png")),
      skipButton_(node_.adopt(std::make_unique<Button>(
          services, at(services.graphics.width - 96.5, 19), loadButtonImages(sheet, "skip_btn"),
          std::move(skip.action), ButtonOptions{.isAvailable = std::move(skip.isAvailable)}))),
      pauseButton_(node_.adopt(std::make_unique<Button>(
          services, at(services.graphics.width - 40, 20), loadButtonImages(sheet, "pause_btn"),
          std::move(pause.action),
          ButtonOptions{.callbackTimerLength = 0.05, .isAvailable = std::move(pause.isAvailable)}))),
      numberLivesLabel_(addLabel(services.graphics.font2, 28, 28)),
      timerLabel_(addLabel(services.graphics.font2, 45, 26)),
      skipAmountLabel_(addLabel(services.graphics.font3, 0, 39)) {
  Sprite& lifeIcon = addIcon(sheet.animation("tavo_life_icon.png"), 20, 0);
  Sprite& timeIcon = addIcon(sheet.animation("time_icon.png"), 30, 0);
  lifeIcon.isVisible = numberLivesLabel_.isVisible = services.flags.haveLives;
  if (services.flags.haveLives) {
    // The lives take the corner, so the bonus moves over to stay readable.
    constexpr double livesWidth = 56;
    for (Node* node : std::initializer_list<Node*>{&timeIcon, &timerLabel_})
      node->position.x += livesWidth * services.graphics.textureScalar;
  }

  const AnimationRef tick = sheet.animation("tick_small.png");
  for (int index = 0; index < numberRooms; ++index) {
    const double x = 210 + 27 * index;
    roomIcons_.push_back({addIcon(otherRoomIcon_, x, 5), addIcon(tick, x, 9.5)});
  }
  skipAmountLabel_.isVisible = !services.flags.plumo;
  showUI(true);
}

Sprite& Hud::addIcon(AnimationRef picture, double x, double drop) {
  return node_.adopt(services_.graphics.createSprite(at(x, drop), std::move(picture), {.anchor = {0.5, 1}}));
}

Label& Hud::addLabel(const FontRef& font, double x, double drop) {
  return node_.adopt(services_.labels.createLabel(at(x, drop), "", font, {.zOrder = 1}));
}

void Hud::showUI(bool active) {
  node_.isVisible = active;
  skipButton_.setEnabled(active && !services_.flags.plumo);
  pauseButton_.setEnabled(active);
}

void Hud::updateRoomIcon(int roomNumber, bool isCurrent, bool hasAllPickups) {
  const auto& [icon, tick] = roomIcons_.at(roomNumber - 1);
  icon.setAnimation(isCurrent ? currentRoomIcon_ : otherRoomIcon_);
  tick.isVisible = hasAllPickups;
}

void Hud::updateNumberTarrinsText() {
  const auto count = services_.profile.numberTarrins;
  const Graphics& graphics = services_.graphics;
  graphics.setNodePosition(skipAmountLabel_, at(graphics.width - (count == 0 ? 103 : 101), 39));
  skipAmountLabel_.setText(std::to_string(count));
}

void Hud::setNumberLivesText(int livesLeft) { numberLivesLabel_.setText(fmt::format("{:02}", livesLeft)); }

void Hud::updateBonusTimerText(int bonusTimer) { timerLabel_.setText(fmt::format("{:04}", bonusTimer)); }

} // namespace dravel
