// Cuts the path of a finger into straight pieces. A touch only queues a piece; the next frame makes it, so
// the grid never changes while the hero is tested against it and at most one piece appears in a frame.
#pragma once

#include "world/collision.h"

namespace dravel {

// A piece as the player sees it, in the direction it was drawn.
struct DrawnPiece {
  Point from;
  Point to;
  double lineAngle; // degrees clockwise, from -90 to 90
};

class StrokeListener {
public:
  virtual void pieceDrawn(const DrawnPiece& piece, bool startsStroke) = 0;
  virtual void strokeEnded(const DrawnPiece& lastPiece) = 0;

protected:
  ~StrokeListener() = default;
};

class Strokes {
public:
  Strokes(Collision& collision, StrokeListener& listener, double textureScalar)
      : collision_(collision), listener_(listener), textureScalar_(textureScalar) {}

  // Points are pixels.
  void drawStart(Point point);
  void drawMoved(Point point);
  void drawEnd();
  // A move has gone far enough for a piece, which the next frame makes.
  bool hasPieceToMake() const { return segmentToMake_.has_value(); }

  void makeStoredSegment();
  void placeEndCap();
  // Goes with a reset of the grid.
  void reset();

private:
  enum class DrawKind { start, normal, end };
  struct Chord {
    Point startPoint;
    Point endPoint;
    DrawKind draw;
  };

  Collision& collision_;
  StrokeListener& listener_;
  double textureScalar_;
  std::optional<Point> pin_; // where the next piece starts
  std::optional<Chord> segmentToMake_;
  std::optional<DrawnPiece> lastSegmentDrawn_;
  bool segmentStart_ = false;
  bool endOfSegmentToDraw_ = false;
};

} // namespace dravel
