/*
 * Turns boxes and picture frames into quads and appends them to the caller's list, back to front.
 * Corners and texels both run clockwise from the top left, which pairs them although y grows
 * upward in one and downward in the other.
 */
#include "engine/painter.h"

#include <algorithm>

namespace dravel {
namespace {

// Clockwise from the top-left corner, in image coordinates.
std::array<Point, 4> texelsOf(Point at, Size size) {
  return {at, at + Point{size.width, 0}, at + Point{size.width, size.height}, at + Point{0, size.height}};
}

} // namespace

// Halves round up, below zero too: 2.5 becomes 3 and -2.5 becomes -2.
Painter::Painter(std::vector<DrawCall>& calls, const Transform& toDevice, Color tint, double alpha)
    : calls_(calls), toDevice_(toDevice), tint_(tint), alpha_(std::clamp(alpha, 0.0, 1.0)) {
  // A picture shown at its own size is put on whole pixels, where filtering cannot blur it.
  if (std::abs(toDevice.xAxis.x) == 1 && std::abs(toDevice.yAxis.y) == 1)
    toDevice_.origin = {std::floor(toDevice.origin.x + 0.5), std::floor(toDevice.origin.y + 0.5)};
}

Quad Painter::quadFor(const Box& box, Color color) const {
  const double right = box.x + box.width;
  const double top = box.y + box.height;
  // The clamped share keeps this within a byte: 200 at 0.5 gives 100.
  color.alpha = static_cast<std::uint8_t>(std::lround(color.alpha * alpha_));
  return {.corners = {toDevice_.apply({box.x, top}), toDevice_.apply({right, top}),
                      toDevice_.apply({right, box.y}), toDevice_.apply({box.x, box.y})},
          .color = color};
}

void Painter::draw(const Image* image, const Quad& quad) const {
  calls_.push_back({image, image ? image->serial() : 0, quad});
}

void Painter::fill(const Box& box) const { draw(nullptr, quadFor(box, tint_)); }

void Painter::drawFrame(Texture& texture, const Frame& frame, Point corner) const {
  const Image* image = texture.image();
  // A call without an image is a plain fill, so a missing picture must stop here.
  if (!image) return;
  const auto [width, height] = frame.size;
  // The offset counts from the canvas's top: canvas 100, offset 10 and height 60 leave 30 below.
  const double bottom = frame.canvas.height - frame.offset.y - height;
  Quad quad = quadFor({corner.x + frame.offset.x, corner.y + bottom, width, height}, tint_);
  quad.texels = texelsOf(frame.source, frame.turned ? Size{height, width} : frame.size);
  // A turned frame is stored a quarter turn clockwise, so its top-left corner takes the source's
  // top-right texel.
  if (frame.turned) std::rotate(quad.texels.begin(), quad.texels.begin() + 1, quad.texels.end());
  draw(image, quad);
}

// Stretches the whole image over the box. The given colour replaces the tint, but the painter's
// alpha still applies.
void Painter::drawGlow(Texture& texture, const Box& box, Color color) const {
  const Image* image = texture.image();
  if (!image) return;
  Quad quad = quadFor(box, color);
  quad.texels = texelsOf({}, image->size());
  quad.blend = Blend::additive;
  draw(image, quad);
}

} // namespace dravel
