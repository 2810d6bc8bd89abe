#include "screens/menus/credits.h"

#include <fmt/core.h>

namespace dravel {
namespace {

constexpr double firstLineHeight = 42;
constexpr double lineGap = 20;
constexpr char headingMark = '>';
// A line's picture hangs from this far above the line, as a label's picture does, so that its letters stand
// where a font's would.
constexpr double pictureRise = 14;

// Each language has a roll of its own, and those without one read the English.
std::string creditsFile(const Language& language) {
  if (language.useCharacterSets()) return language.isArabic() ? "credits_ara.txt" : "credits_rus.txt";
  switch (language.group()) {
  case LanguageGroup::french: return "credits_fra.txt";
  case LanguageGroup::spanish: return "credits_spa.txt";
  case LanguageGroup::italian: return "credits_ita.txt";
  case LanguageGroup::turkish: return "credits_tur.txt";
  default: return "credits.txt";
  }
}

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
  if (auto text = services_.resources.read(creditsFile(services_.language)))
    roll_.text = std::move(*text);
  else
    services_.log.debugPrint("NO CREDITS FILE");
}

void Credits::addLines() {
  const Language& language = services_.language;
  // Our fonts can set neither Arabic nor Cyrillic, so those languages' lines come as pictures, one a line
  // and named by its number.
  std::optional<SpriteSheet> pictures;
  if (language.useCharacterSets())
    pictures.emplace(
        graphics_.loadSheet(fmt::format("text_{}_credits", language.isArabic() ? "arabic" : "russian")));

  lines_ = &topNode_.addLayer();
  Point place{centre_.x, firstLineHeight};
  int number = 0;
  for (const std::string_view line : stringSplit(roll_.text, "\n")) {
    ++number;
    const bool isHeading = line.starts_with(headingMark);
    const std::string words(line.substr(isHeading ? 1 : 0));
    if (!pictures) {
      Label& label = lines_->addLabel(place, words, graphics_.font3, centred);
      if (isHeading) label.color = black;
    } else if (!words.empty()) {
      // A picture's heading keeps its own colours, which black would hide.
      const auto frames = pictures->getFramesWithTextString(fmt::format("{}.png", number), true);
      lines_->addSprite(place + Point{0, pictureRise}, createAnimation(pictures->atlas(), frames),
                        {.anchor = {0.5, 1}});
    }
    place.y -= lineGap;
  }
}

void Credits::scrollCredits() {
  const double scrollAmount = roll_.hurried ? 2 : 0.5;
  lines_->position.y += scrollAmount * graphics_.textureScalar;
}

} // namespace dravel
