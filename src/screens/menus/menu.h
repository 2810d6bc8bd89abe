// The main menu: the heroes in a frame, and a column of round buttons beside it.
#pragma once

#include "engine/repeatingTimer.h"
#include "screens/menuScreen.h"
#include "screens/menus/parentWallPopup.h"

namespace dravel {

class Menu : MenuScreen {
public:
  // The two glints on the hero's morvex. They go on from where they were at the last visit.
  struct Shines {
    long rotationCounter = 0;
    long scalingsCounter2 = 0;
  };

  Menu(Services& services, const MenuCatalogue& menu, Shines& shines);

private:
  void addPicture();
  void addShines(Point units);
  void addButtons();
  Layer& addSlot(double entranceDelay);
  void tweenButtonsOut(State nextScreen);

  const double tweenOffscreenXPos_ = 0.08 * services_.stage.display().width;
  Shines& shines_;
  Layer buttons_{services_, 1};
  std::vector<Node*> slots_; // from the top down, one for each button
  ParentWallPopup gate_{services_, menu_};
  std::optional<RepeatingTimer> timerAnimationShineRotation_;
  std::optional<RepeatingTimer> timerAnimationShineScaling2_;
};

} // namespace dravel
