// The lines of the credits in the player's language, rolling up the screen. A finger on the screen hurries
// them along.
#pragma once

#include "engine/repeatingTimer.h"
#include "screens/menuScreen.h"

namespace dravel {

class Credits : MenuScreen {
public:
  // What is kept from one visit to the next.
  struct Roll {
    std::string text; // as last read
    bool hurried = false;
  };

  Credits(Services& services, const MenuCatalogue& menu, Roll& roll);

private:
  void loadCredits();
  void addLines();
  void scrollCredits();

  Roll& roll_;
  Layer* lines_ = nullptr;
  RepeatingTimer scrollTextTimer_{services_.stage, 0.03, [this] { scrollCredits(); }};
};

} // namespace dravel
