// Chooses the cell of the block sheet for every block and platform. The cell is also the block's code, so
// it decides how the block behaves: only cells below 36 have a walkable top.
#pragma once

#include "levels/levelMap.h"

namespace dravel::cook {

// A plain block with no picture, through which something buried in the background layer shows.
inline constexpr int clearBlock = 63;

Grid<int> chooseBlocks(const RoomMap& room, std::uint32_t seed);

} // namespace dravel::cook
