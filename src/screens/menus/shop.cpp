/*
 * Builds a still screen in its constructor: a backdrop, the partner, and a speech bubble with the
 * count of rescues and four lines of text. The bubble's parts and its text are all placed from one
 * corner point, so moving that point moves them together. The back button is the only control, and
 * leads to the menu.
 */
#include "screens/menus/shop.h"

#include <fmt/core.h>

namespace dravel {
namespace {

constexpr Color groundGreen{50, 150, 100};

// The speech bubble is a head that points at the partner, and a body made of thin slices.
constexpr double headWidth = 45;
constexpr double sliceWidth = 3;
constexpr int sliceCount = 90;
constexpr int lineCount = 4;

} // namespace

Shop::Shop(Services& services, const MenuCatalogue& menu) : MenuScreen(services, menu) {
  topNode_.addVeil(groundGreen);
  addBackdrop();
  addTitle("shop");
  addSeriesLogo();
  topNode_.addSprite(graphics_.at(0.2, 0.5), menu.shoppingTarrin);

  const Point bubble = graphics_.at(0.29, 0.52);
  topNode_.addSprite(bubble, menu.shop_bubble1, {.anchor = {0, 0}});
  // The slices begin where the head ends, 45 units in, and follow 3 units apart. The last starts
  // at 45 + 3 * 89 = 312, which makes the body 270 units long.
  for (int slice = 0; slice < sliceCount; ++slice)
    topNode_.addSprite(bubble + Point{headWidth + sliceWidth * slice, 0}, menu.shop_bubble2,
                       {.anchor = {0, 0}});
  topNode_.addSprite(bubble + Point{297, 20}, menu.blackbubbles_icon);
  topNode_.addSprite(bubble + Point{312, 70}, menu.skip_btn);
  topNode_.addLabel(bubble + Point{305, 50}, std::to_string(services.profile.numberTarrins), graphics_.font3,
                    centred);
  addSpeech(bubble);

  topNode_.addBackButton(menu.back_btn, goTo(State::menu), {.sound = sounds::sfxMenuButtonBack});
}

void Shop::addSpeech(Point bubble) {
  const Language& language = services_.language;
  for (int line = 1; line <= lineCount; ++line) {
    const std::string key = fmt::format("shop_bubble_text{}", line);
    // Lines go down in steps of 20: the first is 60 units above the bubble's corner and the fourth
    // level with it, before any lift. The keys count from 1, as the loop does.
    Point place = bubble + Point{169, 80.0 - 20 * line + services_.labels.textImageLift(key)};
    if (language.isArabic()) place.x -= 7;
    if (language.isRussian()) place.x += 10;
    topNode_.addGameLabel(place, key, graphics_.font3, centred);
  }
}

} // namespace dravel
