// One straight piece of line: part of a stroke, or the invisible top of a tile. A flat enough one is a
// platform, which carries the hero and is solid from above only. A steeper one is a wall, which turns him
// from either side.
#pragma once

#include "world/pointX.h"

namespace dravel {

struct SegmentEnds {
  Point start; // the left end
  Point endPoint;
};

bool areSegmentsTheSame(const SegmentEnds& a, const SegmentEnds& b, double textureScalar);

struct Segment : SegmentEnds {
  Segment(Point first, Point second);

  double length;
  Point unit;   // from `start` to `endPoint`
  Point normal; // towards the upper side
  double angle; // in degrees, from `endPoint` back to `start`; -180 when level
  bool platform;
  double speed; // how much the slope hurries a hero who faces right

  // A tile's top that ends at the foot of a wall runs on this far under the wall's rock, for feet that have
  // strayed into it: they cannot pass down there, and they land on the end of the top.
  double underRockBeforeStart = 0;
  double underRockAfterEnd = 0;

  // Where the walk goes on beyond each end.
  Segment* left = nullptr;
  Segment* right = nullptr;

  // Offers a segment that shares an end as the way on from that end. The best offer so far is kept.
  void addNeighbour(Segment& other, double textureScalar);
  // Where a move from `oldPos` to `pos` passes through.
  std::optional<Point> intersect(Point pos, Point oldPos) const;
  // The end under whose rock a move from `oldPos` to `pos` passes down through the line's height.
  std::optional<Point> endPassedUnderRock(Point pos, Point oldPos) const;

private:
  bool leavesOverItsSpan(Point from, Point movement) const;
  void offerRight(Segment& other, double textureScalar);
  void offerLeft(Segment& other, double textureScalar);
};

} // namespace dravel
