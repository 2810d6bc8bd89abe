// The pen that a node draws itself with. It takes coordinates inside the node's own box, bottom-left first,
// and knows where that box lies on the display and how it is tinted.
#pragma once

#include "engine/atlas.h"

#include <vector>

namespace dravel {

class Painter {
public:
  // What it draws is put at the end of `calls`.
  Painter(std::vector<DrawCall>& calls, const Transform& toDevice, Color tint, double alpha);

  void fill(const Box& box) const;
  // `corner` is where the bottom-left of the frame's canvas goes.
  void drawFrame(Texture& texture, const Frame& frame, Point corner = {}) const;
  // The whole texture, adding its light to what is behind it.
  void drawGlow(Texture& texture, const Box& box, Color color) const;

private:
  Quad quadFor(const Box& box, Color color) const;

  void draw(const Image* image, const Quad& quad) const;

  std::vector<DrawCall>& calls_;
  Transform toDevice_;
  Color tint_;
  double alpha_;
};

} // namespace dravel
