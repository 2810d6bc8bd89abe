// Pixels in memory, with straight alpha and the top row first, and their way out to a PNG file.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace dravel::cook {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class Image {
public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  // What `draw` leaves on a transparent canvas.
  static Image paint(int width, int height, const std::function<void(cairo_t*)>& draw);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  bool operator==(const Image&) const = default;

  // The smallest rectangle round everything visible; of no size when nothing is.
  PixelRect visibleBounds() const;
  Image cropped(PixelRect rect) const;

  // Copies `source` in at x, y, and repeats its edge pixels `extrusion` times on every side.
  void paste(const Image& source, int x, int y, int extrusion = 0);

  // Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
  void bleed();

  void writePng(const std::filesystem::path& file) const;

private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

} // namespace dravel::cook
