/*
 * Lays out up to six wide buttons in two columns, with smaller text buttons and a back button
 * around them. Each grid button gets a layer of its own, which is put aside to the left or right
 * and slides in after a shared pause and a delay for its slot. Actions are built by wrapping:
 * logged() records an event before the action, and the gate's before() puts the parental gate in
 * front of it.
 */
#include "screens/menus/submenu.h"

namespace dravel {
namespace {

constexpr double pauseBeforeEntrance = 0.35;
constexpr double columnGap = 186;
constexpr double rowGap = 67;

} // namespace

struct Submenu::Entry {
  std::string key;
  AnimationRef icon;
  Point iconOffset;     // from the icon's usual place at the inner end of the button
  double captionOffset; // upward from the button's middle
  std::function<void()> action;
  // Starts as a copy of key, which is declared earlier and therefore already set. An entry written
  // with five values uses its key for the picture too; one with six names another picture.
  std::string textImage = key;
};

Submenu::Submenu(Services& services, const MenuCatalogue& menu) : MenuScreen(services, menu) {
  addBackdrop();
  const auto openPrivacyPolicy = gate_.before([this] { services_.outward.launchPrivacyPolicy(); });
  // Anchored at its left edge, so a longer text grows to the right, into the screen.
  topNode_.addTextButton(graphics_.at(0.02, 0.03), "privacy_policy", openPrivacyPolicy).anchor.x = 0;
  topNode_.addTextButton(graphics_.at(0.91, 0.03), "credits",
                         logged("PRESSED_CREDITS", goTo(State::credits)));
  addSeriesLogo();
  topNode_.addSprite(graphics_.at(0.5, 1), menu.mainMenuDravel, {.anchor = {0.5, 1}});
  backButton_ =
      &topNode_.addBackButton(menu.back_btn, goTo(State::menu), {.sound = sounds::sfxMenuButtonBack});
  addGrid();

  topNode_.alpha = 0;
  after(pauseBeforeEntrance, [this] { fadeIn(); });
}

void Submenu::addGrid() {
  Outward& outward = services_.outward;
  // The callback given to settings_ enables the back button again on closing. It reads backButton_
  // only when it runs, so the pointer may still be null while settings_ is being constructed.
  const auto showSettings = [this] {
    backButton_->setEnabled(false); // it would show through the veil, behind the overlay's own
    settings_.show();
  };
  addEntry(0, {"instructions",
               menu_.instructions_icon,
               {0, 7},
               -1,
               [this] { instructions_.show(); },
               "instructions_1"});
  addEntry(1, {"settings", menu_.settings_icon, {0, 5}, -3, showSettings, "settings_1"});

  if (!services_.flags.plumo) {
    const Labels& labels = services_.labels;
    // The logging is inside the gate, so the event is recorded when the gate is passed, not when
    // the button is pressed.
    const auto moreGames =
        gate_.before(logged("PRESSED_MORE_GAMES", [&outward] { outward.showMoreGames(); }));
    const auto rate = gate_.before(logged("PRESSED_RATE", [&outward] { outward.launchRatingPage(); }));
    addEntry(2, {"more_games", menu_.more_icon, {0, 10}, labels.textImageLift("more_games") - 3, moreGames});
    addEntry(3,
             {"rate_this_game", menu_.rate_icon, {0, 7}, labels.textImageLift("rate_this_game") - 5, rate});
  }

  // Slots are fixed numbers: if the two entries above are left out, their row stays empty and
  // these two keep the third.
  if (services_.device.info.isIphone() || services_.flags.showiOSStuff) {
    const auto achievements = logged("PRESSED_ACH", [&outward] { outward.showAchievements(); });
    const auto scores = logged("PRESSED_HIGHSCORE", [&outward] { outward.showLeaderboard(); });
    addEntry(4, {"achievements", menu_.achievements_icon, {4, 4}, -4, achievements});
    addEntry(5, {"scores", menu_.score_icon, {0, 7}, -5, scores});
  }
}

// Slots are counted from 0, row by row. The two columns mirror each other, with the icons in the middle.
void Submenu::addEntry(int slot, const Entry& entry) {
  const bool left = slot % 2 == 0;
  const int row = slot / 2;
  const ButtonImages& images = left ? menu_.menu_btn2_left : menu_.menu_btn2_right;
  const double halfWidth = sizeInUnits(graphics_, images.normal).width / 2;
  // Slot 3, for example, is in row 1 on the right, so it lies 186 units to the right of slot 0 and
  // 67 below it.
  const Point place = graphics_.at(0.32, 0.6) + Point{left ? 0 : columnGap, -rowGap * row};
  const double innerEdge = left ? 1 : 0; // as an anchor

  Layer& node = grid_.addLayer();
  node.addButton(place, images, entry.action);
  // With a half width of 80, the icon's inner edge is 58 to the right of a left button's middle,
  // or 66 to the left of a right button's.
  node.addSprite(place + Point{left ? halfWidth - 22 : 14 - halfWidth, 0} + entry.iconOffset, entry.icon,
                 {.anchor = {innerEdge, 0.5}});
  node.addGameLabel(place + Point{left ? 26.0 : -28.0, entry.captionOffset}, entry.key, graphics_.font3,
                    {.spriteText = entry.textImage})
      .anchor.x = innerEdge;

  // Each column starts a tenth of the display's width out on its own side, so the two close in on
  // the middle.
  putAside(node, (left ? -0.1 : 0.1) * services_.stage.display().width);
  after(pauseBeforeEntrance, [this, &node, slot] { slideIn(node, entranceDelayOf(slot)); });
}

std::function<void()> Submenu::logged(std::string event, std::function<void()> action) const {
  // Captures the outward service rather than this, so the returned function does not depend on the
  // screen. The event goes out first, before the action can lead elsewhere.
  return [&outward = services_.outward, event = std::move(event), action = std::move(action)] {
    outward.logAnalyticEvent(event);
    action();
  };
}

} // namespace dravel
