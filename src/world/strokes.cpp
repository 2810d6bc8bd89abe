/*
 * Turns touch points into segments of the collision grid in two halves: the draw calls set a pin
 * and queue one chord, and makeStoredSegment and placeEndCap act on them later. Moves that come
 * while a chord waits are dropped, and each piece made puts the pin at its end, so the next one
 * joins on.
 */
#include "world/strokes.h"

namespace dravel {
namespace {

constexpr double minLineDistance = 20;
// A stroke is solid for this far before its visible start, which forgives a finger that lands a little late.
constexpr double leadIn = 8;

} // namespace

void Strokes::drawStart(Point point) {
  pin_ = collision_.getPoint(point);
  segmentStart_ = true;
}

void Strokes::drawMoved(Point point) {
  const Point snapped = collision_.getPoint(point);
  const double shortest = minLineDistance * textureScalar_;
  if (!pin_)
    pin_ = snapped;
  else if (!segmentToMake_ && maths::distanceSquared(*pin_, snapped) >= shortest * shortest)
    segmentToMake_ = {*pin_, snapped, segmentStart_ ? DrawKind::start : DrawKind::normal};
}

void Strokes::drawEnd() {
  if (!lastSegmentDrawn_) return;
  if (segmentToMake_) segmentToMake_->draw = DrawKind::end;
  endOfSegmentToDraw_ = true;
}

void Strokes::makeStoredSegment() {
  if (!segmentToMake_) return;
  const auto [from, to, kind] = *segmentToMake_;
  segmentToMake_.reset();

  // Start and end pieces reach back against their own direction: at scale 1, one from (100, 50) to
  // (130, 50) is solid from x = 92. The listener still gets the point without it.
  const Point solidFrom =
      kind == DrawKind::normal ? from : from - normalise(to - from) * (leadIn * textureScalar_);
  collision_.makeSegment(solidFrom, to);

  lastSegmentDrawn_ = {from, to, maths::radiansToDegrees(maths::safeArcTan(from.y - to.y, to.x - from.x))};
  listener_.pieceDrawn(*lastSegmentDrawn_, kind == DrawKind::start);
  segmentStart_ = false;
  pin_ = to;
}

void Strokes::placeEndCap() {
  if (!endOfSegmentToDraw_ || !lastSegmentDrawn_) return;
  listener_.strokeEnded(*lastSegmentDrawn_);
  endOfSegmentToDraw_ = false;
  pin_.reset();
}

void Strokes::reset() {
  pin_.reset();
  segmentToMake_.reset();
  lastSegmentDrawn_.reset();
  endOfSegmentToDraw_ = false;
}

} // namespace dravel
