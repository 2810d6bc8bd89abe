/*
 * Lays out the frames of a recipe or of one picture on a single image. contactSheet makes two
 * passes: it first builds a cell for each frame whose name matches, which settles the size of the
 * sheet, and then paints the cells with drawCell. A row ends after a set number of columns or at
 * the width of a display.
 */
#include "pictures/preview.h"

#include <fmt/format.h>

#include <cmath>

namespace dravel::cook {
namespace {

constexpr int displayWidth = 1800, gap = 4, captionHeight = 14;

struct Cell {
  std::string caption;
  SvgPicture picture;
  PixelRect rect;
};

std::vector<FrameRecipe> framesToShow(const std::string& subject, Library& library) {
  if (subject.ends_with(".atlas")) return readRecipe(subject, library).frames;
  std::vector<FrameRecipe> frames;
  // This place has no folder, so the picture's path is taken from the working directory.
  for (const PictureName& picture : framesOf(PictureName::parse(subject, {"preview"}), library))
    frames.push_back({fmt::format("{}", *picture.frame), picture});
  return frames;
}

void setColour(cairo_t* context, const std::string& colour) {
  const std::string digits = colour.substr(colour.starts_with('#'));
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
    throw std::runtime_error(fmt::format("'{}' is not a colour like #1c5238", colour));
  // For 1c5238, channel 1 reads 52, which is 82 of 255. The check above leaves stoi nothing but
  // hex digits.
  const auto channel = [&](std::size_t i) { return std::stoi(digits.substr(2 * i, 2), nullptr, 16) / 255.0; };
  cairo_set_source_rgb(context, channel(0), channel(1), channel(2));
}

void drawCell(cairo_t* context, const Cell& cell, const std::string& colour) {
  const auto [x, y, width, height] = cell.rect;
  cairo_save(context);
  cairo_translate(context, x, y);
  // A caption longer than its cell is cut off here. The second clip keeps the picture off the
  // caption.
  cairo_rectangle(context, 0, 0, width, height + captionHeight);
  cairo_clip(context);
  setColour(context, "#cccccc");
  cairo_move_to(context, 0, height + captionHeight - 3);
  cairo_show_text(context, cell.caption.c_str());
  cairo_new_path(context);
  cairo_rectangle(context, 0, 0, width, height);
  cairo_clip(context);
  setColour(context, colour);
  cairo_paint(context);
  cell.picture.draw(context, width, height);
  cairo_restore(context);
}

} // namespace

Image contactSheet(const std::string& subject, const PreviewOptions& options) {
  Library library;
  std::vector<Cell> cells;
  int x = gap, y = gap, right = 0, bottom = 0;
  for (const FrameRecipe& frame : framesToShow(subject, library)) {
    // An empty piece is found in any name, so it shows all frames.
    if (frame.name.find(options.only) == std::string::npos) continue;
    SvgPicture picture(library, frame.picture);
    const auto pixels = [&](double units) { return int(std::ceil(units * options.zoom * frame.zoom[0])); };
    const int width = pixels(picture.canvas().width), height = pixels(picture.canvas().height);
    // With 3 columns a row is full at 3 and 6 cells, but the remainder is 0 for no cells too,
    // hence the second test below.
    const bool rowIsFull =
        options.columns > 0 ? cells.size() % options.columns == 0 : x + width > displayWidth;
    if (rowIsFull && !cells.empty()) {
      x = gap;
      // bottom already lies under the tallest cell, its caption and a gap.
      y = bottom;
    }
    cells.push_back({frame.name, std::move(picture), {x, y, width, height}});
    x += width + gap;
    right = std::max(right, x);
    bottom = std::max(bottom, y + height + captionHeight + gap);
  }
  if (cells.empty()) throw SourceError({subject}, fmt::format("no frame's name holds '{}'", options.only));

  return Image::paint(right, bottom, [&](cairo_t* context) {
    setColour(context, "#202020");
    cairo_paint(context);
    for (const Cell& cell : cells) drawCell(context, cell, options.colour);
  });
}

} // namespace dravel::cook
