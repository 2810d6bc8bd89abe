// What the crawlet and Gravok have in common: a hit box, three animations, and a death that the room
// remembers.
#pragma once

#include "actors/actorArt.h"
#include "actors/levelContext.h"

namespace dravel {

class Character;

class Foe {
public:
  bool isKilled() const { return isKilled_; }
  // Only while it lives.
  bool isHitBy(const Rectangle& box) const { return !isKilled_ && doRectanglesOverlap(box_, box); }
  bool isTargetFor(const Character& hero) const;
  Cell cell() const { return home_.cell; }

  void kill();
  // An attack or a death that a pause cuts short is not finished afterwards. A crawlet's death stands still
  // through the pause and it is gone when the pause ends; Gravok is gone at once.
  void pause(bool paused);

protected:
  struct Kind {
    int zOrder;
    Size boxShare;  // of the sprite's canvas
    int firstFrame; // of its attack and its death
    sounds::Effect deathSound;
    bool deathHeldByAPause = false;
  };

  Foe(const LevelContext& level, const FoeArt& art, const Home& home, const Kind& kind);

  // It lives again exactly when the room's live layer still has it.
  void revive();
  // In design units: the bottom middle of the hit box, and how far below that the sprite stands.
  void place(Point feet, double sink);
  void setAttackAnimation();
  const Rectangle& box() const { return box_; }

  const LevelContext& level_;
  Sprite sprite_;
  int direction_ = -1;
  bool paused_ = false;

private:
  const FoeArt& art_;
  Home home_;
  Kind kind_;
  Size boxSize_; // design units
  Rectangle box_;
  bool isKilled_ = false;
};

} // namespace dravel
