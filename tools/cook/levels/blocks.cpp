/*
 * Turns each mark of a room's map into a block code in two steps: the cell's mark, with its
 * neighbours where they matter, fixes a base code, then a seeded roll may swap that for another
 * picture. Cells without a block get 0. No result is carried from cell to cell, so the order of
 * the walk doesn't matter.
 */
#include "levels/blocks.h"

#include <map>

namespace dravel::cook {
namespace {

constexpr int groundWithTop = 8, builtWithTop = 16, groundCovered = 40, builtCovered = 48;
constexpr int brittleCeiling = 32, brittleWall = 36, electric = 56;

// Other pictures that may stand in for the commonest cells.
const std::map<int, std::vector<int>> variants = {
    {2, {2, 5, 2, 6}},
    {groundWithTop, {8, 24, 25, 26, 27}},
    {groundWithTop + 4, {12, 28, 29}},
    {builtWithTop, {16, 7, 30}},
    {builtWithTop + 4, {20, 31}},
    {groundCovered, {40, 40, 60, 61}},
    {builtCovered, {48, 48, 48, 62}},
    {brittleCeiling, {32, 33, 34, 35}},
    {brittleWall, {36, 37, 38, 39}},
};

int plainBlock(const RoomMap& room, Cell cell) {
  const auto open = [&](Cell neighbour) { return !isPlain(room.at(neighbour)); };
  // Row 1 is named outright because the cell above it reads as row 1 again, which would make the
  // block look covered.
  const bool top = cell.row == 1 || open(cell.above());
  const int first = room.at(cell) == Mark::ground ? (top ? groundWithTop : groundCovered)
                                                  : (top ? builtWithTop : builtCovered);
  // Ground open above and to the left is 8 + 1 = 9; covered ground open only below is 40 + 4 = 44.
  return first + open(cell.left()) + 2 * open(cell.right()) + 4 * open(cell.below());
}

int platform(const RoomMap& room, Cell cell) {
  const auto joins = [&](Cell other) { return room.at(other) == Mark::platform || isPlain(room.at(other)); };
  // Joined on both sides gives 2, a right end 3, a left end 1 and a lone cell 4.
  if (joins(cell.left())) return joins(cell.right()) ? 2 : 3;
  return joins(cell.right()) ? 1 : 4;
}

int block(const RoomMap& room, Cell cell) {
  switch (room.at(cell)) {
  case Mark::ground:
  case Mark::built: return plainBlock(room, cell);
  case Mark::platform: return platform(room, cell);
  case Mark::brittleCeiling: return brittleCeiling;
  case Mark::brittleWall: return brittleWall;
  case Mark::electric: return electric;
  default: return 0;
  }
}

} // namespace

Grid<int> chooseBlocks(const RoomMap& room, std::uint32_t seed) {
  Grid<int> codes;
  for (const Cell cell : wholeRoom.cells()) {
    codes[cell] = block(room, cell);
    if (const auto found = variants.find(codes[cell]); found != variants.end())
      codes[cell] = found->second[roll(cell, seed, static_cast<int>(found->second.size()))];
  }
  return codes;
}

} // namespace dravel::cook
