// The crawlet. It paces the tile tops of its row and never falls. Touching it is deadly, except to Vaultrok
// and to Skyrend in mid-kick.
#pragma once

#include "actors/foe.h"

namespace dravel {

class Enemy : public Foe {
public:
  // It walks by `platforms` as authored, so a broken block still carries it.
  Enemy(const LevelContext& level, const FoeArt& art, const Home& home, const CodeLayer& platforms);

  void reset();
  void update(Character& hero);

private:
  void move();
  void setPosition(Point feet);

  const CodeLayer& platforms_;
  Point startPos_; // design units
  Point feet_;
};

} // namespace dravel
