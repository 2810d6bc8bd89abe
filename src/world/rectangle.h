// The upright box that blocks, gates and actors collide by. Edges always count as inside.
#pragma once

#include "engine/geometry.h"

namespace dravel {

// A horizontal slice of a box, as shares of its height above its bottom. It may reach beyond the box.
struct Band {
  double bottom = 0;
  double top = 1;
};

struct Rectangle : Box {
  constexpr double left() const { return x; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y; }
  constexpr double top() const { return y + height; }
  constexpr Point centre() const { return {x + width * 0.5, y + height * 0.5}; }

  constexpr bool containsPoint(Point point, Band band = {}) const {
    return point.x >= x && point.x <= right() && point.y >= y + height * band.bottom &&
           point.y <= y + height * band.top;
  }
};

constexpr Rectangle makeRectangle(double x, double y, double width, double height) {
  return {{x, y, width, height}};
}

constexpr bool doRectanglesOverlap(const Rectangle& a, const Rectangle& b) {
  return a.right() >= b.x && a.x <= b.right() && a.top() >= b.y && a.y <= b.top();
}

} // namespace dravel
