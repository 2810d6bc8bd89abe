// The first screen of a run: the publisher's card, the developer's, and then the title card, which waits for
// play.
#pragma once

#include "screens/menuScreen.h"

namespace dravel {

class SplashScreen : MenuScreen {
public:
  SplashScreen(Services& services, const MenuCatalogue& menu);

private:
  void showTitleCard();
  void playButtonClickedEffect();

  const double xOffsetForSlide_ = 0.08 * services_.stage.display().width;
  Layer cards_{services_};
  Layer slideInNode_{services_, 1};
  Button* playButton_ = nullptr;
};

} // namespace dravel
