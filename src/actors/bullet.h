// The projectiles of a room: Sparkhulk's bolts, Globber's lobs and Gravok's fire balls. They fly through
// walls, burst on what they hit and vanish at the edge of the display. Positions and speeds are design units.
#pragma once

#include "actors/actorArt.h"
#include "actors/levelContext.h"

#include <deque>
#include <list>

namespace dravel {

class Character;
struct Foes;

enum class BulletType { straight = 1, arcing = 2, fireBall = 3 };

class BulletTable {
public:
  // Makes every sprite that it will ever need.
  BulletTable(const LevelContext& level, const BulletArt& art);

  void create(Point at, int direction, BulletType type);
  void updateBullets(Character& hero, Foes& foes);
  void deleteBullets();
  // For a pause: bursts go, and fire balls skip the rest of their birth.
  void hideAllBulletSprays();

  // Bursting ones count until they are gone.
  int size() const { return static_cast<int>(bullets_.size()); }
  int fireBallCount() const;

private:
  struct Bullet {
    BulletType bulletType;
    Sprite& sprite;
    Point at;
    Point speed;
    bool hitTarget = false;
  };

  void update(Bullet& bullet, Character& hero, Foes& foes);
  Rectangle boxOf(const Bullet& bullet) const;
  void hitTarget(Bullet& bullet);
  void remove(const Bullet& bullet);

  const LevelContext& level_;
  const BulletArt& art_;
  std::deque<Sprite> sprites_; // one is free while it has no parent
  std::list<Bullet> bullets_;
};

} // namespace dravel
