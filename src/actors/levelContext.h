// What an actor knows of the level it is in, and the few things it may tell that level.
#pragma once

#include "frame/services.h"
#include "world/rectangle.h"
#include "world/roomData.h"

namespace dravel {

// Positions are pixels.
class LevelEvents {
public:
  // Not paused, not between rooms and not over.
  virtual bool isPlaying() const = 0;

  virtual void playerDies() = 0;
  virtual void showVaultrokJumpFX(Point feet) = 0;

  virtual void pickupTaken(Point where) = 0;
  virtual void powerUpTaken(Point where) = 0;

  virtual void partnerLanded(int gateIndex) = 0;

protected:
  ~LevelEvents() = default;
};

struct LevelContext {
  Services& services;
  LevelEvents& events;
  LevelInfo& currentLevelInfo;
  Node& topNode;
  RoomGrid grid;
  double textureScalar;

  void playSound(sounds::Effect effect) const { services.audio.playAudioFile(effect); }
};

// The cell that an actor was built on. Striking its code out of the live layers is what keeps it dead or
// taken.
struct Home {
  Cell cell;
  RoomData& currentRoomData;
  Node& roomNode;
};

// Shows an actor's hit box, in builds that ask for that.
inline void outlineHitBox(const LevelContext& level, Node& actor, const Rectangle& box) {
  if (!level.services.flags.showHitBoxes) return;
  const Box local{box.x - actor.position.x, box.y - actor.position.y, box.width, box.height};
  actor.adopt(std::make_unique<RectangleNode>(level.services.stage, local, Color{0, 255, 0})).alpha = 0.4;
}

} // namespace dravel
