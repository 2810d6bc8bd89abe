/*
 * Puts an item on its grid cell and gives it to the hero when their boxes overlap. The room's live
 * object layer records whether it is still there: collect clears the cell and reset reads it, so a
 * taken item stays gone while the cell is 0. A power-up does not change his form here, but leaves
 * it in powerupToChangeTo and raises an event.
 */
#include "actors/collectable.h"

#include "actors/character.h"

namespace dravel {

Collectable::Collectable(const LevelContext& level, const ItemArt& art, const Home& home)
    : level_(level), home_(home), collectableType_(home.currentRoomData.objects[home.cell]),
      sprite_(level.services.stage, collectableType_ == pickupCode ? art.pickup : art.powerUp,
              zOrderCollectables) {
  const Point centre = level.grid.centreOf(home.cell);
  const auto [width, height] = sprite_.size();
  // Half the picture each way: a 40 by 40 picture gets a 20 by 20 box.
  collisionRectangle_ = makeRectangle(centre.x - width / 4, centre.y - height / 4, width / 2, height / 2);
  sprite_.position = centre;
  sprite_.anchor = centreAnchor;
  home.roomNode.addChild(sprite_);
  outlineHitBox(level, sprite_, collisionRectangle_);
}

void Collectable::reset() { sprite_.isVisible = home_.currentRoomData.objects[home_.cell] > 0; }

void Collectable::update(Character& hero, double rise) {
  if (!sprite_.isVisible) return;
  sprite_.position.y += rise * level_.textureScalar;
  // A power-up taken earlier in this frame has paused the level.
  if (doRectanglesOverlap(hero.collisionRectangle(), collisionRectangle_) && level_.events.isPlaying())
    collect(hero);
}

void Collectable::collect(Character& hero) {
  home_.currentRoomData.objects.set(home_.cell, 0);
  sprite_.isVisible = false;
  if (collectableType_ == pickupCode) {
    ++level_.currentLevelInfo.numberCollected;
    level_.events.pickupTaken(sprite_.position);
  } else {
    // Uses the code copied at construction, as the cell is already cleared. Power-up codes are the
    // values of Form.
    hero.powerupToChangeTo = static_cast<Form>(collectableType_);
    ++level_.currentLevelInfo.numberMutations;
    ++level_.services.profile.numberMutationsTotal;
    level_.events.powerUpTaken(sprite_.position);
  }
  level_.playSound(sounds::sfxGamePickup);
}

} // namespace dravel
