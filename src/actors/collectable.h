// The things that float in a room for the hero to take: pickups, which earn the stars, and power-ups.
#pragma once

#include "actors/actorArt.h"
#include "actors/levelContext.h"

namespace dravel {

class Character;

// All the items of a level bob in step, down by two and a half units and back in twenty frames.
class Bob {
public:
  // This frame's rise, in design units.
  double advance() {
    wavyAdd_ += wavyMode_;
    if (std::abs(wavyAdd_) > wavyThreshold) wavyMode_ = -wavyMode_;
    return wavyAdd_ * 0.1;
  }

private:
  static constexpr int wavyThreshold = 4;
  int wavyAdd_ = 0; // tenths of a unit
  int wavyMode_ = -1;
};

class Collectable {
public:
  Collectable(const LevelContext& level, const ItemArt& art, const Home& home);

  // It is there exactly when the room's live layer still has it.
  void reset();
  // The bob moves the picture only; the hit box stays on the cell.
  void update(Character& hero, double rise);

private:
  void collect(Character& hero);

  const LevelContext& level_;
  Home home_;
  int collectableType_;
  Sprite sprite_;
  Rectangle collisionRectangle_;
};

} // namespace dravel
