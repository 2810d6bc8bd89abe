/*
 * Builds the main menu from back to front: backdrop, framed picture, logos, then buttons that
 * slide in one by one. Two repeating timers keep a shine turning and pulsing. A button that leads
 * to another screen sends the buttons out in reverse order, and then hands over to the fade and
 * the change of state.
 */
#include "screens/menus/menu.h"

namespace dravel {
namespace {

constexpr double pictureScale = 2.2;

// Climbs from 3 to 5 in ten steps, and comes down again in ten more.
double pulseScale(long tick) {
  // Ticks 0 to 9 give steps 0 to 9, and ticks 10 to 19 give 9 down to 0, so the scale rests at 3
  // and at 5 for two ticks each. A negative tick would give a negative step.
  const long step = std::min(tick % 20, 19 - tick % 20);
  return 3 + 2 * static_cast<double>(step) / 9;
}

} // namespace

Menu::Menu(Services& services, const MenuCatalogue& menu, Shines& shines)
    : MenuScreen(services, menu), shines_(shines) {
  addBackdrop();
  addPicture();
  topNode_.addSprite(graphics_.at(0, 1), menu.mainMenuDravel, {.anchor = {0, 1}});
  topNode_.addSprite(graphics_.at(0.02, 0), menu.mainMenuZorvan, {.anchor = {0, 0}});
  const auto openPrivacyPolicy = gate_.before([this] { services_.outward.launchPrivacyPolicy(); });
  topNode_.addTextButton(graphics_.at(0.975, 0.93), "privacy_policy", openPrivacyPolicy).anchor.x = 1;
  addButtons();

  fadeIn();
  services.audio.startMenuMusic();
  services.outward.showInterstitial();
}

void Menu::addPicture() {
  const Size size = sizeInUnits(graphics_, menu_.mainMenuAnimatedBG);
  // Shares are counted from the picture's centre, not from a corner: with a background 200 units
  // wide, 0.2 lands 0.2 * 200 * 2.2 = 88 units to the right.
  const auto inPicture = [&](double xShare, double yShare) {
    return centre_ + Point{xShare * size.width, yShare * size.height} * pictureScale;
  };

  topNode_.addSprite(centre_, menu_.mainMenuAnimatedBG, {.scale = pictureScale});
  topNode_.addSprite(inPicture(0.2, -0.08), menu_.mainMenuAnimatedVaultrok);
  topNode_.addSprite(inPicture(-0.153, -0.06), menu_.mainMenuAnimatedSkyrend);
  topNode_.addSprite(inPicture(-0.26, -0.1), menu_.mainMenuAnimatedTarrin);
  topNode_.addSprite(inPicture(0.05, 0), menu_.mainMenuGameLogo);
  addShines(inPicture(0.168, 0.175));
  topNode_.addSprite(centre_, menu_.mainMenuAnimatedFrame, {.scale = pictureScale});
}

void Menu::addShines(Point units) {
  Sprite& turning =
      topNode_.addSprite(units, menu_.mainMenuAnimatedShine, {.scale = 8, .zOrder = zOrderPopup});
  // The counter lives in the caller's object and not in this screen, so a later menu given the
  // same object goes on from the last angle. Each tick adds one degree.
  timerAnimationShineRotation_.emplace(services_.stage, 0.025, [this, &turning] {
    turning.rotation = static_cast<double>(++shines_.rotationCounter);
  });

  Sprite& pulsing = topNode_.addSprite(units, menu_.mainMenuAnimatedShine, {.zOrder = zOrderPopup});
  timerAnimationShineScaling2_.emplace(services_.stage, 0.1, [this, &pulsing] {
    pulsing.scale.x = pulsing.scale.y = pulseScale(++shines_.scalingsCounter2);
  });
}

void Menu::addButtons() {
  const auto leaveFor = [this](State next) { return [this, next] { tweenButtonsOut(next); }; };
  const auto showMoreGames = [&outward = services_.outward] {
    outward.logAnalyticEvent("PRESSED_MORE_GAMES_FROM_MAIN");
    outward.showMoreGames();
  };
  const bool plumo = services_.flags.plumo;

  if (!plumo) {
    addSlot(entranceDelayOf(0))
        .addIconButton(graphics_.at(0.83, 0.78), menu_.MenuButton, menu_.more_icon, {0.6, 0.5},
                       gate_.before(showMoreGames));
    addSlot(entranceDelayOf(1))
        .addIconButton(graphics_.at(0.89, 0.59), menu_.MenuButton, menu_.shop_icon, {0.6, 0.35},
                       gate_.before(leaveFor(State::shop)));
  }
  addSlot(plumo ? 0.35 : entranceDelayOf(2))
      .addIconButton(plumo ? graphics_.at(0.84, 0.42) : graphics_.at(0.86, 0.39), menu_.MenuButton,
                     menu_.settings_icon, {0.7, 0.35}, leaveFor(State::submenu));
  addSlot(entranceDelayOf(3))
      .addButton(graphics_.at(0.73, 0.18), menu_.play_btn, leaveFor(State::levelSelect));
}

// The slot is moved and not the button, so the button keeps its own position inside and the slot's
// home is x = 0.
Layer& Menu::addSlot(double entranceDelay) {
  Layer& slot = buttons_.addLayer();
  putAside(slot, tweenOffscreenXPos_);
  slideIn(slot, entranceDelay);
  slots_.push_back(&slot);
  return slot;
}

// Play is the last button to arrive and the first to leave.
void Menu::tweenButtonsOut(State nextScreen) {
  // This comes first because it stops the timers and tweens, and would drop the ones started
  // below.
  beginExit();
  int turn = 0;
  for (Node* slot : std::vector(slots_.rbegin(), slots_.rend())) {
    const double delay = turn++ / 10.0;
    services_.tweens.addDelayToTween(delay, 0.25, *slot, {.x = tweenOffscreenXPos_});
    services_.tweens.addDelayToTween(delay + 0.05, 0.2, *slot, {.alpha = 0});
  }
  // With four slots the last starts at 0.3 seconds and both its tweens end at 0.55, so 0.6 lets
  // them finish; a fifth slot would need longer.
  after(0.6, [this, nextScreen] { fadeOutTo(nextScreen, 0.2); });
}

} // namespace dravel
