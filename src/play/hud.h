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
    std::function<void()> released; // at once, before the wait for the action
  };
  // Where a piece hangs: x from the left edge of the display, or from its right edge where it is negative,
  // and the drop below the line that the display hangs from. Design units.
  struct Place {
    double x;
    double drop;
  };

  Hud(Services& services, int numberRooms, Control skip, Control pause);

  void showUI(bool active);
  // Once a frame: a button that can no longer be pressed goes dark under a resting finger.
  void update();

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
  Point at(const Place& place) const;
  Sprite& addIcon(AnimationRef picture, const Place& place);
  Label& addLabel(const FontRef& font, const Place& place);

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
