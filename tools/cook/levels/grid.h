// A room's 30 x 20 cells. Columns and rows count from 1, at the top left, as they do in the game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dravel::cook {

inline constexpr int roomColumns = 30;
inline constexpr int roomRows = 20;

struct Cell {
  int col = 1;
  int row = 1;

  Cell moved(int right, int down) const { return {col + right, row + down}; }
  Cell left() const { return moved(-1, 0); }
  Cell right() const { return moved(1, 0); }
  Cell above() const { return moved(0, -1); }
  Cell below() const { return moved(0, 1); }
  bool inRoom() const { return col >= 1 && col <= roomColumns && row >= 1 && row <= roomRows; }
  // The border hides the rest of the room.
  bool inWindow() const { return col >= 2 && col <= 29 && row >= 2 && row <= 17; }
};

// A rectangle of cells, both corners included.
struct Area {
  Cell first;
  Cell last;

  std::vector<Cell> cells() const {
    std::vector<Cell> all;
    for (int row = first.row; row <= last.row; ++row)
      for (int col = first.col; col <= last.col; ++col) all.push_back({col, row});
    return all;
  }
};

inline constexpr Area wholeRoom{{1, 1}, {roomColumns, roomRows}};

template <typename T>
class Grid {
public:
  T& operator[](Cell cell) { return cells_.at(cell.row - 1).at(cell.col - 1); }
  const T& operator[](Cell cell) const { return cells_.at(cell.row - 1).at(cell.col - 1); }

private:
  std::array<std::array<T, roomColumns>, roomRows> cells_{};
};

// A number below `sides` that depends on the cell and the seed alone, so that editing one corner of a map
// leaves the look of the rest as it was.
inline int roll(Cell cell, std::uint32_t seed, int sides) {
  std::uint32_t bits = seed * 0x9e3779b9u + static_cast<std::uint32_t>(cell.row * 64 + cell.col);
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
  return static_cast<int>((bits >> 16) % static_cast<std::uint32_t>(sides));
}

} // namespace dravel::cook
