/*
 * Flies projectiles on a fixed pool of sprites. A shot borrows a sprite with no parent, moves one
 * step an update, and gives the sprite back when its burst ends, it leaves the stage or the table
 * is cleared. Being in the scene is what marks a sprite as taken, so adding and removing it must
 * keep pace with the list of bullets. Callbacks hold references to bullets and sprites, which stay
 * good because neither container moves its elements.
 */
#include "actors/bullet.h"

#include "actors/character.h"
#include "actors/foes.h"

namespace dravel {
namespace {

// More than the hero's and the boss's limits on firing ever allow at once.
constexpr int poolSize = 2 * (constants::maxPlayerBullets + 1) + Gravok::maxBullets + 1;

struct Ballistics {
  Size box;
  Point speed;
  // Taken from the vertical speed at each update; zero keeps a shot level.
  double gravity = 0;
};

constexpr Ballistics ballisticsOf(BulletType type) {
  using namespace constants;
  switch (type) {
  case BulletType::straight: return {{8, 10}, {straightBulletXSpeed, 0}};
  case BulletType::arcing:
    return {{8, 8}, {arcingBulletXSpeed, arcingBulletStartYSpeed}, arcingBulletGravity};
  default: return {{28, 14}, {gravokBulletXSpeed, 0}};
  }
}

} // namespace

BulletTable::BulletTable(const LevelContext& level, const BulletArt& art) : level_(level), art_(art) {
  for (int made = 0; made < poolSize; ++made) {
    // Taking each new sprite out of the scene is what makes it free for a first shot.
    Sprite& sprite = sprites_.emplace_back(level.services.stage, nullptr, zOrderBullet);
    sprite.anchor = centreAnchor;
    sprite.removeFromParent();
  }
}

void BulletTable::create(Point at, int direction, BulletType type) {
  // With no sprite free the shot is dropped silently, before it is listed or counted.
  const auto free = std::ranges::find(sprites_, nullptr, &Sprite::parent);
  if (free == sprites_.end()) return;
  Sprite& sprite = *free;
  const Point speed = ballisticsOf(type).speed;
  // Direction turns only the horizontal speed, so a lob rises alike either way.
  bullets_.push_back({type, sprite, at, {speed.x * direction, speed.y}});
  ++level_.services.profile.numberShotsTotal;

  sprite.position = at * level_.textureScalar;
  sprite.xFlip = type == BulletType::fireBall && direction > 0;
  level_.topNode.addChild(sprite);
  if (type == BulletType::fireBall) {
    sprite.setAnimation(art_.fireBallSpawn);
    sprite.playCounted({.startFrame = 2}, [this, &sprite] { sprite.setAnimation(art_.fireBallFlyLoop); });
  } else {
    sprite.showStill(type == BulletType::straight ? art_.sparkhulk_Projectile : art_.globber_Projectile, 1);
  }
}

void BulletTable::updateBullets(Character& hero, Foes& foes) {
  // A projectile may remove itself, but never another.
  for (auto next = bullets_.begin(); next != bullets_.end();) update(*next++, hero, foes);
}

void BulletTable::update(Bullet& bullet, Character& hero, Foes& foes) {
  // A bursting shot stays where it struck and cannot hit twice.
  if (bullet.hitTarget) return;
  bullet.at = bullet.at + bullet.speed;
  // Gravity acts after the move, so the first step uses the full starting speed.
  bullet.speed.y -= ballisticsOf(bullet.bulletType).gravity;
  bullet.sprite.position = bullet.at * level_.textureScalar;

  const Rectangle box = boxOf(bullet);
  if (bullet.bulletType != BulletType::fireBall) {
    if (foes.takeShot(box)) hitTarget(bullet);
  } else if (hero.state != HeroState::DEAD_FALL && doRectanglesOverlap(box, hero.collisionRectangle())) {
    hitTarget(bullet);
    hero.killPlayer();
    level_.playSound(sounds::sfxGameelectric_wall_hit_01);
  }
  // Tests the sprite's centre, not its box. This must stay last, as removal destroys the bullet.
  if (!Rectangle{level_.services.stage.bounds()}.containsPoint(bullet.sprite.position)) remove(bullet);
}

Rectangle BulletTable::boxOf(const Bullet& bullet) const {
  const auto [width, height] = ballisticsOf(bullet.bulletType).box;
  const double scale = level_.textureScalar;
  // A 28 by 14 box centred on (100, 50) at scale 2 starts at (172, 86) and measures 56 by 28.
  return makeRectangle((bullet.at.x - width / 2) * scale, (bullet.at.y - height / 2) * scale, width * scale,
                       height * scale);
}

void BulletTable::hitTarget(Bullet& bullet) {
  bullet.hitTarget = true;
  if (bullet.bulletType == BulletType::fireBall) bullet.sprite.setAnimation(art_.fireBallBurst);
  bullet.sprite.playCounted({.startFrame = 2}, [this, &bullet] { remove(bullet); });
}

void BulletTable::remove(const Bullet& bullet) {
  bullet.sprite.setAnimation(nullptr);
  bullet.sprite.removeFromParent();
  // Matches by address, since two shots may hold equal values.
  bullets_.remove_if([&](const Bullet& listed) { return &listed == &bullet; });
}

void BulletTable::deleteBullets() {
  while (!bullets_.empty()) remove(bullets_.back());
}

void BulletTable::hideAllBulletSprays() {
  for (auto next = bullets_.begin(); next != bullets_.end();) {
    // Steps on before the removal, which invalidates only the erased element's iterator.
    const Bullet& bullet = *next++;
    if (bullet.hitTarget)
      remove(bullet);
    else if (bullet.bulletType == BulletType::fireBall)
      bullet.sprite.setAnimation(art_.fireBallFlyLoop);
  }
}

int BulletTable::fireBallCount() const {
  return static_cast<int>(std::ranges::count(bullets_, BulletType::fireBall, &Bullet::bulletType));
}

} // namespace dravel
