// The heads-up display along the top: the time bonus, an icon for each room, and the partner and pause
// buttons.
#pragma once

#include "frame/button.h"
#include "frame/services.h"

namespace dravel {

class Hud {
public:
  struct Control {
    std::function<bool()> isAvailable;
    std::function<void()> action;
  };

  Hud(Services& services, int numberRooms, Control skip, Control pause);

  void showUI(bool active);

  void updateRoomIcon(int roomNumber, bool isCurrent, bool hasAllPickups);
  void updateNumberTarrinsText();
  void setNumberLivesText(int livesLeft);
  void updateBonusTimerText(int bonusTimer);

private:
  struct RoomIcon {
    Sprite& icon;
    Sprite& tick;
  };

  Hud(Services& services, const SpriteSheet& sheet, int numberRooms, Control skip, Control pause);
  Sprite& addIcon(AnimationRef picture, double x, double drop);
  Label& addLabel(const FontRef& font, double x, double drop);
  // A place that far below the line which the display hangs from.
  Point at(double x, double drop) const { return {x, services_.graphics.height - 10 - drop}; }

  Services& services_;
  Node node_;
  AnimationRef currentRoomIcon_;
  AnimationRef otherRoomIcon_;
  std::vector<RoomIcon> roomIcons_;
  Button& skipButton_;
  Button& pauseButton_;
  Label& numberLivesLabel_;
  Label& timerLabel_;
  Label& skipAmountLabel_;
};

} // namespace dravel
