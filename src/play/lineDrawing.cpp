#include "play/lineDrawing.h"

namespace dravel {
namespace {

constexpr int MAX_SEGMENTS = 150;
constexpr int MAX_END_SEGMENTS = 40;
// Drawing stops this many pieces short of the pool's end.
constexpr int spareSegments = 2;
// A finger that flies off the display still makes one last piece, but not one of absurd length.
constexpr double farthestReach = 4096;

Rectangle drawAreaOf(const RoomGrid& grid) {
  const double width = (numCols - 0.5) * grid.tileSize;
  const double height = (numRows - 0.25) * grid.tileSize;
  return makeRectangle(grid.centre.x - width / 2, grid.centre.y - height / 2, width, height);
}

ParticleSettings trail(double scale) {
  return {.capacity = 130,
          .emissionRate = 100,
          .speed = {80 * scale, 40 * scale},
          .startSize = {15 * scale},
          .endSize = 15 * scale};
}

} // namespace

LineDrawing::LineDrawing(const LevelContext& level, const EffectArt& art, Collision& collision,
                         std::function<bool()> mayDraw)
    : level_(level), collision_(collision), mayDraw_(std::move(mayDraw)),
      strokes_(collision, *this, level.textureScalar),
      segmentMiddleSprites_(level.services.stage, art.lineMiddle, MAX_SEGMENTS, zOrderDrawnLines),
      segmentEndSprites_(level.services.stage, art.lineEndLeft, MAX_END_SEGMENTS, zOrderDrawnLines),
      spriteScale_(level.textureScalar == 1 ? 1 : 2), // the sharper art is drawn at half size
      drawParticles_(level.services.graphics.createSparks(trail(level.textureScalar))),
      drawLoop_(level.services.audio, sounds::sfxGameDrawLoop),
      touchArea_(level.services.stage, level.services.stage.bounds(), {}, zOrderLoadingScreen),
      drawArea_(drawAreaOf(level.grid)) {
  touchArea_.isVisible = false;
  touchArea_.isTouchable = true;
  touchArea_.onTouch = [this](const Touch& touch) { touchAreaTouched(touch); };
}

void LineDrawing::touchAreaTouched(const Touch& touch) {
  if (touch.finger > 1) return;
  if (touch.phase == Touch::Phase::began) fingerHasDrawn_ = false;
  if (!mayDraw_()) return;
  const bool inside = drawArea_.containsPoint(touch.position);
  const bool hasInk = numSegment_ < MAX_SEGMENTS - spareSegments;

  if (touch.phase == Touch::Phase::ended) {
    // Even if a room change has closed the stroke, its sound and sparks must not outlast the finger.
    if (drawingLine_) endDraw();
    stopDrawingSoundAndParticles();
  } else if (touch.phase == Touch::Phase::moved && drawingLine_) {
    if (hasInk) continueDraw(touch.position);
    if (!hasInk || !inside) endDraw();
  } else if (inside && hasInk) {
    startDraw(touch.position);
  }
}

void LineDrawing::startDraw(Point point) {
  drawingLine_ = true;
  drawParticles_->reset();
  drawParticles_->source = point;
  strokes_.drawStart(point);
  level_.playSound(sounds::sfxGameDrawStart);
}

void LineDrawing::continueDraw(Point point) {
  const Point offset = point - level_.grid.centre;
  const double excess =
      std::max(std::abs(offset.x), std::abs(offset.y)) / (farthestReach * level_.textureScalar);
  if (excess > 1) point = level_.grid.centre + offset / excess;
  drawParticles_->source = point;
  // A piece already waiting is an earlier stroke's, perhaps one that a dead hero's room will never make.
  const bool wasWaiting = strokes_.hasPieceToMake();
  strokes_.drawMoved(point);
  fingerHasDrawn_ = fingerHasDrawn_ || (!wasWaiting && strokes_.hasPieceToMake());
  drawLoop_.start();
}

void LineDrawing::endDraw() {
  drawingLine_ = false;
  stopDrawingSoundAndParticles();
  strokes_.drawEnd();
  level_.playSound(sounds::sfxGameDrawStop);
}

void LineDrawing::stopDrawingSoundAndParticles() {
  drawLoop_.stop();
  drawParticles_->stop();
}

void LineDrawing::deleteSegmentsAndResetCollision() {
  segmentMiddleSprites_.takeAllBack();
  segmentEndSprites_.takeAllBack();
  numSegment_ = 0;
  drawingLine_ = false;
  strokes_.reset();
  collision_.reset();
}

void LineDrawing::pieceDrawn(const DrawnPiece& piece, bool startsStroke) {
  ++numSegment_;
  ++level_.services.profile.linesDrawnTotal;
  if (Sprite* middle = segmentMiddleSprites_.take(level_.topNode, (piece.from + piece.to) / 2)) {
    // Half a unit too long, to close the gaps at the joints.
    middle->scale = {maths::distance(piece.from, piece.to) / level_.textureScalar + 0.5, spriteScale_};
    middle->rotation = piece.lineAngle;
  }
  if (startsStroke) addCap(piece.from, piece.to);
}

void LineDrawing::strokeEnded(const DrawnPiece& lastPiece) { addCap(lastPiece.to, lastPiece.from); }

void LineDrawing::addCap(Point tip, Point towards) {
  Sprite* cap = segmentEndSprites_.take(level_.topNode, tip);
  if (!cap) return;
  cap->anchor.x = 1;
  cap->scale = {spriteScale_, spriteScale_};
  cap->rotation = -maths::radiansToDegrees(std::atan2(towards.y - tip.y, towards.x - tip.x));
}

} // namespace dravel
