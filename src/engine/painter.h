// The pen that a node draws itself with. It takes coordinates inside the node's own box, bottom-left first,
// and knows where that box lies on the display and how it is tinted.
#pragma once

#include "engine/atlas.h"

namespace dravel {

class Painter {
public:
  Painter(Renderer& renderer, const Transform& toDevice, Color tint, double alpha);

  void fill(const Box& box) const;
  // `corner` is where the bottom-left of the frame's canvas goes.
  void drawFrame(Texture& texture, const Frame& frame, Point corner = {}) const;
  // The whole texture, adding its light to what is behind it.
  void drawGlow(Texture& texture, const Box& box, Color color) const;

private:
  Quad quadFor(const Box& box, Color color) const;

  Renderer& renderer_;
  Transform toDevice_;
  Color tint_;
  double alpha_;
};

} // namespace dravel
