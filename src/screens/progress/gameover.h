// The screen after the last life is lost, in the edition that has lives: try again, or pick another level.
#pragma once

#include "screens/menuScreen.h"

namespace dravel {

class GameOver : MenuScreen {
public:
  GameOver(Services& services, const MenuCatalogue& menu, const LevelChoice& choice);
  // Leaving cuts the sad tune short.
  ~GameOver() { services_.audio.stopAudioStream(); }
};

} // namespace dravel
