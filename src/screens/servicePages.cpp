#include "screens/servicePages.h"

#include "screens/menuScreen.h"

#include <algorithm>
#include <cmath>

namespace dravel {
namespace {

// Over the parental gate, which has closed by the time a page it guards opens.
constexpr int pageDepth = zOrderPopupUI + 2;
constexpr Color groundGreen{50, 150, 100};

constexpr double rowGap = 16;
constexpr double panelWidth = 360;
constexpr double textInset = 14;      // from the panel's ends
constexpr double textStandsBelow = 7; // a label stands this far under the middle of its row
constexpr double sliceWidth = 3;

// The panel is cut from a slice of the speech bubble, in units below the slice's upper edge. Its rim, with
// the outline and the bright line, and its foot keep their size whatever the number of rows; between them
// plain strips of the bubble's two shades are stretched, the darker behind every second row.
struct Band {
  double from;
  double to;
  double height() const { return to - from; }
};
constexpr Band rim{0, 10};
constexpr Band light{13, 17};
constexpr Band dark{33, 37};
constexpr Band foot{77, 84};

// A band of a picture, across its whole width. The slice is kept untrimmed in its atlas; a trimmed or turned
// picture would not cut so simply, and is left whole.
AnimationRef bandOf(const Graphics& graphics, const AnimationRef& picture, Band band) {
  if (!picture || picture->frames.size() != 1) return picture;
  const Frame& whole = picture->frames.front();
  if (whole.turned || whole.size != whole.canvas) return picture;
  auto cut = std::make_shared<Animation>(*picture);
  const double scale = graphics.textureScalar;
  cut->frames.front() =
      Frame::untrimmed(whole.source + Point{0, band.from * scale}, {whole.size.width, band.height() * scale});
  return cut;
}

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
  const double rowsHeight = static_cast<double>(rows.size()) * rowGap;
  const double body = std::max(rowsHeight, sliceHeight - rim.height() - foot.height());
  const Point middle = graphics.centre() - Point{0, 12};
  // On a whole unit, which is a whole pixel on the smallest displays, so that no seam shows between the
  // bands.
  const Point corner{middle.x - panelWidth / 2,
                     std::floor(middle.y - (rim.height() + body + foot.height()) / 2)};
  const double firstRowTop = corner.y + foot.height() + (body + rowsHeight) / 2;

  // Stripes lead the eye from a name to its value; lines of prose go without.
  const bool striped = std::ranges::any_of(rows, [](const auto& row) { return !row.value.empty(); });
  const AnimationRef rimPicture = bandOf(graphics, menu.shop_bubble2, rim);
  const AnimationRef lightPicture = bandOf(graphics, menu.shop_bubble2, light);
  const AnimationRef darkPicture = bandOf(graphics, menu.shop_bubble2, dark);
  const AnimationRef footPicture = bandOf(graphics, menu.shop_bubble2, foot);
  const auto addBand = [&](double x, double bottom, const AnimationRef& picture, double stretch) {
    page.addSprite({corner.x + x, bottom}, picture, {.anchor = {0, 0}}).scale.y = stretch;
  };
  for (double x = 0; x < panelWidth; x += sliceWidth) {
    addBand(x, corner.y, footPicture, 1);
    addBand(x, corner.y + foot.height(), lightPicture, body / light.height());
    addBand(x, corner.y + foot.height() + body, rimPicture, 1);
    for (std::size_t row = 1; striped && row < rows.size(); row += 2)
      addBand(x, firstRowTop - static_cast<double>(row + 1) * rowGap, darkPicture, rowGap / dark.height());
  }

  // Names start where the player's language starts to read, and values stand at the other end.
  const bool rightToLeft = services_.language.isArabic();
  const double nameEdge = rightToLeft ? 1 : 0;
  const Point nameStart{rightToLeft ? panelWidth / 2 - textInset : textInset - panelWidth / 2, 0};
  Point row{middle.x, firstRowTop - rowGap / 2 - textStandsBelow};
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
