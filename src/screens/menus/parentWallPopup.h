// The parental gate, which stands before everything that leads out of the game. It asks in writing for a
// gesture that a small child will not make by chance: a second finger swiping left along the band.
#pragma once

#include "screens/layer.h"
#include "screens/menuCatalogue.h"

namespace dravel {

class ParentWallPopup {
public:
  ParentWallPopup(Services& services, const MenuCatalogue& menu);

  // An action that shows the gate, and goes on to `guarded` once the gate is passed.
  std::function<void()> before(std::function<void()> guarded);

private:
  void addRequest();
  void parentWallSwipeTouched(const Touch& touch);

  Services& services_;
  Overlay overlay_;
  std::function<void()> callbackFunction_;
  std::map<int, double> swipeStartByFinger_; // x, in pixels
};

} // namespace dravel
