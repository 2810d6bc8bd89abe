/*
 * Turns a list of frames into one picture and an XML description of where each frame lies. Frames
 * are cropped, given colour under their clear edges and compared, so that equal ones share a
 * place. The distinct pieces are then packed at many widths, and the cheapest layout is painted.
 * Pieces, boxes and frames are tied together by index alone, so their orders must not change on
 * the way.
 */
#include "common/atlas.h"

#include "common/files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <sstream>

namespace dravel::cook {
namespace {

constexpr int maxSide = 4096;
constexpr int extrusion = 1; // on each side, so neighbours lie two pixels apart

// A width of 0 means that no layout has been found yet. At equal area the squarer one wins: 64x64
// costs 4096, and 128x32 costs 4096 + 96 * 96 / 32 = 4384.
struct Layout {
  std::vector<stbrp_rect> boxes;
  int width = 0, height = 0;

  // Area, with a slight preference for squares.
  long cost() const { return long(width) * height + long(width - height) * (width - height) / 32; }
};

// Leaves one transparent pixel round the picture, so that its edge stays smooth when it is turned or
// enlarged.
PixelRect trimmedRect(const Image& image) {
  // A frame with nothing visible has empty bounds at 0, 0 and still keeps one pixel, so no piece
  // is empty.
  const PixelRect visible = image.visibleBounds();
  const int left = std::max(visible.x - 1, 0), top = std::max(visible.y - 1, 0);
  return {left, top, std::min(visible.x + visible.width + 1, image.width()) - left,
          std::min(visible.y + visible.height + 1, image.height()) - top};
}

Layout tightestLayout(const std::vector<Image>& pieces) {
  std::vector<stbrp_rect> boxes;
  int widest = 1;
  for (const Image& piece : pieces) {
    boxes.push_back({.w = piece.width() + 2 * extrusion, .h = piece.height() + 2 * extrusion});
    widest = std::max(widest, boxes.back().w);
  }

  Layout best;
  std::vector<stbrp_node> nodes(maxSide);
  // Each try is about a sixty-fourth narrower than the last: 4096, 4031, 3968. If a piece is wider
  // than the limit the loop never runs, and the error below is thrown.
  for (int limit = maxSide; limit >= widest; limit -= 1 + limit / 64) {
    stbrp_context context;
    stbrp_init_target(&context, limit, maxSide, nodes.data(), maxSide);
    // The packer writes positions into `boxes` and leaves them in their given order, so box i
    // still belongs to piece i.
    if (!stbrp_pack_rects(&context, boxes.data(), int(boxes.size()))) continue;
    // Starting at 1x1 gives an empty list of frames a picture too.
    Layout layout{boxes, 1, 1};
    for (const stbrp_rect& box : boxes) {
      layout.width = std::max(layout.width, box.x + box.w);
      layout.height = std::max(layout.height, box.y + box.h);
    }
    if (best.width == 0 || layout.cost() < best.cost()) best = std::move(layout);
  }
  if (best.width == 0)
    throw std::runtime_error(fmt::format("the frames do not fit {0} x {0} pixels", maxSide));
  return best;
}

} // namespace

std::filesystem::path scaleFolder(const std::filesystem::path& dataFolder, int scale) {
  return dataFolder / "graphics" / fmt::format("@{}x", scale);
}

Atlas packAtlas(const std::vector<Frame>& frames) {
  Atlas atlas;
  std::vector<Image> pieces;
  std::vector<std::size_t> pieceOfFrame;
  for (const auto& [name, image, trim] : frames) {
    const PixelRect kept = trim ? trimmedRect(image) : PixelRect{0, 0, image.width(), image.height()};
    Image piece = image.cropped(kept);
    // Done before the comparison, because it also replaces colours hidden under clear pixels.
    // Frames that differ only in those then count as equal.
    piece.bleed();
    pieceOfFrame.push_back(std::ranges::find(pieces, piece) - pieces.begin());
    // An index equal to the size means that no equal piece was found, and it is the index this
    // push will give.
    if (pieceOfFrame.back() == pieces.size()) pieces.push_back(std::move(piece));
    atlas.sprites.push_back({name, kept, {kept.x, kept.y, image.width(), image.height()}});
  }

  const Layout layout = tightestLayout(pieces);
  atlas.image = Image(layout.width, layout.height);
  // Until now `rect` held the place within the frame. Its position becomes the one in the atlas,
  // past the padding, while its size stays. `canvas` keeps the old offset.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    PixelRect& rect = atlas.sprites[i].rect;
    rect.x = layout.boxes[pieceOfFrame[i]].x + extrusion;
    rect.y = layout.boxes[pieceOfFrame[i]].y + extrusion;
    atlas.image.paste(pieces[pieceOfFrame[i]], rect.x, rect.y, extrusion);
  }
  return atlas;
}

void Atlas::write(const std::filesystem::path& folder, const std::string& name) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("TextureAtlas");
  root.append_attribute("imagePath") = (name + ".png").c_str();
  root.append_attribute("width") = image.width();
  root.append_attribute("height") = image.height();
  for (const auto& [frameName, rect, canvas] : sprites) {
    pugi::xml_node node = root.append_child("sprite");
    node.append_attribute("n") = frameName.c_str();
    const std::pair<const char*, int> numbers[] = {
        {"x", rect.x},    {"y", rect.y},    {"w", rect.width},    {"h", rect.height},
        {"oX", canvas.x}, {"oY", canvas.y}, {"oW", canvas.width}, {"oH", canvas.height}};
    for (const auto& [key, value] : numbers) node.append_attribute(key) = value;
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default | pugi::format_no_declaration);
  writeFile(folder / (name + ".xml"), text.str());
  image.writePng(folder / (name + ".png"));
}

} // namespace dravel::cook
