// A room is one screen of 30 by 20 cells, described by five layers of codes.
#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dravel {

inline constexpr int numCols = 30;
inline constexpr int numRows = 20;

// Counted from 1, with row 1 at the top.
struct Cell {
  int col = 1;
  int row = 1;

  constexpr bool isInRoom() const { return col >= 1 && col <= numCols && row >= 1 && row <= numRows; }
  friend constexpr bool operator==(Cell, Cell) = default;
};

// Row by row from the top, each from the left. Much of the game's order follows from this one.
inline constexpr auto everyCell = [] {
  std::array<Cell, std::size_t{numCols} * numRows> cells;
  for (int index = 0; Cell & cell : cells) {
    cell = {index % numCols + 1, index / numCols + 1};
    ++index;
  }
  return cells;
}();

class CodeLayer {
public:
  // Outside the room there is nothing.
  int operator[](Cell cell) const { return cell.isInRoom() ? codes_[indexOf(cell)] : 0; }
  void set(Cell cell, int code) { codes_.at(indexOf(cell)) = static_cast<std::uint8_t>(code); }
  int count(int code) const { return static_cast<int>(std::ranges::count(codes_, code)); }

private:
  static std::size_t indexOf(Cell cell) { return cell.col - 1 + (cell.row - 1) * numCols; }

  std::array<std::uint8_t, everyCell.size()> codes_{};
};

struct RoomData {
  CodeLayer backgrounds; // a cell of the chapter's background sheet
  CodeLayer information; // a gate number
  CodeLayer dangers;
  CodeLayer objects;   // a pickup, or the number of a form
  CodeLayer platforms; // a cell of the chapter's block sheet, which also says what kind of block it is
};

// Gates 2 and 3, 4 and 5 and so on are the two sides of one door.
inline constexpr int startGateNumber = 1;
inline constexpr int finalGateNumber = 12;
constexpr int getExitPairIndex(int gate) { return gate % 2 == 0 ? gate + 1 : gate - 1; }

inline constexpr int crawlerCode = 1;
inline constexpr int bossCode = 2;
inline constexpr int pickupCode = 1;

constexpr bool isThinPlatform(int code) { return code >= 1 && code <= 6; }
constexpr bool isBlock(int code) { return code > 6; }
constexpr bool hasWalkableTop(int code) { return code >= 1 && code < 36; }

enum class BlockKind {
  plain,
  destructableHorizontal, // a ceiling that Vaultrok butts through
  destructableVerticle,   // a wall that Skyrend kicks in
  electric,               // deadly to all but Sparkhulk, and solid to none
};

constexpr BlockKind blockKindOf(int code) {
  if (code >= 32 && code <= 35) return BlockKind::destructableHorizontal;
  if (code >= 36 && code <= 39) return BlockKind::destructableVerticle;
  return code >= 56 && code <= 59 ? BlockKind::electric : BlockKind::plain;
}

// Where the cells lie on the display, in pixels: centred, but half a cell low.
struct RoomGrid {
  Point centre;
  double tileSize;

  constexpr Point centreOf(Cell cell) const {
    return {centre.x + (cell.col - 15.5) * tileSize, centre.y + (10 - cell.row) * tileSize};
  }
  // A point on a border belongs to the cell on the right, or to the one below.
  Cell cellAt(Point point) const {
    return {static_cast<int>(std::floor((point.x - centre.x + 14.5 * tileSize) / tileSize + 0.5)) + 1,
            static_cast<int>(std::floor((centre.y + 10 * tileSize - point.y) / tileSize + 0.5))};
  }
};

} // namespace dravel
