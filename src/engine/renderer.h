// What the engine needs of a graphics device. Here, as in image files, the origin is top-left.
#pragma once

#include "engine/geometry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace dravel {

// Pixels that live on the device.
class Image {
public:
  virtual ~Image() = default;
  virtual Size size() const = 0;
  // Tells this image from every other, even from one made later at the same address.
  std::uint64_t serial() const { return serial_; }

private:
  inline static std::uint64_t made_ = 0;
  std::uint64_t serial_ = ++made_;
};

enum class Sampling { smooth, nearest };
enum class Blend { normal, additive };

struct Quad {
  std::array<Point, 4> corners; // in order round the edge
  std::array<Point, 4> texels;  // the image pixel at each corner
  Color color;
  Blend blend = Blend::normal;

  friend bool operator==(const Quad&, const Quad&) = default;
};

// One quad as the stage hands it to the device.
struct DrawCall {
  const Image* image = nullptr;
  std::uint64_t serial = 0; // of the image
  Quad quad;

  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class Renderer {
public:
  virtual ~Renderer() = default;

  // Null when the file is not a whole picture.
  virtual std::unique_ptr<Image> loadImage(const std::filesystem::path& file, Sampling sampling) = 0;

  // Without an image the quad is filled with its colour.
  virtual void draw(const Image* image, const Quad& quad) = 0;

  // Whatever `paint` draws goes onto a new black image, not the display. Null when the device cannot.
  virtual std::unique_ptr<Image> renderToImage(Size size, const std::function<void()>& paint) = 0;

  // So that the stage may keep what holds still as one picture: how many of the device's pixels, where
  // drawing goes now, make one of the display's, or 0 when the device keeps no such pictures.
  virtual double pixelsPerDisplayPixel(Size /*display*/) const { return 0; }
  // Whatever `paint` draws on the display goes onto a new black image, at that many pixels to one of the
  // display's. Drawn back over the whole display, it lands pixel for pixel. Null when the device cannot.
  virtual std::unique_ptr<Image> renderDisplay(Size /*display*/, double /*pixelsPerPixel*/,
                                               const std::function<void()>& /*paint*/) {
    return nullptr;
  }

  // The content of a PNG file for an image made by `renderToImage`; empty on failure.
  virtual std::string encodePng(const Image& image) = 0;
};

} // namespace dravel
