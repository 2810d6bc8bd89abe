// Sprites that come and go all through a level are made once, when it starts, so that play allocates none.
// When a pool runs dry the game does without the picture.
#pragma once

#include "play/gameGraphics.h"

#include <deque>

namespace dravel {

class SpritePool {
public:
  SpritePool(Stage& stage, const AnimationRef& animation, int count, int zOrder);

  // Attaches a free sprite at a position in pixels. Null when there is none.
  Sprite* take(Node& parent, Point position);
  // The same for an effect, which gives itself back when it has played.
  void playOnce(Node& parent, Point position, int startFrame = 1);
  void takeAllBack();

private:
  std::deque<Sprite> sprites_; // one is free while it has no parent
};

// The short flourishes of a room. A pause sweeps them away.
class EffectPools {
public:
  EffectPools(Stage& stage, const EffectArt& art)
      : scene_(stage.root()), bursts_(stage, art.pickupburstAnim, 5, zOrderDanger),
        wallImpacts_(stage, art.wallImpactAnim, 3, zOrderDanger),
        jumpEffect_(stage, art.vaultrok_jumpFX, 1, zOrderMorvexAnims) {}

  void showPickupBurst(Point position) { bursts_.playOnce(scene_, position); }
  void showWallImpact(Point position, int startFrame) { wallImpacts_.playOnce(scene_, position, startFrame); }
  void showVaultrokJumpFX(Node& roomNode, Point position);
  void hideAll();

private:
  Node& scene_;
  SpritePool bursts_;
  SpritePool wallImpacts_;
  SpritePool jumpEffect_;
};

} // namespace dravel
