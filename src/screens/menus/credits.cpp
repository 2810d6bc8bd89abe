#include "screens/menus/credits.h"

namespace dravel {
namespace {

constexpr double firstLineHeight = 42;
constexpr double lineGap = 20;
constexpr char headingMark = '>';

} // namespace

Credits::Credits(Services& services, const MenuCatalogue& menu, Roll& roll)
    : MenuScreen(services, menu), roll_(roll) {
  loadCredits();

  addBackground();
  Node& veil = topNode_.addVeil(menuGreen, 0.5);
  veil.isTouchable = true;
  veil.onTouch = [&roll](const Touch& touch) { roll.hurried = touch.phase != Touch::Phase::ended; };
  addLines();
  addBanners(services, topNode_);
  // The sub-menu's link to this screen is a small picture of the same word.
  topNode_.addGameLabel(graphics_.at(0.5, 0.9), "credits", graphics_.font2,
                        {.centralised = true, .spriteText = "credits_1"});
  topNode_.addBackButton(menu.back_btn, goTo(State::submenu));
  addSeriesLogo();
}

void Credits::loadCredits() {
  if (auto text = services_.resources.read("credits.txt"))
    roll_.text = std::move(*text);
  else
    services_.log.debugPrint("NO CREDITS FILE");
}

void Credits::addLines() {
  lines_ = &topNode_.addLayer();
  Point place{centre_.x, firstLineHeight};
  for (const std::string_view line : stringSplit(roll_.text, "\n")) {
    const bool isHeading = line.starts_with(headingMark);
    Label& label =
        lines_->addLabel(place, std::string(line.substr(isHeading ? 1 : 0)), graphics_.font3, centred);
    if (isHeading) label.color = black;
    place.y -= lineGap;
  }
}

void Credits::scrollCredits() {
  const double scrollAmount = roll_.hurried ? 2 : 0.5;
  lines_->position.y += scrollAmount * graphics_.textureScalar;
}

} // namespace dravel
