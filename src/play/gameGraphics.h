// The catalogue of a level's pictures. It lives as long as the level, and sprites only switch between its
// entries.
#pragma once

#include "actors/actorArt.h"
#include "frame/graphics.h"

namespace dravel {

struct EffectArt {
  AnimationRef lineMiddle, lineEndLeft;
  AnimationRef morvexOpenAndCloseAnim, morvexFlashAnim;
  AnimationRef pickupburstAnim, wallImpactAnim, vaultrok_jumpFX;
};

struct GameGraphics {
  HeroArt hero;
  BulletArt bullets;
  FoeArt crawlet;
  FoeArt gravok;
  ItemArt items;
  DoorArt doors;
  TarrinArt tarrin;
  EffectArt effects;
};

GameGraphics createAssets(const Graphics& graphics);

} // namespace dravel
