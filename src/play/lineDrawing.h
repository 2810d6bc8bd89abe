// The player's one control: the first finger draws. This turns its touches into strokes, and gives the
// strokes their glow, their sparks and their sound.
#pragma once

#include "actors/levelContext.h"
#include "play/pools.h"
#include "world/strokes.h"

namespace dravel {

class LineDrawing : StrokeListener {
public:
  // Touches are ignored while `mayDraw` says no.
  LineDrawing(const LevelContext& level, const EffectArt& art, Collision& collision,
              std::function<bool()> mayDraw);

  void makeStoredSegment() { strokes_.makeStoredSegment(); }
  void placeEndCap() { strokes_.placeEndCap(); }
  // For a pause. A stroke that is under way goes on afterwards.
  void stopDrawingSoundAndParticles();
  void deleteSegmentsAndResetCollision();

  // Pieces drawn in this visit of the room.
  int numSegment() const { return numSegment_; }
  // The first finger, now down or last lifted, has moved far enough to draw. Then it is drawing, and the
  // buttons it began on leave it alone.
  bool fingerHasDrawn() const { return fingerHasDrawn_; }

private:
  void touchAreaTouched(const Touch& touch);
  void startDraw(Point point);
  void continueDraw(Point point);
  void endDraw();

  void pieceDrawn(const DrawnPiece& piece, bool startsStroke) override;
  void strokeEnded(const DrawnPiece& lastPiece) override;
  void addCap(Point tip, Point towards);

  const LevelContext& level_;
  Collision& collision_;
  std::function<bool()> mayDraw_;
  Strokes strokes_;
  SpritePool segmentMiddleSprites_;
  SpritePool segmentEndSprites_;
  double spriteScale_;
  std::unique_ptr<ParticleEmitter> drawParticles_;
  LoopedEffect drawLoop_;
  RectangleNode touchArea_;
  Rectangle drawArea_;
  int numSegment_ = 0;
  bool drawingLine_ = false;
  bool fingerHasDrawn_ = false;
};

} // namespace dravel
