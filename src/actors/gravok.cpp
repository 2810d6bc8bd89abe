/*
 * Runs an enemy that stays put on two frame counters: one turns him round, the other starts an
 * attack whose ball leaves 0.4 seconds later from a timer. Each update settles contact with the
 * hero before it counts, so a kick that kills him ends his work in that same frame. Facing a
 * direction restarts both counters.
 */
#include "actors/gravok.h"

#include "actors/character.h"

namespace dravel {
namespace {

// Frames
constexpr int TURN_AROUND_TIMER_MAX = 198;
// At thirty frames a second this is 50.4, so unhindered attacks begin on counts 51, 102 and 153,
// before the turn on count 199.
constexpr double SHOOT_TIMER_MAX = 1.68 * frameRate;

} // namespace

Gravok::Gravok(const LevelContext& level, const FoeArt& art, const Home& home)
    : Foe(level, art, home,
          {.zOrder = zOrderDanger,
           .boxShare = {0.9, 0.9},
           .firstFrame = 2,
           .deathSound = sounds::gravokDie}) {
  const Point centre = level.grid.centreOf(home.cell) / level.textureScalar;
  place({centre.x, centre.y - level.grid.tileSize / 2 / level.textureScalar - 2}, 0);
  reset();
}

void Gravok::reset() {
  revive();
  face(-1);
}

void Gravok::face(int direction) {
  direction_ = direction;
  sprite_.xFlip = direction < 0;
  turnAroundTimer_ = shootTimer_ = 0;
}

void Gravok::update(Character& hero) {
  checkPlayerCollision(hero);
  if (isKilled()) return;

  ++shootTimer_;
  if (++turnAroundTimer_ > TURN_AROUND_TIMER_MAX) {
    face(-direction_);
  } else if (shootTimer_ > SHOOT_TIMER_MAX && hero.bulletTable.fireBallCount() + 1 < maxBullets) {
    // With three balls counted, 3 + 1 is not below 4: the attack waits and its counter runs on, so
    // it starts as soon as a ball is gone, unless a turn comes first.
    level_.services.timers.after(0.4, sprite_.lifetime(),
                                 [this, &bullets = hero.bulletTable] { fireBullet(bullets); });
    setAttackAnimation();
    shootTimer_ = 0;
  }
}

void Gravok::checkPlayerCollision(Character& hero) {
  if (hero.state == HeroState::DEAD_FALL || !isHitBy(hero.collisionRectangle())) return;
  if (hero.isInAirAs(Form::POWERUP_SKYREND)) {
    level_.playSound(sounds::sfxGameskyrend_attack_01);
    hero.setAttackAnimation();
    kill();
    ++level_.services.profile.numberKicksTotal;
  } else {
    hero.killPlayer();
    level_.playSound(sounds::sfxGameelectric_wall_hit_01);
  }
}

void Gravok::fireBullet(BulletTable& bullets) {
  // He may have been killed in the 0.4 seconds since the attack began.
  if (isKilled()) return;
  const Point mouth = sprite_.position / level_.textureScalar + Point{4.0 * direction_, 36};
  bullets.create(mouth, direction_, BulletType::fireBall);
  level_.playSound(sounds::gravokFire);
}

} // namespace dravel
