// What a level must satisfy to be playable. The first fault found is thrown as a SourceError.
#pragma once

#include "levels/levelMap.h"

namespace dravel::cook {

void checkLevel(const std::vector<RoomMap>& rooms);

} // namespace dravel::cook
