// One screen of a level, with everything that stands in it. All rooms are built when the level starts, and
// are only switched on and off afterwards.
//
// What has happened in a room is kept in its layers, not in its objects: whatever is taken, killed or broken
// is struck out of the live copy, and each entry starts again from the copy saved when the hero last left.
#pragma once

#include "actors/collectable.h"
#include "actors/exitGate.h"
#include "actors/foes.h"
#include "play/gameGraphics.h"
#include "world/solidBlock.h"

namespace dravel {

class Room {
public:
  Room(const LevelContext& level, const GameGraphics& art, const Atlas& tileset, const RoomData& data);

  Node roomNode;
  std::vector<SolidBlock> solidBlocks;
  Foes foes;

  int numberCollectables() const { return defaultRoomData_.objects.count(pickupCode); }
  bool haveWeGotAllCollectables() const { return currentRoomData_.objects.count(pickupCode) == 0; }

  // Shows the room, fills the empty line grid with its tile tops and puts the hero at the gate.
  void enterRoom(int gateIndex, Character& hero, Collision& collision);
  // Also forgets the tops of its blocks, which go with the grid at every room entry.
  void deactivateRoom();
  void saveState() { savedRoomData_ = currentRoomData_; }
  void pauseRoom(bool paused);

  void updateCollectables(Character& hero, double rise);
  void blockBroken(Cell cell);

  std::deque<ExitGate>& exitGates() { return exitGates_; }
  ExitGate& getGateWithHighestIndex();

private:
  void createObjects(const GameGraphics& art, Cell cell);
  void openEntryGate(int gateIndex, Character& hero);

  const LevelContext& level_;
  const RoomData& defaultRoomData_;
  RoomData savedRoomData_;
  RoomData currentRoomData_;
  std::deque<Collectable> collectableObjects_;
  std::deque<ExitGate> exitGates_;
};

} // namespace dravel
