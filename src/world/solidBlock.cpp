/*
 * Builds one tile of a room and looks after its picture and its walkable line. Kind, boxes and
 * neighbours are settled once, in the constructor, from the room's codes; the picture and the line
 * come later and separately. `setActive` and `shatter` work without a sprite, but `flicker` needs
 * `createSprite` to have run.
 */
#include "world/solidBlock.h"

#include "frame/graphics.h"

namespace dravel {
namespace {

constexpr int animationThreshold = 3;

// Cells outside the room read as 0, so the room's edge never counts as a wall.
bool isWallFoot(const CodeLayer& platforms, Cell beside) {
  return isBlock(platforms[beside]) && blockKindOf(platforms[beside]) == BlockKind::plain &&
         isBlock(platforms[{beside.col, beside.row - 1}]);
}

} // namespace

Segment& createBlockTopSegment(Collision& collision, const RoomGrid& grid, Cell cell, double underRockLeft,
                               double underRockRight) {
  const Point centre = grid.centreOf(cell);
  const double half = grid.tileSize / 2;
  return collision.makeBlockTop(centre + Point{-half, half}, centre + Point{half, half}, cell.col,
                                underRockLeft, underRockRight);
}

SolidBlock::SolidBlock(const RoomGrid& grid, const CodeLayer& platforms, Cell cell, double textureScalar)
    : cell(cell), code(platforms[cell]), kind(blockKindOf(code)), tileCentre(grid.centreOf(cell)),
      isCovered(isBlock(platforms[{cell.col, cell.row - 1}])),
      wallOnLeft(isWallFoot(platforms, {cell.col - 1, cell.row})),
      wallOnRight(isWallFoot(platforms, {cell.col + 1, cell.row})) {
  const double side = grid.tileSize;
  const double inset = kind == BlockKind::electric ? 6 * textureScalar : 0;
  visibleRect =
      makeRectangle(tileCentre.x - side / 2 + inset, tileCentre.y - side / 2, side - 2 * inset, side);
  // With a design unit of 2 pixels and tiles of 64, an electric block is 40 wide, and `box` is 56
  // high while `visibleRect` keeps its 64.
  box = visibleRect;
  box.height -= 4 * textureScalar;
}

void SolidBlock::createSprite(Stage& stage, const Atlas& tileset, Node& roomNode) {
  const auto frames = kind == BlockKind::electric ? std::vector{57, 58, 59, 60} : std::vector{code + 1};
  sprite = std::make_unique<Sprite>(stage, createAnimation(tileset, frames), zOrderMapObjects);
  sprite->position = tileCentre;
  sprite->anchor = centreAnchor;
  roomNode.addChild(*sprite);
}

// Each active call files a new line if the code has a walkable top. An inactive one only drops the
// pointer and, unlike `shatter`, takes nothing out of the collision.
void SolidBlock::setActive(bool active, Collision& collision, const RoomGrid& grid) {
  isActive = active;
  if (sprite) sprite->isVisible = active;
  // A hero wider than the shaft he is in strays into the rock either side of its floor, and must not fall
  // down through it there.
  const auto underRock = [&](bool wall) { return wall ? grid.tileSize : 0; };
  collisionSegment =
      active && hasWalkableTop(code)
          ? &createBlockTopSegment(collision, grid, cell, underRock(wallOnLeft), underRock(wallOnRight))
          : nullptr;
}

void SolidBlock::shatter(Collision& collision) {
  isActive = false;
  if (sprite) sprite->isVisible = false;
  if (collisionSegment) collision.destroy(*collisionSegment);
  collisionSegment = nullptr;
}

void SolidBlock::flicker(std::minstd_rand& random) {
  // Three calls pass and the fourth draws a frame, which may be the one already shown.
  if (++animationTimer_ <= animationThreshold) return;
  animationTimer_ = 0;
  sprite->setFrame(std::uniform_int_distribution(1, 4)(random));
}

} // namespace dravel
