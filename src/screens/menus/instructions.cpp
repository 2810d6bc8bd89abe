/*
 * Builds both help pages once, inside a single overlay, and afterwards just switches which one is
 * visible. Each page is paired with the arrow that leads to the other, and a tap on that arrow
 * runs turnTo() with its target. Opening the help goes through the same method before the overlay
 * appears.
 */
#include "screens/menus/instructions.h"

#include "frame/overlay.h"
#include "screens/menuScreen.h"

namespace dravel {
namespace {

constexpr Color pageGreen{21, 127, 0};

// Places are measured from the centre of the display.
struct Element {
  const char* picture;
  const char* key;
  Point place;
};
constexpr Element elements[] = {
    {"instructions_platform", "platform", {-120, 60}},   {"instructions_room_exit", "room_exit", {0, 60}},
    {"instructions_mutate", "mutate", {120, 60}},        {"instructions_wall", "wall", {-120, -60}},
    {"instructions_level_exit", "level_exit", {0, -60}}, {"instructions_bonus", "bonus_points", {120, -60}},
};

struct Caption {
  const char* key;
  Point place;
};
// The captions come in pairs of lines, 15 units apart, with one key to a line.
constexpr Caption rescueCaptions[] = {
    {"tarrin_rescue", {-80, -70}}, {"button", {-80, -85}}, {"tarrin", {73, -70}}, {"rescue", {73, -85}}};

} // namespace

Instructions::Instructions(Services& services)
    : services_(services), overlay_(services, zOrderPopup, ButtonLevels::overlay) {
  const Graphics& graphics = services.graphics;
  const SpriteSheet sheet = graphics.loadSheet("Menu_06");

  addGlade(graphics, overlay_, pageGreen);
  addBanners(services, overlay_);
  // The arrow is given the address of rescue_ before that page is filled; it is read at a tap,
  // when both are ready. The captured addresses also mean that this object must stay where it was
  // built.
  elements_ = {&addElementsPage(sheet), &addArrow(sheet, 0.94, 0, rescue_)};
  rescue_ = {&addRescuePage(sheet), &addArrow(sheet, 0.06, 180, elements_)};
  overlay_.addGameLabel(graphics.at(0.5, 0.88), "instructions", graphics.font2, centred);
  overlay_.addBackButton(loadButtonImages(sheet, "back_btn"), [this] { overlay_.hide(); });
}

Layer& Instructions::addElementsPage(const SpriteSheet& sheet) {
  const Graphics& graphics = services_.graphics;
  Layer& page = overlay_.addLayer();
  for (const auto& [picture, key, place] : elements) {
    page.addSprite(graphics.centre() + place, sheet.animation(picture));
    // The label stands 60 units below its picture's place: the platform at {-120, 60} has its
    // label at {-120, 0}. The z-order of 1 keeps labels above pictures that are added later.
    page.addGameLabel(graphics.centre() + place - Point{0, 60}, key, graphics.font3,
                      {.centralised = true, .zOrder = 1});
  }
  return page;
}

Layer& Instructions::addRescuePage(const SpriteSheet& sheet) {
  const Graphics& graphics = services_.graphics;
  Layer& page = overlay_.addLayer();
  // The story runs the way the player reads: in Arabic it starts on the right.
  const bool rightToLeft = services_.language.isArabic();
  page.addSprite(graphics.centre() + Point{0, 20}, sheet.animation("instructions_tarrin.png"),
                 {.xFlip = rightToLeft});
  // In Arabic the x is negated, so a caption at {-80, -70} moves to {80, -70} and stays beside the
  // same part of the flipped picture.
  for (const auto& [key, place] : rescueCaptions)
    page.addGameLabel(graphics.centre() + Point{rightToLeft ? -place.x : place.x, place.y}, key,
                      graphics.font3, centred);
  return page;
}

Button& Instructions::addArrow(const SpriteSheet& sheet, double xShare, double rotation, const Page& target) {
  const Graphics& graphics = services_.graphics;
  Button& arrow =
      overlay_.addButton(graphics.at(xShare, 0.5) - Point{0, 10}, loadButtonImages(sheet, "next_btn"),
                         [this, &target] { turnTo(target); });
  addIcon(graphics, arrow, sheet.animation("next_icon.png"), {.rotation = rotation}, {-3, 5});
  return arrow;
}

void Instructions::show() {
  turnTo(elements_);
  overlay_.show();
}

void Instructions::turnTo(const Page& target) {
  for (const Page* page : {&elements_, &rescue_}) {
    // Pages are told apart by address. The arrows are children of the overlay and not of the
    // pages, so hiding a page leaves its arrow to be switched separately.
    page->contents->isVisible = page == &target;
    // The children's-tablet edition has no partner to explain.
    page->arrow->setEnabled(page == &target && !services_.flags.plumo);
  }
}

} // namespace dravel
