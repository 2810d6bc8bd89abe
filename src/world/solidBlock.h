// The square tiles that make a room's floors, walls and ceilings.
#pragma once

#include "engine/sprite.h"
#include "world/collision.h"
#include "world/roomData.h"

#include <random>

namespace dravel {

// The walkable line along the top edge of a cell.
Segment& createBlockTopSegment(Collision& collision, const RoomGrid& grid, Cell cell,
                               double underRockLeft = 0, double underRockRight = 0);

struct SolidBlock {
  SolidBlock(const RoomGrid& grid, const CodeLayer& platforms, Cell cell, double textureScalar);

  Cell cell;
  int code;
  BlockKind kind;
  Point tileCentre;
  // It stops short of the tile's top, so that the hero can run along there without touching it.
  Rectangle box;
  Rectangle visibleRect;
  bool isCovered; // by a block of any kind, broken or not
  // A wall rises from that side of its top, of rock that never breaks.
  bool wallOnLeft;
  bool wallOnRight;
  bool isActive = false;

  // Only blocks that can break or that flicker have one. The others are part of the room's picture.
  std::unique_ptr<Sprite> sprite;
  Segment* collisionSegment = nullptr;

  void createSprite(Stage& stage, const Atlas& tileset, Node& roomNode);
  // At a room's entry, when the grid is empty.
  void setActive(bool active, Collision& collision, const RoomGrid& grid);
  void shatter(Collision& collision);
  // Every fourth step an electric tile jumps to a frame picked at random.
  void flicker(std::minstd_rand& random);

private:
  int animationTimer_ = 0;
};

} // namespace dravel
