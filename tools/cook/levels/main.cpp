// The level cooker. levels/README.md describes its sources.

#include "levels/levelFile.h"

#include <fmt/format.h>

#include <cstdio>

namespace dravel::cook {
namespace {

void cook(const std::filesystem::path& map, const std::filesystem::path& data,
          const std::filesystem::path& tiles) {
  unsigned chapter = 0, level = 0;
  // Takes one digit for each number from the name without folder and suffix: `2-3.map` is chapter
  // 2, level 3.
  if (std::sscanf(map.stem().c_str(), "%1u-%1u", &chapter, &level) != 2)
    throw SourceError({map}, "a map is named CHAPTER-LEVEL.map");
  const std::filesystem::path table = tiles / fmt::format("chapter{}.pieces", chapter);
  // Chapter 2, level 3 gets seed 23. Parsing and checking finish here, so a faulty map throws
  // before the level file is written.
  const std::vector<RoomLayers> rooms = cookLevel(
      parseLevelMap(map, readFile(map)), parsePieceTable(table, readFile(table)), chapter * 10 + level);
  writeFile(data / "levels" / fmt::format("level_{}_{}.txt", chapter, level), levelFileText(rooms));
}

} // namespace
} // namespace dravel::cook

int main(int argc, char** argv) {
  // argc counts the program's name, so two or three arguments pass. A wrong count returns 2, a
  // failed cook 1.
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: cook-levels CHAPTER-LEVEL.map DATA_FOLDER [TILES_FOLDER]\n");
    return 2;
  }
  try {
    dravel::cook::cook(argv[1], argv[2], argc == 4 ? argv[3] : DRAVEL_TILES_DIR);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
