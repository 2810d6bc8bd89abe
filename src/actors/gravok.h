// The boss. He stays on his tile, spits three fire balls one way, turns round and spits three the other way.
// A kick from the air, a shot or the loss of the block under him is the end of him.
#pragma once

#include "actors/foe.h"

namespace dravel {

class BulletTable;

class Gravok : public Foe {
public:
  // He holds his fire while the next ball would make this many.
  static constexpr int maxBullets = 4;

  Gravok(const LevelContext& level, const FoeArt& art, const Home& home);

  void reset();
  void update(Character& hero);

private:
  void checkPlayerCollision(Character& hero);
  void face(int direction);
  void fireBullet(BulletTable& bullets);

  int turnAroundTimer_ = 0;
  int shootTimer_ = 0;
};

} // namespace dravel
