// A level as its designer drew it: one character a cell, and the lines that dress each room.
// levels/README.md describes the format.
#pragma once

#include "common/files.h"
#include "levels/grid.h"

namespace dravel::cook {

enum class Mark : char {
  empty = '.',
  ground = '#',
  built = '%',
  platform = '-',
  brittleWall = 'X',
  brittleCeiling = '^',
  electric = '!',
  pickup = 'o',
  skyrend = 'K',
  sparkhulk = 'H',
  vaultrok = 'V',
  globber = 'G',
  crawlet = 'c',
  gravok = '@',
  start = 'S',
  entry = 'I',
  exit = 'E',
};

bool isPlain(Mark mark);
bool isGate(Mark mark);
bool isItem(Mark mark);

// A door stands on its cell about two and a half cells wide and three and a quarter high, and the final
// gate's star rises a little more. Its frame and a clear cell all round it, where nothing else may stand.
inline Area doorSurround(Cell door) { return {door.moved(-2, -3), door.moved(2, 1)}; }

// A `wall` or `put` line: what it names, and where.
struct Order {
  Place place;
  std::string name;
  Area area;
};

struct RoomMap {
  Place place; // of the header line
  int number = 0;
  Grid<Mark> marks;
  std::array<int, roomRows> lineOfRow{};
  std::vector<Order> walls;
  std::vector<Order> pieces;

  // Beyond the room's edge, whatever is at the edge goes on.
  Mark at(Cell cell) const;
  SourceError error(Cell cell, std::string_view message) const;
};

std::vector<RoomMap> parseLevelMap(const std::filesystem::path& file, const std::string& text);

// The words of every line that has any once its `//` comment is gone.
struct WordLine {
  Place place;
  std::vector<std::string> words;

  int number(std::size_t index) const;
};

std::vector<WordLine> wordLines(const std::filesystem::path& file, const std::string& text);

} // namespace dravel::cook
