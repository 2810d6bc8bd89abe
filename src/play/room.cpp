/*
 * Keeps a room's objects and blocks in step with its layers. The constructor makes them from the
 * default layers; enterRoom() then brings back the saved layers, refills the line grid, resets
 * what stands in the room, opens the hero's gate and attaches the node. blockBroken() alters just
 * the live copy, so a break outlasts the next entry only if saveState() comes first.
 */
#include "play/room.h"

#include "actors/character.h"

namespace dravel {

Room::Room(const LevelContext& level, const GameGraphics& art, const Atlas& tileset, const RoomData& data)
    : roomNode(level.services.stage), level_(level), defaultRoomData_(data), savedRoomData_(data),
      currentRoomData_(data) {
  deactivateRoom();
  for (const Cell cell : everyCell) {
    if (!isBlock(data.platforms[cell])) continue;
    SolidBlock& block = solidBlocks.emplace_back(level.grid, data.platforms, cell, level.textureScalar);
    // Plain blocks need no sprite, as RoomPictures paints that kind into the background picture.
    if (block.kind != BlockKind::plain) block.createSprite(level.services.stage, tileset, roomNode);
  }
  for (const Cell cell : everyCell) createObjects(art, cell);
}

void Room::createObjects(const GameGraphics& art, Cell cell) {
  const Home home{cell, currentRoomData_, roomNode};
  const RoomData& data = defaultRoomData_;
  if (data.information[cell] > 0) exitGates_.emplace_back(level_, art.doors, home);
  if (data.objects[cell] > 0) collectableObjects_.emplace_back(level_, art.items, home);
  if (data.dangers[cell] == crawlerCode)
    foes.enemyObjects.emplace_back(level_, art.crawlet, home, data.platforms);
  if (data.dangers[cell] == bossCode) foes.gravok.emplace(level_, art.gravok, home);
}

void Room::deactivateRoom() {
  roomNode.removeFromParent();
  for (SolidBlock& block : solidBlocks) block.collisionSegment = nullptr;
}

void Room::enterRoom(int gateIndex, Character& hero, Collision& collision) {
  currentRoomData_ = savedRoomData_;
  const CodeLayer& platforms = currentRoomData_.platforms;
  // Thin platforms go into the grid before blocks. The order breaks ties between lines that meet.
  for (const Cell cell : everyCell)
    if (isThinPlatform(platforms[cell])) createBlockTopSegment(collision, level_.grid, cell);
  // A block whose saved code is 0 was broken before the last save and stays inactive; one broken
  // since has its code back and stands again.
  for (SolidBlock& block : solidBlocks) block.setActive(platforms[block.cell] > 0, collision, level_.grid);
  for (Collectable& item : collectableObjects_) item.reset();
  foes.forEach([](auto& foe) { foe.reset(); });
  openEntryGate(gateIndex, hero);
  level_.topNode.addChild(roomNode);
}

// Without a gate of that index they all stay shut and the hero keeps the position he had.
void Room::openEntryGate(int gateIndex, Character& hero) {
  ExitGate* entry = nullptr;
  for (ExitGate& gate : exitGates_) {
    gate.setGateClosed();
    if (gate.gateIndex != gateIndex) continue;
    gate.setGateOpen();
    entry = &gate;
  }
  if (!entry) return;
  hero.setStartPosition(entry->centre - Point{0, 7 * level_.textureScalar});
  // The plain pointer stays good because a deque does not move its elements when more are added at
  // the end.
  level_.services.timers.after(0.9, roomNode.lifetime(), [entry] { entry->closeGate(); });
}

void Room::pauseRoom(bool paused) {
  if (paused)
    for (ExitGate& gate : exitGates_) gate.pause();
  foes.forEach([paused](Foe& foe) { foe.pause(paused); });
}

void Room::updateCollectables(Character& hero, double rise) {
  if (!hero.isAlive()) return;
  for (Collectable& item : collectableObjects_) item.update(hero, rise);
}

void Room::blockBroken(Cell cell) {
  // Only Vaultrok breaks ceilings, and only he brings the boss down with one.
  const bool isCeiling = blockKindOf(currentRoomData_.platforms[cell]) == BlockKind::destructableHorizontal;
  // The kind had to be read before this, since a cleared cell no longer tells a ceiling.
  currentRoomData_.platforms.set(cell, 0);
  auto& boss = foes.gravok;
  // The boss must be one row lower in number: breaking column 4, row 6 kills him in column 4, row
  // 5, unless he is dead already.
  if (isCeiling && boss && !boss->isKilled() && boss->cell() == Cell{cell.col, cell.row - 1}) boss->kill();
}

// A room that is being played was entered by a gate, so it has one.
ExitGate& Room::getGateWithHighestIndex() {
  return *std::ranges::max_element(exitGates_, {}, &ExitGate::gateIndex);
}

} // namespace dravel
