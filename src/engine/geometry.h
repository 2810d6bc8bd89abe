// Points, boxes, colours and transforms. Lengths are pixels, the origin is bottom-left and y grows upward.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace dravel {

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double n) { return {a.x * n, a.y * n}; }
  friend constexpr Point operator/(Point a, double n) { return {a.x / n, a.y / n}; }
};

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0};

constexpr double degreesToRadians(double degrees) { return degrees / 180 * std::numbers::pi; }

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  constexpr Point turn(Point p) const { return xAxis * p.x + yAxis * p.y; }
  constexpr Point apply(Point p) const { return origin + turn(p); }

  // Gives infinities for a transform that has been scaled to nothing, and those lie inside no box.
  constexpr Point undo(Point p) const {
    const Point d = p - origin;
    return Point{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} /
           (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
  }

  // First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
  }
};

} // namespace dravel
