// The fifteen levels, read once at start-up. A level whose file is absent or malformed is simply not there.
#pragma once

#include "engine/resources.h"
#include "frame/handover.h"
#include "world/roomData.h"

#include <map>
#include <variant>

namespace dravel {

inline constexpr int maxNumRooms = 5;

// Base names of a chapter's art.
struct Theme {
  std::string background;
  std::string backgroundTileSheet;
  std::string tileSheet;
};

struct GateDestination {
  int roomNumber; // from 1
  int exitIndex;
};

struct LevelData {
  std::vector<RoomData> rooms;
  Theme theme;

  // The other side of a gate, if the level has it.
  std::optional<GateDestination> getExitGateDestination(int gate) const;
};

struct LevelFault {
  int line;
  std::string reason;
};

std::variant<std::vector<RoomData>, LevelFault> parseLevel(std::string_view text);

std::string levelFileName(const LevelChoice& level);

class Levels {
public:
  Levels(Resources& resources, const Log& log);

  const LevelData* find(const LevelChoice& level) const;

private:
  std::map<int, LevelData> byNumber_;
};

} // namespace dravel
