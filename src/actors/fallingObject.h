// A column of boxes that fall for ever and kill whom they touch, Skyrend apart. Level files reserve danger
// code 3 for it, but no room builds one. Lengths are design units.
#pragma once

#include "frame/graphics.h"
#include "world/body.h"
#include "world/rectangle.h"

#include <deque>

namespace dravel {

class FallingObject {
public:
  FallingObject(const Graphics& graphics, double xStartPos, Size box, double fallingSpeed, int numberObjects);

  void update(Body& hero, const Rectangle& heroBox);
  const std::deque<RectangleNode>& nodeTable() const { return nodeTable_; }

private:
  double textureScalar_;
  double startPositionY_;
  double fallingSpeed_;
  std::deque<RectangleNode> nodeTable_;
};

} // namespace dravel
