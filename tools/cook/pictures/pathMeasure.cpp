/*
 * Turns SVG path data into a polyline of samples, each with its distance from the start of the
 * path. The constructor parses the commands with one cursor, while lineTo and curveTo append
 * samples. length() and pointAt() then read the list, which is never empty because a path must
 * begin with a move.
 */
#include "pictures/pathMeasure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace dravel::cook {

PathMeasure::PathMeasure(const std::string& pathData, const Place& place) {
  const char* cursor = pathData.c_str();
  const auto more = [&] { return *(cursor += std::strspn(cursor, ", \t\r\n")) != '\0'; };
  const auto fail = [&] { throw SourceError(place, fmt::format("cannot measure the path '{}'", pathData)); };
  const auto number = [&] {
    more();
    char* end = nullptr;
    const double value = std::strtod(cursor, &end);
    if (end == cursor) fail();
    cursor = end;
    return value;
  };

  if (!more() || std::tolower(*cursor) != 'm') fail();
  Point pen, start, handle; // the handle is the last control point, which S and T mirror
  for (char command = 0; more();) {
    // Numbers without a new letter repeat the last command.
    if (std::isalpha(*cursor)) command = *cursor++;
    const Point origin = std::islower(command) ? pen : Point();
    const auto point = [&] { return origin + Point{number(), number()}; };
    std::vector<Point> controls;
    switch (std::tolower(command)) {
    case 'm':
      start = point();
      samples_.push_back({start, samples_.empty() ? 0 : length()});
      // More pairs after a move are lines: M 0 0 10 0 draws a line to 10 0.
      command = command == 'm' ? 'l' : 'L';
      break;
    case 'z':
      lineTo(start);
      // Numbers straight after a close belong to no command and end in the default case.
      command = 0;
      break;
    case 'l': lineTo(point()); break;
    case 'h': lineTo({origin.real() + number(), pen.imag()}); break;
    case 'v': lineTo({pen.real(), origin.imag() + number()}); break;
    case 'q': controls = {pen, point(), point()}; break;
    case 't': controls = {pen, 2.0 * pen - handle, point()}; break;
    case 'c': controls = {pen, point(), point(), point()}; break;
    case 's': controls = {pen, 2.0 * pen - handle, point(), point()}; break;
    default: fail();
    }
    if (!controls.empty()) curveTo(controls);
    pen = samples_.back().point;
    // After a straight line the mirrored handle coincides with the pen.
    handle = controls.empty() ? pen : controls[controls.size() - 2];
  }
}

Point PathMeasure::pointAt(double share) const {
  const double distance = std::clamp(share, 0.0, 1.0) * length();
  const auto to = std::ranges::lower_bound(samples_, distance, {}, &Sample::distance);
  if (to == samples_.begin()) return to->point;
  // This sample lies strictly before the distance, so the division below is not by zero. A
  // distance of 5 between samples at 4 and 8 gives a quarter of the way.
  const Sample& from = to[-1];
  return from.point +
         (to->point - from.point) * ((distance - from.distance) / (to->distance - from.distance));
}

void PathMeasure::lineTo(Point end) {
  samples_.push_back({end, length() + std::abs(end - samples_.back().point)});
}

void PathMeasure::curveTo(const std::vector<Point>& controls) {
  constexpr int steps = 32;
  for (int step = 1; step <= steps; ++step) {
    const double t = double(step) / steps;
    std::vector<Point> points = controls;
    // Blends neighbouring points until one is left: 0, 10, 10 at t 0.5 become 5, 10 and then 7.5.
    for (; points.size() > 1; points.pop_back())
      for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] += (points[i + 1] - points[i]) * t;
    lineTo(points[0]);
  }
}

} // namespace dravel::cook
