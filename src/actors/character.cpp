/*
 * Runs the hero one frame at a time as a state machine. update counts timers down, lets
 * updateState act for the current state, then checks whether he has dropped below the room. On
 * entering a room, reset must come before setStartPosition: reset zeroes pos without touching the
 * corner points or collision box, and setStartPosition rebuilds them. pos is the middle of his
 * feet in pixels, while aiming and bullets use design units, hence the divisions by scale_.
 */
#include "actors/character.h"

#include "actors/foes.h"

namespace dravel {
namespace {

using enum HeroState;
using enum Form;

// Frames
constexpr int WAIT = 75;
// No running or airborne step counts this down, so it bars shooting until
// pauseCharacterBeforeMutating clears pauseTime_.
constexpr int PAUSENUM = 15;
constexpr int INITIAL_GATE_TIMER_MAX = 150;
constexpr int OFFSCREEN_DEATH_PAUSE = 60;

void countDown(int& frames) { frames = std::max(0, frames - 1); }

} // namespace

Character::Character(const LevelContext& level, const HeroArt& art, const BulletArt& bulletArt)
    : bulletTable(level, bulletArt), level_(level), art_(art), scale_(level.textureScalar),
      sprite_(level.services.stage, art.at(POWERUP_NONE).run, zOrderZorvan), spriteSize_(sprite_.size()) {
  level.topNode.addChild(sprite_);
}

void Character::reset() {
  state = WAITING_TO_START;
  powerupState = POWERUP_NONE;
  pos = oldPos = speed = {};
  fallSpeedY = distance_ = 0;
  currentSegment_ = nullptr;
  localSegs = {};
  setDirection(1);

  waitTime_ = WAIT;
  pauseTime_ = PAUSENUM;
  exitGateTimer_ = INITIAL_GATE_TIMER_MAX;
  // With previousSegmentTimer_ at 0, hasJustLeft ignores whatever line previousSegment_ still
  // holds.
  landingPause_ = powerupTimer_ = currentBulletWaitTime_ = skipFrameTimer_ = previousSegmentTimer_ = 0;
  changeDirectionCounter_ = gettingStuckCounter_ = hitSideCounter = immunitySoundTimer = wallCrushTimer = 0;
  jumpSoundTimer_ = 0;

  bulletTable.deleteBullets();
  // A shot still pending from before must not go off in the new room.
  if (bulletTimer_) bulletTimer_->remove();

  sprite_.isVisible = true;
  sprite_.alpha = 1;
  isRunAnimationSet_ = false;
  // Needs powerupState cleared first, since formArt looks the pictures up by form.
  show(formArt().idle);
}

void Character::setStartPosition(Point feet) {
  snapTo(feet);
  render();
  setDirection(feet.x >= level_.services.stage.centre().x ? -1 : 1);
}

void Character::update(const Foes& foes) {
  countDown(immunitySoundTimer);
  countDown(wallCrushTimer);
  countDown(jumpSoundTimer_);
  countDown(exitGateTimer_);
  // jump leaves him exactly on the end, so the next update keeps the record through his first step
  // in the air, and the one after drops it.
  if (takeOff_ && pos != takeOff_->end) takeOff_.reset();
  updateState(foes);

  // The sprite's height is pixels already, so the line lies deeper on sharper displays.
  if (state != FALLEN_OFFSCREEN && pos.y < -(50 + spriteSize_.height) * scale_) {
    state = FALLEN_OFFSCREEN;
    // The state test lets this run once per fall, so the 60 frames are not started afresh while he
    // lies there.
    pauseTime_ = OFFSCREEN_DEATH_PAUSE;
  }
  // These count after the state's step. The 1 that airStep puts in skipFrameTimer_ is thus 0 again
  // when update returns, and a line may take him. Counted before the step, it would still turn the
  // first line away.
  countDown(currentBulletWaitTime_);
  countDown(changeDirectionCounter_);
  countDown(skipFrameTimer_);
  countDown(previousSegmentTimer_);
}

void Character::updateState(const Foes& foes) {
  switch (state) {
  case TRANSFORM_PAUSE:
    // The pause lasts until update is next called. The state must be back before updateAnimation,
    // which picks the picture by it.
    state = previousState_;
    updateAnimation();
    break;
  case WAITING_TO_START:
    // Tested before the count: from 75, the 75th update reaches 0 and the 76th lets him drop.
    if (hasStarted()) state = IN_AIR;
    countDown(waitTime_);
    break;
  case IN_AIR:
    airStep();
    updatePowerup();
    break;
  case RUNNING:
    moveOnSeg();
    updatePowerup();
    autoFire(foes);
    break;
  case DEAD_FALL:
    speed.y += constants::playerDeathFallAcceleration * scale_;
    move(speed);
    break;
  case FALLEN_OFFSCREEN:
    // From 60, sixty updates pass and the sixty-first reports the death.
    if (pauseTime_ <= 0) level_.events.playerDies();
    countDown(pauseTime_);
    break;
  case REACHED_EXIT:
  case TARRIN_RESCUE:
  case GAME_OVER: break;
  }
}

void Character::render() { sprite_.position = pos - Point{spriteSize_.width / 2, 3 * scale_}; }

void Character::reachExit() {
  show(formArt().idle);
  state = REACHED_EXIT;
}

// Each call starts the throw and the sound again, so Enemy tests for DEAD_FALL and FallingObject
// tests isAlive before calling.
void Character::killPlayer() {
  level_.playSound(sounds::sfxTavoHurt);
  state = DEAD_FALL;
  speed = {0, constants::playerMoveUpwardsAtDeathSpeed * scale_};
  setFallAnimation();
}

// Forms

void Character::pauseCharacterBeforeMutating() {
  // Two calls need an update between them, or the second would save TRANSFORM_PAUSE itself as the
  // state to return to.
  previousState_ = state;
  state = TRANSFORM_PAUSE;
  pauseTime_ = 0;
  sprite_.showStill(art_.at(POWERUP_NONE).run, 1);
}

void Character::setPowerup(Form form) {
  powerupState = form;
  powerupTimer_ = form == POWERUP_NONE ? 0 : constants::POWER_UP_TIMER;
  // This also clears landingPause_, so a change of form cuts a hard landing short.
  updateAnimation();
}

void Character::updatePowerup() {
  // The call that brings the timer to 0 ends the form. States that do not call this, such as
  // TRANSFORM_PAUSE, hold the clock.
  if (powerupState == POWERUP_NONE || --powerupTimer_ > 0) return;
  setPowerup(POWERUP_NONE);
  level_.playSound(sounds::sfxGameZorvanTransformBack);
}

// Shooting

bool Character::isInAimWindow(Point target) const {
  const Point offset = target - (pos / scale_ + Point{0, height / 2});
  // A straight shot needs a more level target than a lob does.
  const double heightWeight = powerupState == POWERUP_SPARKHULK ? 2 : 1;
  return offset.x * dir > 0 && std::abs(offset.x) < constants::shootXDiff(scale_) &&
         std::abs(offset.y) * heightWeight < constants::shootYDiff(scale_);
}

bool Character::canFireBullet() const {
  return (powerupState == POWERUP_SPARKHULK || powerupState == POWERUP_GLOBBER) && state == RUNNING &&
         currentBulletWaitTime_ <= 0 && pauseTime_ <= 0 && landingPause_ <= 0 &&
         bulletTable.size() < constants::maxPlayerBullets;
}

void Character::autoFire(const Foes& foes) {
  // The cooldown only starts in fireBullet, so the pending timer has to bar a second shot during
  // the 0.1 seconds before it.
  if ((bulletTimer_ && bulletTimer_->isPending()) || !canFireBullet() || !foes.hasTargetFor(*this)) return;
  setAttackAnimation();
  bulletTimer_ = level_.services.timers.after(0.1, sprite_.lifetime(), [this] { fireBullet(); });
}

void Character::fireBullet() {
  // Things may have changed since the shot was set up. A dropped shot costs no cooldown.
  if (!level_.events.isPlaying() || !isAlive() || powerupState == POWERUP_NONE) return;
  currentBulletWaitTime_ = static_cast<int>(std::lround(constants::bulletWaitTimeMax * frameRate));
  // At pos.x 100, scale 2 and dir 1 this gives (100 + 18) / 2 = 59 design units, his front edge. A
  // straight shot starts at 74.
  const Point muzzle{(pos.x + dir * width / 2 * scale_) / scale_, pos.y / scale_ + height * 0.5};
  if (powerupState == POWERUP_GLOBBER) {
    bulletTable.create(muzzle, dir, BulletType::arcing);
  } else {
    level_.playSound(sounds::sfxGamesparkhulk_attack_01);
    bulletTable.create(muzzle + Point{15.0 * dir, 5}, dir, BulletType::straight);
  }
}

// Place and boxes

void Character::setDirection(int direction) {
  dir = direction;
  sprite_.xFlip = direction < 0;
}

double Character::boxHeight() const { return height * scale_ * (powerupState == POWERUP_GLOBBER ? 0.4 : 1); }

// setPosition takes points 0 and 2 as opposite corners, so their order matters. The last two lie
// on his centre line, at three quarters and one quarter of the box's height.
TestPoints Character::getCornerPoints(Point feet) const {
  const double left = feet.x - width / 2 * scale_;
  const double right = feet.x + width / 2 * scale_;
  const double bottom = feet.y;
  const double top = feet.y + boxHeight();
  return {{{left, bottom},
           {right, bottom},
           {right, top},
           {left, top},
           {feet.x, 0.75 * top + 0.25 * bottom},
           {feet.x, 0.25 * top + 0.75 * bottom}}};
}

Rectangle Character::getAttackRectangle() const {
  // Reaches 19 design units to each side, or 15 as Vaultrok, against 9 for the collision box.
  const double halfWidth = (width / 2 + (powerupState == POWERUP_VAULTROK ? 6 : 10)) * scale_;
  return makeRectangle(pos.x - halfWidth, pos.y, 2 * halfWidth, boxHeight());
}

void Character::setPosition(Point feet) {
  pos = feet;
  cornerPoints = getCornerPoints(feet);
  const Point bottomLeft = cornerPoints[0];
  const Point extent = cornerPoints[2] - bottomLeft;
  collisionRectangle_ = makeRectangle(bottomLeft.x, bottomLeft.y, extent.x, extent.y);
}

// Leaves no step between oldPos and pos, where move records one.
void Character::snapTo(Point feet) {
  oldPos = feet;
  setPosition(feet);
}

void Character::move(Point step) {
  oldPos = pos;
  setPosition(pos + step);
}

} // namespace dravel
