/*
 * Runs a level through its steps: check the rooms, choose blocks, dress the background, place
 * gates, enemies and objects, then print the layers as rows of numbers. The checks come first
 * because gate numbers rely on them: with at most five rooms, and one way in and one way out of
 * each, no number is used twice.
 */
#include "levels/levelFile.h"

#include "levels/blocks.h"
#include "levels/dressing.h"
#include "levels/levelRules.h"

#include <fmt/format.h>

namespace dravel::cook {
namespace {

constexpr int finalGate = 12;

void placeActors(const RoomMap& room, bool isLast, RoomLayers& layers) {
  for (const Cell cell : wholeRoom.cells()) {
    switch (room.at(cell)) {
    case Mark::start:
    case Mark::entry: layers.information[cell] = 2 * room.number - 1; break;
    // Room 3 has gates 5 and 6; the last room's way out is 12 instead of twice its number.
    case Mark::exit: layers.information[cell] = isLast ? finalGate : 2 * room.number; break;
    case Mark::crawlet: layers.dangers[cell] = 1; break;
    case Mark::gravok: layers.dangers[cell] = 2; break;
    case Mark::pickup: layers.objects[cell] = 1; break;
    case Mark::skyrend: layers.objects[cell] = 2; break;
    case Mark::sparkhulk: layers.objects[cell] = 3; break;
    case Mark::vaultrok: layers.objects[cell] = 4; break;
    case Mark::globber: layers.objects[cell] = 5; break;
    default: break;
    }
  }
}

std::string layerText(std::string_view name, const Grid<int>& layer) {
  std::string text = fmt::format("{}\n", name);
  for (const Cell cell : wholeRoom.cells())
    text += fmt::format("{}{}", layer[cell], cell.col == roomColumns ? '\n' : ' ');
  return text;
}

} // namespace

std::vector<RoomLayers> cookLevel(const std::vector<RoomMap>& rooms, const std::vector<Piece>& pieces,
                                  std::uint32_t seed) {
  checkLevel(rooms);
  std::vector<RoomLayers> cooked;
  for (const RoomMap& room : rooms) {
    // Level seed 23 and room 4 give 234, so the rooms of one level roll differently.
    const std::uint32_t roomSeed = seed * 10 + static_cast<std::uint32_t>(room.number);
    RoomLayers& layers = cooked.emplace_back();
    layers.platforms = chooseBlocks(room, roomSeed);
    // Must follow chooseBlocks, as it overwrites the codes where something is buried.
    layers.backgrounds = dressRoom(room, pieces, roomSeed, layers.platforms);
    // Comparing addresses finds the last room, which works because the loop variable is a
    // reference.
    placeActors(room, &room == &rooms.back(), layers);
  }
  return cooked;
}

std::string levelFileText(const std::vector<RoomLayers>& rooms) {
  std::string text = fmt::format("numberRooms {}\n", rooms.size());
  int number = 0;
  for (const RoomLayers& room : rooms)
    text += fmt::format("room{}\n", ++number) + layerText("backgrounds", room.backgrounds) +
            layerText("information", room.information) + layerText("dangers", room.dangers) +
            layerText("objects", room.objects) + layerText("platforms", room.platforms);
  return text;
}

} // namespace dravel::cook
