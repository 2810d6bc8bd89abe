#include "levels/levelRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace dravel::cook {
namespace {

constexpr std::size_t mostRooms = 5; // as many as the player can be shown icons for

bool isFloorBlock(Mark mark) { return isPlain(mark) || mark == Mark::brittleCeiling; }

void checkCell(const RoomMap& room, Cell cell) {
  const Mark mark = room.at(cell), above = room.at(cell.above()), below = room.at(cell.below());
  const bool stands = isGate(mark) || mark == Mark::crawlet || mark == Mark::gravok;
  if ((stands || isItem(mark)) && !cell.inWindow())
    throw room.error(cell, "outside the window (columns 2 to 29, rows 2 to 17)");
  if (stands && !isFloorBlock(below) && below != Mark::platform)
    throw room.error(cell, isGate(mark) ? "the gate has no floor" : "the enemy stands on nothing");
  // The hero would bounce on it for ever.
  if (mark == Mark::brittleWall && cell.inWindow() && !isPlain(above) && above != Mark::brittleWall)
    throw room.error(cell, "a breakable wall has no walkable top: cap it with a plain block");
}

// An item against a door's frame looks stuck to it, and a crawler that starts beside one is on the hero
// before the player has seen either.
void checkClearOfDoors(const RoomMap& room) {
  for (const Cell door : wholeRoom.cells()) {
    if (!isGate(room.at(door))) continue;
    for (const Cell cell : doorSurround(door).cells())
      if (cell.inRoom() && isItem(room.at(cell)))
        throw room.error(cell, "the item stands against a door: keep it three columns to its side or four "
                               "rows above it");
    for (const Cell cell : Area{door.moved(-3, -2), door.moved(3, 2)}.cells())
      if (cell.inRoom() && room.at(cell) == Mark::crawlet)
        throw room.error(cell, "the crawler starts beside a door: keep it four columns away");
  }
}

Cell exitOf(const RoomMap& room) {
  const std::vector<Cell> cells = wholeRoom.cells();
  return *std::ranges::find(cells, Mark::exit, [&](Cell cell) { return room.at(cell); });
}

// One way in and one way out also make the exit the room's highest-numbered gate.
void checkGates(const RoomMap& room, const RoomMap* previous) {
  const Mark wayIn = previous ? Mark::entry : Mark::start;
  std::map<Mark, Cell> found;
  for (const Cell cell : wholeRoom.cells()) {
    const Mark mark = room.at(cell);
    if (!isGate(mark) && mark != Mark::gravok) continue;
    if (isGate(mark) && mark != wayIn && mark != Mark::exit)
      throw room.error(cell, previous ? "only room 1 has a start gate"
                                      : "the gate has no partner: no room leads to room 1");
    if (!found.emplace(mark, cell).second)
      throw room.error(cell, fmt::format("a room holds only one '{}'", static_cast<char>(mark)));
  }
  if (!found.contains(wayIn)) {
    if (!previous) throw SourceError(room.place, "room 1 has no start gate");
    throw previous->error(exitOf(*previous), "the gate has no partner: the next room has no entry");
  }
  if (!found.contains(Mark::exit)) throw room.error(found[wayIn], "there is no way on from this gate");
}

} // namespace

void checkLevel(const std::vector<RoomMap>& rooms) {
  if (rooms.size() > mostRooms)
    throw SourceError(rooms[mostRooms].place, fmt::format("a level has at most {} rooms", mostRooms));
  const RoomMap* previous = nullptr;
  for (const RoomMap& room : rooms) {
    for (const Cell cell : wholeRoom.cells()) checkCell(room, cell);
    checkClearOfDoors(room);
    checkGates(room, previous);
    previous = &room;
  }
}

} // namespace dravel::cook
