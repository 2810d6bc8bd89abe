/*
 * Holds what foes share: placing, attacking, dying and coming back. The room's danger layer is the
 * record of who lives: kill clears the foe's cell, and revive keeps it dead and hidden while that
 * cell is 0.
 */
#include "actors/foe.h"

#include "actors/character.h"

namespace dravel {

Foe::Foe(const LevelContext& level, const FoeArt& art, const Home& home, const Kind& kind)
    : level_(level), sprite_(level.services.stage, art.usual, kind.zOrder), art_(art), home_(home),
      kind_(kind), boxSize_{kind.boxShare.width * sprite_.getNodeWidth() / level.textureScalar,
                            kind.boxShare.height * sprite_.getNodeHeight() / level.textureScalar} {
  sprite_.anchor = {0.5, 0};
  home.roomNode.addChild(sprite_);
}

void Foe::place(Point feet, double sink) {
  const double scale = level_.textureScalar;
  // Only the picture is sunk. The hit box stands on the true feet.
  sprite_.position = Point{feet.x, feet.y - sink} * scale;
  box_ = makeRectangle((feet.x - boxSize_.width / 2) * scale, feet.y * scale, boxSize_.width * scale,
                       boxSize_.height * scale);
}

void Foe::revive() {
  isKilled_ = home_.currentRoomData.dangers[home_.cell] == 0;
  paused_ = false;
  direction_ = -1;
  sprite_.isVisible = !isKilled_;
  sprite_.setAnimation(art_.usual);
}

bool Foe::isTargetFor(const Character& hero) const {
  return !isKilled_ &&
         hero.isInAimWindow(sprite_.position / level_.textureScalar + Point{0, boxSize_.height / 2});
}

void Foe::setAttackAnimation() {
  sprite_.setAnimation(art_.attack);
  sprite_.playCounted({.startFrame = kind_.firstFrame}, [this] { sprite_.setAnimation(art_.usual); });
}

void Foe::kill() {
  isKilled_ = true;
  sprite_.setAnimation(art_.die);
  // The foe counts as dead at once, but its picture stays until the animation ends.
  sprite_.playCounted({.startFrame = kind_.firstFrame}, [this] { sprite_.isVisible = false; });
  home_.currentRoomData.dangers.set(home_.cell, 0);
  ++level_.currentLevelInfo.numberEnemiesKilled;
  level_.playSound(kind_.deathSound);
}

void Foe::pause(bool paused) {
  paused_ = paused;
  // Resuming puts the usual animation back, so a dead foe must be hidden by then or it would look
  // alive. During the pause its picture stays only if deathHeldByAPause is set.
  if (isKilled_ && (!paused || !kind_.deathHeldByAPause)) sprite_.isVisible = false;
  if (paused)
    sprite_.pause();
  else
    sprite_.setAnimation(art_.usual);
}

} // namespace dravel
