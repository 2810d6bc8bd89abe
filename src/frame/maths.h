// The arithmetic that lines, blocks and the hero share. Its odd corners (the stand-in for an infinite slope,
// the one-pixel tolerance) are part of how the game feels: levels are tuned to them.
#pragma once

#include "engine/geometry.h"

#include <optional>

namespace dravel::maths {

// Zero counts as positive.
constexpr int sign(double value) { return value >= 0 ? 1 : -1; }
// Halves go up.
inline double round(double value) { return std::floor(value + 0.5); }
constexpr double radiansToDegrees(double radians) { return radians / std::numbers::pi * 180; }
constexpr bool isEven(int number) { return number % 2 == 0; }

constexpr double distanceSquared(Point a, Point b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
inline double distance(Point a, Point b) { return std::sqrt(distanceSquared(a, b)); }
constexpr Point getPointAlongLine(double share, Point a, Point b) { return a + (b - a) * share; }

// Closed ranges: touching counts.
constexpr bool hasValueOverlap(double low1, double high1, double low2, double high2) {
  return low1 <= high2 && low2 <= high1;
}

double safeArcTan(double top, double bottom);
double getVectorYSlope(Point vector);
bool checkPointInLineBounds(Point point, Point a, Point b);

// Where two line pieces cross. Slopes within 0.01 of each other count as parallel.
std::optional<Point> getTwoLinesIntersectionPoint(Point start1, Point end1, Point start2, Point end2);

} // namespace dravel::maths
