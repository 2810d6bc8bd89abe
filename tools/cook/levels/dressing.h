// Fills a room's background layer: its back walls, the designer's pieces, then a scatter of small ones.
#pragma once

#include "levels/pieceTable.h"

namespace dravel::cook {

// Blocks that something gets buried in are made clear in `blocks`.
Grid<int> dressRoom(const RoomMap& room, const std::vector<Piece>& pieces, std::uint32_t seed,
                    Grid<int>& blocks);

} // namespace dravel::cook
