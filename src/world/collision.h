// Every line of the room being played, filed in a fine grid so that a frame looks only at those near the
// hero.
#pragma once

#include "world/body.h"
#include "world/rectangle.h"

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

namespace dravel {

class Collision {
public:
  explicit Collision(double textureScalar) : textureScalar_(textureScalar), cellSize_(4 * textureScalar) {}

  // Ends every segment. References to them must not be used afterwards.
  void reset();

  // Links the new segment with those that share its ends, unless it repeats one that is there.
  Segment& makeSegment(Point first, Point second);
  // The walkable top of a tile. Neighbouring columns tilt by a pixel in opposite ways, so that their ends
  // meet. It runs on under the rock of a wall that rises from either end.
  Segment& makeBlockTop(Point left, Point right, int column, double underRockLeft = 0,
                        double underRockRight = 0);
  // Takes it out of every lookup and every walk.
  void destroy(Segment& segment);

  // Snaps a finger to the end of a line less than one design unit away.
  Point getPoint(Point touch) const;

  // Lands the hero on what his feet passed through in this frame, and turns him at a wall that met his chest.
  void testCrossings(Body& hero);
  // After the blocks have had their say: lands him on a tile's top if his feet have gone on down through its
  // height in the rock of the wall beside it.
  void testFeetInRock(Body& hero);

private:
  struct GridCell {
    int column;
    int row;
  };

  GridCell getCell(Point point) const;
  std::span<Segment* const> segmentsIn(GridCell cell) const;
  std::vector<GridCell> cellsAlong(const Segment& segment) const;
  Segment& enrol(Segment& segment, Point first, Point second);
  bool addSeg(Segment& segment);
  // The lines in the cells that his feet passed, and the walls above those cells up to that height.
  void listNear(const Body& hero, double topY);
  void linkAt(Point joint, Segment& segment);

  double textureScalar_;
  double cellSize_;
  std::deque<Segment> segments_;
  std::unordered_map<std::uint64_t, std::vector<Segment*>> grid_;
  std::vector<const Segment*> feetList_; // these two are kept only to spare the allocator
  std::vector<const Segment*> wallList_;
};

} // namespace dravel
