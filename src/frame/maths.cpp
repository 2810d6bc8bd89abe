/*
 * Finds where two line pieces cross by solving them as endless lines and then checking the
 * crossing against the bounds of each piece.
 */
#include "frame/maths.h"

#include <algorithm>

namespace dravel::maths {

double safeArcTan(double top, double bottom) {
  if (bottom != 0) return std::atan(top / bottom);
  return top > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
}

double getVectorYSlope(Point vector) {
  constexpr double upright = 9999999999;
  if (vector.x != 0) return vector.y / vector.x;
  return vector.y == 0 ? 0 : upright;
}

bool checkPointInLineBounds(Point point, Point a, Point b) {
  // Rounding towards the range lets a point lie just under one pixel outside: for 10 to 20, both
  // 9.2 and 20.9 pass but 9 does not. This tests the box around the piece, not whether the point
  // is on it.
  return std::ceil(point.x) >= std::min(a.x, b.x) && std::floor(point.x) <= std::max(a.x, b.x) &&
         std::ceil(point.y) >= std::min(a.y, b.y) && std::floor(point.y) <= std::max(a.y, b.y);
}

std::optional<Point> getTwoLinesIntersectionPoint(Point start1, Point end1, Point start2, Point end2) {
  // Each line as k * x + y = c.
  const double k1 = -getVectorYSlope(end1 - start1);
  const double k2 = -getVectorYSlope(end2 - start2);
  const double c1 = k1 * start1.x + start1.y;
  const double c2 = k2 * start2.x + start2.y;
  const double delta = k1 - k2;
  if (std::abs(delta) <= 0.01) return std::nullopt;

  // For (0,0)-(10,10) and (0,10)-(10,0), k is -1 and 1, c is 0 and 10 and delta is -2, which gives
  // (5, 5).
  const Point crossing{(c1 - c2) / delta, (k1 * c2 - k2 * c1) / delta};
  if (checkPointInLineBounds(crossing, start1, end1) && checkPointInLineBounds(crossing, start2, end2))
    return crossing;
  return std::nullopt;
}

} // namespace dravel::maths
