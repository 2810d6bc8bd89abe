#include "world/segment.h"

namespace dravel {
namespace {

constexpr double steepestPlatform = 68; // degrees
// Nearer than this, in pixels, a point lies on a line rather than to one side of it.
constexpr double onTheLine = 0.01;

} // namespace

bool areSegmentsTheSame(const SegmentEnds& a, const SegmentEnds& b, double textureScalar) {
  return equals(a.start, b.start, textureScalar) && equals(a.endPoint, b.endPoint, textureScalar);
}

Segment::Segment(Point first, Point second)
    : SegmentEnds(first.x < second.x ? SegmentEnds{first, second} : SegmentEnds{second, first}),
      length(getLength(endPoint - start)), unit(normalise(endPoint - start)), normal(rot90(unit)),
      // A level line has a negative zero for normal.x, which is what makes its angle -180 rather than 180.
      angle(maths::radiansToDegrees(std::atan2(normal.x, -normal.y))),
      platform(std::abs(180 - std::abs(angle)) <= steepestPlatform),
      speed(-0.25 * maths::getVectorYSlope(endPoint - start)) {}

void Segment::addNeighbour(Segment& other, double textureScalar) {
  if (!platform || areSegmentsTheSame(*this, other, textureScalar)) return;
  if (equals(endPoint, other.start, textureScalar) || equals(endPoint, other.endPoint, textureScalar))
    offerRight(other, textureScalar);
  else
    offerLeft(other, textureScalar);
}

// The smallest key wins at the right end.
void Segment::offerRight(Segment& other, double textureScalar) {
  double key = other.angle;
  if (!equals(other.start, endPoint, textureScalar)) {
    if (other.platform) return; // it doubles back
    key += other.unit.y < 0 ? 180 : -180;
  }
  if (!other.platform && key > 0) return;
  if (!right || key < right->angle - (equals(right->endPoint, endPoint, textureScalar) ? 180 : 0))
    right = &other;
}

// The largest key wins at the left end.
void Segment::offerLeft(Segment& other, double textureScalar) {
  double key = other.angle;
  if (!equals(other.endPoint, start, textureScalar)) {
    if (other.platform) return;
    key -= 180 * maths::sign(other.unit.y);
  }
  if (!other.platform && key < 0) return;
  if (!left || key > left->angle + (equals(left->start, start, textureScalar) ? 180 : 0)) left = &other;
}

std::optional<Point> Segment::intersect(Point pos, Point oldPos) const {
  const Point movement = pos - oldPos;
  const double across = dot(movement, normal);
  if (platform && across > onTheLine) return std::nullopt;

  // Feet that rest on the line, as they do at every joint and every tile's edge, are on neither side of it.
  // The move that takes them off it crosses it where they rested, if it goes through the line and not past
  // one of its ends.
  const double before = dot(oldPos - start, normal);
  if (std::abs(before) <= onTheLine) {
    if (std::abs(across) > onTheLine && leavesOverItsSpan(oldPos, movement)) return oldPos;
    return std::nullopt;
  }
  const double after = dot(pos - start, normal);
  if (!(before > 0 && after < 0) && !(before < 0 && after > 0)) return std::nullopt;

  const Point crossing = maths::getPointAlongLine(std::abs(before) / std::abs(before - after), oldPos, pos);
  const double along = dot(crossing - start, unit);
  if (along > 0 && along <= length) return crossing;
  return std::nullopt;
}

// Feet that have strayed into the rock beyond an end and go on down through the height of that end there,
// give or take the pixel by which a tile's top is tilted, have gone through the ground.
std::optional<Point> Segment::endPassedUnderRock(Point pos, Point oldPos) const {
  const auto passesDown = [&](Point end) { return oldPos.y >= end.y - 1 && pos.y < end.y - 1; };
  const double along = dot(oldPos - start, unit);
  if (along <= 0 && along > -underRockBeforeStart && passesDown(start)) return start;
  if (along >= length && along < length + underRockAfterEnd && passesDown(endPoint)) return endPoint;
  return std::nullopt;
}

// Like a crossing, which counts at the right end and not at the left, so that a chain of lines is crossed
// once at a joint: from the right end only a move back over the line or straight across, from the left end
// only a move on over it.
bool Segment::leavesOverItsSpan(Point from, Point movement) const {
  const double along = dot(from - start, unit);
  const double heading = dot(movement, unit);
  if (std::abs(along) <= onTheLine) return heading > 0;
  if (std::abs(along - length) <= onTheLine) return heading <= 0;
  return along > 0 && along < length;
}

} // namespace dravel
