// What the line world does with points and vectors, beyond the arithmetic that every point has.
#pragma once

#include "frame/maths.h"

namespace dravel {

constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double getLength(Point vector) { return maths::distance(vector, {}); }
inline Point normalise(Point vector) { return vector / getLength(vector); }
// A quarter turn counter-clockwise.
constexpr Point rot90(Point vector) { return {-vector.y, vector.x}; }

// Points less than one design unit apart on both axes are the same place.
inline bool equals(Point a, Point b, double textureScalar) {
  return std::abs(a.x - b.x) < textureScalar && std::abs(a.y - b.y) < textureScalar;
}

} // namespace dravel
