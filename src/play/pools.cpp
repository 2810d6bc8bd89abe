/*
 * Hands out sprites from a fixed stock, with the parent as the one sign of use: take() attaches a
 * free sprite, and removing it from its parent frees it again.
 */
#include "play/pools.h"

#include <algorithm>

namespace dravel {

SpritePool::SpritePool(Stage& stage, const AnimationRef& animation, int count, int zOrder) {
  for (int made = 0; made < count; ++made) {
    Sprite& sprite = sprites_.emplace_back(stage, animation, zOrder);
    sprite.anchor = centreAnchor;
    sprite.removeFromParent();
  }
}

Sprite* SpritePool::take(Node& parent, Point position) {
  const auto free = std::ranges::find(sprites_, nullptr, &Sprite::parent);
  if (free == sprites_.end()) return nullptr;
  free->position = position;
  parent.addChild(*free);
  return &*free;
}

void SpritePool::playOnce(Node& parent, Point position, int startFrame) {
  if (Sprite* sprite = take(parent, position))
    sprite->playCounted({.startFrame = startFrame}, [sprite] { sprite->removeFromParent(); });
}

void SpritePool::takeAllBack() {
  for (Sprite& sprite : sprites_) sprite.removeFromParent();
}

void EffectPools::showVaultrokJumpFX(Node& roomNode, Point position) {
  // The pool holds one sprite, so a jump during the last one's effect must take it back first, or
  // take() would find none free.
  jumpEffect_.takeAllBack();
  jumpEffect_.playOnce(roomNode, position);
}

void EffectPools::hideAll() {
  for (SpritePool* pool : {&bursts_, &wallImpacts_, &jumpEffect_}) pool->takeAllBack();
}

} // namespace dravel
