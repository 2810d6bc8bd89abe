/*
 * Builds a page that covers the stage, with a title, striped rows of names and values, and a
 * closing line, and hands it to the caller to own. Everything but the background hangs on one
 * scaled node, so positions are in sheet units around the centre.
 */
#include "platform/listPage.h"

#include "engine/label.h"

#include <fmt/core.h>

#include <algorithm>

namespace dravel {
namespace {

// The page is laid out on a sheet of this size, which is then scaled to fit the display.
constexpr Size sheet{420, 300};
constexpr double rowHeight = 18;
constexpr int aboveTheGame = 1000;
constexpr Color paper{15, 47, 36};
constexpr Color stripe{24, 68, 49};
constexpr Color lime{168, 255, 46};

} // namespace

std::unique_ptr<Node> createListPage(Stage& stage, Resources& resources, const std::string& title,
                                     const std::vector<ListRow>& rows, std::function<void()> onTap) {
  auto page = std::make_unique<RectangleNode>(stage, stage.bounds(), paper, aboveTheGame);
  page->isTouchable = page->hidesTouches = true;
  page->onTouch = [onTap = std::move(onTap)](const Touch& touch) {
    if (touch.phase == Touch::Phase::ended) onTap();
  };

  // The smaller ratio lets the whole sheet fit: 1136 by 640 gives about 2.13, and so fonts of
  // sharpness 2.
  const double zoom = std::min(stage.display().width / sheet.width, stage.display().height / sheet.height);
  const int sharpness = zoom > 2.5 ? 4 : zoom > 1.25 ? 2 : 1;
  Node& content = page->adopt(std::make_unique<Node>(stage));
  content.position = stage.centre();
  content.scale = {zoom, zoom};

  const auto loadFont = [&](int size) {
    // Size 16 at sharpness 2 loads the 32px font of the @2x folder, and `write` scales the label
    // by a half, so text keeps its size in sheet units.
    const std::string file = fmt::format("graphics/@{}x/fonts/glyphar_{}px.fnt", sharpness, size * sharpness);
    return std::make_shared<const BitmapFont>(file, resources, stage.textures());
  };
  const auto write = [&](const FontRef& font, const std::string& text, Point at, double alignment,
                         Color ink = {}) {
    Label& label = content.adopt(std::make_unique<Label>(stage, font, text));
    label.position = at;
    label.anchor = {alignment, 0.5};
    label.scale = Point{1, 1} / sharpness;
    label.color = ink;
  };

  const FontRef body = loadFont(16);
  write(loadFont(28), title, {0, 128}, 0.5, lime);
  write(body, "Tap to close", {0, -136}, 0.5, lime);
  // Centres the rows on -4: three rows stand at 14, -4 and -22. The cast comes before the
  // subtraction, because an unsigned 0 - 1 would wrap. Nothing scrolls, and 13 rows already reach
  // from 104 to -112, between title and closing line.
  double y = (static_cast<double>(rows.size()) - 1) * rowHeight / 2 - 4;
  for (const auto& [name, value] : rows) {
    content.adopt(std::make_unique<RectangleNode>(stage, Box{-170, y - 8, 340, 16}, stripe));
    // A row without a value has its name centred, like a heading.
    write(body, name, {value.empty() ? 0.0 : -162, y}, value.empty() ? 0.5 : 0);
    write(body, value, {162, y}, 1);
    y -= rowHeight;
  }
  return page;
}

} // namespace dravel
