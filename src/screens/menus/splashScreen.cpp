/*
 * Shows two logos in turn on one sprite, then a title card that the constructor has already built
 * out of sight. Two chained waits lead to showTitleCard, which removes the cards, fades the title
 * in and slides the play button into place. Pressing play sends the button back out and fades to
 * the menu.
 */
#include "screens/menus/splashScreen.h"

namespace dravel {

SplashScreen::SplashScreen(Services& services, const MenuCatalogue& menu) : MenuScreen(services, menu) {
  const SpriteSheet logosAtlas = graphics_.loadSheet("logos");
  cards_.addVeil({255, 255, 255});
  Sprite& logo = cards_.addSprite(centre_, logosAtlas.animation("qz_logo_splash.png"));

  const SpriteSheet splashAtlas = graphics_.loadSheet("splash");
  topNode_.alpha = 0;
  topNode_.addSprite(centre_, splashAtlas.animation("splash_bg.jpg"), {.scale = graphics_.splashRatio});
  topNode_.addSprite(graphics_.at(0, 1), menu.mainMenuDravel, {.anchor = {0, 1}});
  topNode_.addSprite(graphics_.at(0.9, 0.9), splashAtlas.animation("qz.logo.png"), {.anchor = {1, 1}});

  putAside(slideInNode_, xOffsetForSlide_);
  playButton_ = &slideInNode_.addButton(graphics_.at(0.8, 0.14), loadButtonImages(splashAtlas, "play_btn"),
                                        [this] { playButtonClickedEffect(); });
  // The button exists while the logos are still up, so it stays disabled until showTitleCard.
  playButton_->setEnabled(false);

  // The second wait starts when the first ends, so the title appears after twice the constant. The
  // second logo is captured by value because its sheet is local to the constructor, while the
  // sprite lives on in cards_.
  after(constants::splashScreenTimer,
        [this, &logo, developer = logosAtlas.animation("vantor_logo_splash.png")] {
          logo.setAnimation(developer);
          after(constants::splashScreenTimer, [this] { showTitleCard(); });
        });
}

void SplashScreen::showTitleCard() {
  cards_.isVisible = false;
  playButton_->setEnabled(true);
  fadeIn();
  services_.tweens.addDelayToTween(0.1, 0.1, slideInNode_, {.alpha = 1});
  services_.tweens.addDelayToTween(0.1, 0.15, slideInNode_, {.x = 0});
  services_.audio.startMenuMusic();
}

void SplashScreen::playButtonClickedEffect() {
  beginExit();
  services_.audio.playAudioFile(sounds::sfxMenuButtonPress);
  // The entrance in reverse: the layer returns to the offset at which putAside left it.
  services_.tweens.addDelayToTween(0.1, 0.15, slideInNode_, {.x = xOffsetForSlide_, .alpha = 0});
  fadeOutTo(State::menu, 0.1);
}

} // namespace dravel
