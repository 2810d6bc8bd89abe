// The partner screen: Tarrin explains his rescues, beside the number of them that the player has left.
#pragma once

#include "screens/menuScreen.h"

namespace dravel {

class Shop : MenuScreen {
public:
  Shop(Services& services, const MenuCatalogue& menu);

private:
  void addSpeech(Point bubble);
};

} // namespace dravel
