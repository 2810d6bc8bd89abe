// A level as the game reads it: five layers of numbers for each room.
#pragma once

#include "levels/pieceTable.h"

namespace dravel::cook {

struct RoomLayers {
  Grid<int> backgrounds;
  Grid<int> information;
  Grid<int> dangers;
  Grid<int> objects;
  Grid<int> platforms;
};

// Checks the level first. The seed tells one level's choice of variants from another's.
std::vector<RoomLayers> cookLevel(const std::vector<RoomMap>& rooms, const std::vector<Piece>& pieces,
                                  std::uint32_t seed);

std::string levelFileText(const std::vector<RoomLayers>& rooms);

} // namespace dravel::cook
