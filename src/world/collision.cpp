/*
 * Files lines by the grid cells they pass through, and tests a moving hero against those in the
 * cells near his path. A new line is built, listed in its cells and then linked at both ends to
 * the lines that meet it there. Each test has `listNear` refill the two shared lists first. The
 * grid holds bare pointers into `segments_`, a deque, which does not move its elements as it
 * grows.
 */
#include "world/collision.h"

#include <algorithm>

namespace dravel {
namespace {

// Going through 32 unsigned bits keeps a negative row from spreading its sign over the column's
// half: column 1, row -1 becomes 0x00000001FFFFFFFF.
std::uint64_t keyOf(int column, int row) {
  return std::uint64_t{static_cast<std::uint32_t>(column)} << 32 | static_cast<std::uint32_t>(row);
}

// Corners on both sides of the line mean that it cuts the box. That treats the line as endless, so
// it holds only for boxes in the range of cells between the two ends, which is all that
// `cellsAlong` asks about.
bool lineIntersectRec(Point from, Point to, Point normal, const Rectangle& box) {
  if (box.containsPoint(from) || box.containsPoint(to)) return true;
  const Point corners[] = {
      {box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
  const auto inFront =
      std::ranges::count_if(corners, [&](Point corner) { return dot(corner - from, normal) > 0; });
  return inFront != 0 && inFront != std::ssize(corners);
}

struct Crossing {
  const Segment* segment;
  Point point;
};

// Each crossing shortens the path, so the last one found is the nearest to where the move began.
std::optional<Crossing> nearestCrossing(const std::vector<const Segment*>& segments, Point pos,
                                        Point oldPos) {
  std::optional<Crossing> nearest;
  for (const Segment* segment : segments)
    if (const auto point = segment->intersect(nearest ? nearest->point : pos, oldPos))
      nearest = {segment, *point};
  return nearest;
}

} // namespace

void Collision::reset() {
  grid_.clear();
  segments_.clear();
}

// Rounds down and not towards zero, so that the cells at an axis are no wider than the rest: in
// cells of 8 pixels, x = -3 is column -1, not 0.
Collision::GridCell Collision::getCell(Point point) const {
  return {static_cast<int>(std::floor(point.x / cellSize_)),
          static_cast<int>(std::floor(point.y / cellSize_))};
}

std::span<Segment* const> Collision::segmentsIn(GridCell cell) const {
  const auto found = grid_.find(keyOf(cell.column, cell.row));
  if (found == grid_.end()) return {};
  return found->second;
}

// Those of the rock that a tile's top runs on under as well.
std::vector<Collision::GridCell> Collision::cellsAlong(const Segment& segment) const {
  const Point first = segment.start - segment.unit * segment.underRockBeforeStart;
  const Point last = segment.endPoint + segment.unit * segment.underRockAfterEnd;
  const GridCell from = getCell(first);
  const GridCell to = getCell(last);
  std::vector<GridCell> cells;
  for (int column = from.column; column <= to.column; ++column)
    for (int row = std::min(from.row, to.row); row <= std::max(from.row, to.row); ++row)
      if (lineIntersectRec(first, last, segment.normal,
                           makeRectangle(column * cellSize_, row * cellSize_, cellSize_, cellSize_)))
        cells.push_back({column, row});
  return cells;
}

// False if a line with the same ends, to within a design unit, is already in one of its cells.
// `enrol` then makes no links, but the reference it returns stays good until `reset`.
bool Collision::addSeg(Segment& segment) {
  const auto isDuplicate = [&](const Segment* other) {
    return areSegmentsTheSame(segment, *other, textureScalar_);
  };
  for (const auto [column, row] : cellsAlong(segment)) {
    auto& listed = grid_[keyOf(column, row)];
    if (std::ranges::any_of(listed, isDuplicate)) return false;
    listed.push_back(&segment);
  }
  return true;
}

void Collision::linkAt(Point joint, Segment& segment) {
  for (Segment* other : segmentsIn(getCell(joint))) {
    if (!equals(other->start, joint, textureScalar_) && !equals(other->endPoint, joint, textureScalar_))
      continue;
    // Offered both ways, since each line judges for itself which way on is best. The new line
    // meets itself in this list too, and `addNeighbour` turns that down.
    other->addNeighbour(segment, textureScalar_);
    segment.addNeighbour(*other, textureScalar_);
  }
}

Segment& Collision::makeSegment(Point first, Point second) {
  return enrol(segments_.emplace_back(first, second), first, second);
}

Segment& Collision::makeBlockTop(Point left, Point right, int column, double underRockLeft,
                                 double underRockRight) {
  // With the tile's upper edge at y = 100, column 3 runs from 99 up to 101 and column 4 from 101
  // down to 99.
  const Point tilt{0, maths::isEven(column) ? -1.0 : 1.0};
  Segment& top = segments_.emplace_back(left - tilt, right + tilt);
  // Set before `enrol`, because the cells that list the line take in its stretch under the rock.
  top.underRockBeforeStart = underRockLeft;
  top.underRockAfterEnd = underRockRight;
  return enrol(top, left - tilt, right + tilt);
}

Segment& Collision::enrol(Segment& segment, Point first, Point second) {
  if (addSeg(segment)) {
    linkAt(first, segment);
    linkAt(second, segment);
  }
  return segment;
}

void Collision::destroy(Segment& segment) {
  if (segment.left) segment.left->right = nullptr;
  if (segment.right) segment.right->left = nullptr;
  segment.left = segment.right = nullptr;

  // Links need not be mutual, but two linked segments always share the cell of their joint.
  for (const auto [column, row] : cellsAlong(segment)) {
    auto& listed = grid_[keyOf(column, row)];
    std::erase(listed, &segment);
    for (Segment* other : listed) {
      if (other->left == &segment) other->left = nullptr;
      if (other->right == &segment) other->right = nullptr;
    }
  }
}

Point Collision::getPoint(Point touch) const {
  Point snapped = touch;
  for (const Segment* segment : segmentsIn(getCell(touch)))
    for (const Point end : {segment->start, segment->endPoint})
      if (maths::distanceSquared(touch, end) < textureScalar_ * textureScalar_) snapped = end;
  return snapped;
}

void Collision::testCrossings(Body& hero) {
  const double chest = 0.75 * hero.getHeight();
  const double chestY = hero.pos.y + chest;
  const double oldChestY = hero.oldPos.y + chest;
  listNear(hero, std::max(chestY, oldChestY));

  if (const auto crossing = nearestCrossing(feetList_, hero.pos, hero.oldPos))
    hero.joinSegment(*crossing->segment, crossing->point);
  // The heights are those from before a landing, but the x values are those after it.
  if (nearestCrossing(wallList_, {hero.pos.x, chestY}, {hero.oldPos.x, oldChestY})) hero.changeDirection();
}

void Collision::testFeetInRock(Body& hero) {
  // The height asked for is that of the feet, so no row lies above theirs and `wallList_` stays
  // empty.
  listNear(hero, std::max(hero.pos.y, hero.oldPos.y));
  for (const Segment* segment : feetList_) {
    if (const auto end = segment->endPassedUnderRock(hero.pos, hero.oldPos))
      return hero.joinSegment(*segment, *end);
  }
}

void Collision::listNear(const Body& hero, double topY) {
  const GridCell now = getCell(hero.pos);
  const GridCell before = getCell(hero.oldPos);
  // y grows upwards, so the larger row is the higher one.
  const int feetTop = std::max(now.row, before.row);
  const int bodyTop = getCell({0, topY}).row;

  feetList_.clear();
  wallList_.clear();
  for (int column = std::min(now.column, before.column); column <= std::max(now.column, before.column);
       ++column) {
    for (int row = std::min(now.row, before.row); row <= bodyTop; ++row) {
      for (const Segment* segment : segmentsIn({column, row})) {
        // Lines that he is already on or beside are left out, so that he does not land on them
        // afresh. A line through several of these cells is listed several times, which does no
        // harm, as a repeat finds no nearer crossing.
        if (row <= feetTop && std::ranges::count(hero.localSegs, segment) == 0) feetList_.push_back(segment);
        if (row > feetTop && !segment->platform) wallList_.push_back(segment);
      }
    }
  }
}

} // namespace dravel
