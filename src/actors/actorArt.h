// The animations that each kind of actor needs. The level loads them; sprites only share them.
#pragma once

#include "engine/atlas.h"
#include "world/body.h"

#include <map>

namespace dravel {

struct FormArt {
  AnimationRef idle, run, fall, jump, land, getup;
  AnimationRef attack; // the plain hero has none
};

using HeroArt = std::map<Form, FormArt>;

struct BulletArt {
  // Frame 1 is the shot in flight, and the rest is its burst.
  AnimationRef sparkhulk_Projectile, globber_Projectile;
  AnimationRef fireBallSpawn, fireBallFlyLoop, fireBallBurst;
};

// The crawlet's and Gravok's.
struct FoeArt {
  AnimationRef usual, attack, die;
};

struct ItemArt {
  AnimationRef pickup, powerUp;
};

struct DoorArt {
  AnimationRef doorStartCloseAnim, doorTwoWayCloseAnim, doorTwoWayOpenAndCloseAnim, doorExitOpenAndCloseAnim;
};

struct TarrinArt {
  AnimationRef down, grab, up, downTavo, releaseTavo, land, rope;
};

} // namespace dravel
