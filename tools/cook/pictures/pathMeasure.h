// Distances along an SVG path, for strokes that draw themselves and parts that follow them.
#pragma once

#include "common/files.h"

#include <complex>
#include <vector>

namespace dravel::cook {

using Point = std::complex<double>;

class PathMeasure {
public:
  // Takes every path command but arcs.
  PathMeasure(const std::string& pathData, const Place& place);

  double length() const { return samples_.back().distance; }
  Point pointAt(double share) const;

private:
  struct Sample {
    Point point;
    double distance = 0;
  };

  void lineTo(Point end);
  void curveTo(const std::vector<Point>& controls);

  std::vector<Sample> samples_;
};

} // namespace dravel::cook
