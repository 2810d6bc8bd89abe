// One frame, ready to render at any size: a drawing, posed, with every picture that it places copied in.
#pragma once

#include "common/image.h"
#include "pictures/library.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace dravel::cook {

// In design units.
struct Canvas {
  double x = 0, y = 0, width = 0, height = 0;
};

class SvgPicture {
public:
  SvgPicture(Library& library, const PictureName& name);

  const Canvas& canvas() const { return canvas_; }

  // Stretches the canvas over this many pixels from the origin.
  void draw(cairo_t* context, int width, int height) const;

  // Whether the two are posed alike, which takes no rendering to tell.
  bool operator==(const SvgPicture& other) const { return svg_ == other.svg_; }

private:
  std::filesystem::path file_;
  Canvas canvas_;
  std::string svg_;
  // Parsed when first drawn.
  mutable std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

} // namespace dravel::cook
