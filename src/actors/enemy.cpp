/*
 * Walks the crawlet along its row and settles each meeting with the hero. update moves it first,
 * then tests one of two boxes: an attacking hero is tested by his wider attack rectangle and kills
 * it, any other by his collision box and dies.
 */
#include "actors/enemy.h"

#include "actors/character.h"

namespace dravel {

Enemy::Enemy(const LevelContext& level, const FoeArt& art, const Home& home, const CodeLayer& platforms)
    : Foe(level, art, home,
          {.zOrder = zOrderMapObjects,
           .boxShare = {0.5, 0.75},
           .firstFrame = 1,
           .deathSound = sounds::sfxGamecrawlet_die_01,
           .deathHeldByAPause = true}),
      platforms_(platforms),
      startPos_((level.grid.centreOf(home.cell) - Point{0, level.grid.tileSize / 2}) / level.textureScalar) {
  reset();
  outlineHitBox(level, sprite_, box());
}

void Enemy::reset() {
  revive();
  sprite_.xFlip = false;
  setPosition(startPos_);
}

void Enemy::setPosition(Point feet) {
  feet_ = feet;
  place(feet, 3);
}

void Enemy::move() {
  const Point next = feet_ + Point{constants::enemyMovementSpeed(level_.textureScalar) * direction_, 0};
  // The feet rest on the top of the ground cell, so the row above it is the one the body walks
  // through.
  const Cell ground = level_.grid.cellAt(next * level_.textureScalar);
  // Going left it looks a cell further ahead than going right.
  const Cell ahead{direction_ > 0 ? ground.col : ground.col - 1, ground.row - 1};
  if (platforms_[ground] > 0 && !isBlock(platforms_[ahead])) return setPosition(next);
  // Turning takes up the whole frame, and the step comes with the next one.
  direction_ = -direction_;
  sprite_.xFlip = direction_ > 0;
}

void Enemy::update(Character& hero) {
  // Once the hero is falling dead, the crawlet stands still too.
  if (isKilled() || paused_ || hero.state == HeroState::DEAD_FALL) return;
  move();

  const bool kicking = hero.isInAirAs(Form::POWERUP_SKYREND);
  const bool butting = hero.isMoving() && hero.powerupState == Form::POWERUP_VAULTROK;
  if (!kicking && !butting) {
    if (!isHitBy(hero.collisionRectangle())) return;
    setAttackAnimation();
    hero.killPlayer();
  } else if (isHitBy(hero.getAttackRectangle())) {
    hero.setAttackAnimation();
    kill();
    level_.playSound(kicking ? sounds::sfxGameskyrend_attack_01 : sounds::sfxGameballvaultrok_attack_01);
    if (kicking) ++level_.services.profile.numberKicksTotal;
  }
}

} // namespace dravel
