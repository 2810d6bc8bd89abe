#include "world/solidBlock.h"

#include "frame/graphics.h"

namespace dravel {
namespace {

constexpr int animationThreshold = 3;

} // namespace

Segment& createBlockTopSegment(Collision& collision, const RoomGrid& grid, Cell cell) {
  const Point centre = grid.centreOf(cell);
  const double half = grid.tileSize / 2;
  return collision.makeBlockTop(centre + Point{-half, half}, centre + Point{half, half}, cell.col);
}

SolidBlock::SolidBlock(const RoomGrid& grid, const CodeLayer& platforms, Cell cell, double textureScalar)
    : cell(cell), code(platforms[cell]), kind(blockKindOf(code)), tileCentre(grid.centreOf(cell)),
      isCovered(isBlock(platforms[{cell.col, cell.row - 1}])) {
  const double side = grid.tileSize;
  const double inset = kind == BlockKind::electric ? 6 * textureScalar : 0;
  visibleRect =
      makeRectangle(tileCentre.x - side / 2 + inset, tileCentre.y - side / 2, side - 2 * inset, side);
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

void SolidBlock::setActive(bool active, Collision& collision, const RoomGrid& grid) {
  isActive = active;
  if (sprite) sprite->isVisible = active;
  collisionSegment = active && hasWalkableTop(code) ? &createBlockTopSegment(collision, grid, cell) : nullptr;
}

void SolidBlock::shatter(Collision& collision) {
  isActive = false;
  if (sprite) sprite->isVisible = false;
  if (collisionSegment) collision.destroy(*collisionSegment);
  collisionSegment = nullptr;
}

void SolidBlock::flicker(std::minstd_rand& random) {
  if (++animationTimer_ <= animationThreshold) return;
  animationTimer_ = 0;
  sprite->setFrame(std::uniform_int_distribution(1, 4)(random));
}

} // namespace dravel
