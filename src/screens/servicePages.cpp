#include "screens/servicePages.h"

#include "screens/menuScreen.h"

#include <algorithm>

namespace dravel {
namespace {

// Over the parental gate, which has closed by the time a page it guards opens.
constexpr int pageDepth = zOrderPopupUI + 2;
constexpr Color groundGreen{50, 150, 100};

constexpr double rowGap = 16;
constexpr double panelWidth = 360;
constexpr double panelMargin = 7;     // above the first row and below the last
constexpr double textInset = 14;      // from the panel's ends
constexpr double textStandsBelow = 7; // a label stands this far under the middle of its row
constexpr double sliceWidth = 3;

} // namespace

ServicePages::ServicePages(Services& services, const std::optional<MenuCatalogue>& menu)
    : services_(services), menu_(menu) {
  services.device.extensions.setPageArtist(this);
}

ServicePages::~ServicePages() { services_.device.extensions.setPageArtist(nullptr); }

void ServicePages::showPage(const ServicePage& page) {
  if (!menu_) return; // no page opens over a level
  const Graphics& graphics = services_.graphics;
  const MenuCatalogue& menu = *menu_;
  page_ = std::make_unique<Layer>(services_, pageDepth);

  // A tap anywhere closes the page; nothing beneath it feels the finger.
  RectangleNode& ground = page_->addVeil(groundGreen);
  ground.isTouchable = ground.hidesTouches = true;
  ground.onTouch = [this](const Touch& touch) {
    if (touch.phase == Touch::Phase::ended) close();
  };
  page_->addSprite(graphics.centre(), menu.mainMenuBG, {.scale = graphics.bgScaleRatio, .rotation = 180});
  addBanners(services_, *page_);
  page_->addGameLabel(graphics.at(0.5, 0.9), page.title, graphics.font2,
                      {.centralised = true, .spriteText = page.titleImage});
  page_->addSprite(graphics.at(0.98, 0.98), menu.mainMenuZorvan, {.anchor = {1, 1}});
  page_->addSprite(graphics.at(0.09, 0.88), menu.back_btn.normal);
  addRows(*page_, page.rows);
}

void ServicePages::addRows(Layer& page, const std::vector<ServicePage::Row>& rows) {
  const Graphics& graphics = services_.graphics;
  const MenuCatalogue& menu = *menu_;
  // A few rows sit in a bubble of the partner's size; more stretch it.
  const double sliceHeight = sizeInUnits(graphics, menu.shop_bubble2).height;
  const double height = std::max(static_cast<double>(rows.size()) * rowGap + 2 * panelMargin, sliceHeight);
  const Point middle = graphics.centre() - Point{0, 12};
  const Point corner = middle - Point{panelWidth, height} / 2;

  for (double x = 0; x < panelWidth; x += sliceWidth)
    page.addSprite(corner + Point{x, 0}, menu.shop_bubble2, {.anchor = {0, 0}}).scale.y =
        height / sliceHeight;

  // Names start where the player's language starts to read, and values stand at the other end.
  const bool rightToLeft = services_.language.isArabic();
  const double nameEdge = rightToLeft ? 1 : 0;
  const Point nameStart{rightToLeft ? panelWidth / 2 - textInset : textInset - panelWidth / 2, 0};
  Point row = middle + Point{0, (static_cast<double>(rows.size()) - 1) * rowGap / 2 - textStandsBelow};
  for (const auto& [name, nameImage, value, valueIsFigure] : rows) {
    const LabelLook look{.centralised = value.empty(), .spriteText = nameImage};
    GameLabel& label = page.addGameLabel(value.empty() ? row : row + nameStart, name, graphics.font3, look);
    if (!value.empty()) {
      label.anchor.x = nameEdge;
      const Point valueAt = row - nameStart;
      Label& shown = valueIsFigure ? page.addLabel(valueAt, value, graphics.font3)
                                   : page.addGameLabel(valueAt, value, graphics.font3);
      shown.anchor.x = 1 - nameEdge;
    }
    row.y -= rowGap;
  }
}

} // namespace dravel
