// How the hero falls, runs along lines, jumps off them, lands and turns.
#include "actors/character.h"

namespace dravel {
namespace {

using enum HeroState;

constexpr double STEPNUM = 3.5;
// As good as for ever: it is getting up that ends a hard landing.
constexpr int FALL_PAUSE_LENGTH = 999 * frameRate;
// Built from the plain jump, so a small hop is the same in every form.
constexpr Point miniJump{constants::normalJump.x * 0.5, constants::normalJump.y * 0.7};

constexpr Point getJumpValues(Form form) {
  switch (form) {
  case Form::POWERUP_SKYREND: return constants::skyrendJump;
  case Form::POWERUP_SPARKHULK: return constants::sparkhulkJump;
  case Form::POWERUP_VAULTROK: return constants::vaultrokJump;
  case Form::POWERUP_GLOBBER: return constants::globberJump;
  default: return constants::normalJump;
  }
}

// distance_ is measured from start, so running right leads to endPoint and running left back to
// start.
Point endAhead(const Segment& segment, int dir) { return dir > 0 ? segment.endPoint : segment.start; }

} // namespace

void Character::airStep() {
  const double terminal = constants::playerMaxFallSpeed * scale_;
  const double gravity = constants::playerFallAcceleration * scale_;
  skipFrameTimer_ = 1;
  gettingStuckCounter_ = 0;

  // Upward is positive, so terminal is negative. fallSpeedY follows the real speed until the cap,
  // then goes on growing, so a long drop still counts as a hard landing. With terminal -5 and
  // gravity -1, a speed of -5 stays there while fallSpeedY goes to -6, then -7.
  if (speed.y > terminal) fallSpeedY = speed.y;
  fallSpeedY += gravity;
  speed = {speed.x * 0.98, std::max(speed.y + gravity, terminal)};
  move(speed);

  if (playing_ == Playing::jump && speed.y < 0) setFallAnimation();
}

void Character::moveOnSeg() {
  if (!currentSegment_) return jump(Jump::mini);
  if (landingPause_ > 0) {
    --landingPause_;
    return;
  }
  // The flag keeps the run animation from restarting every frame, and a one-loop animation is left
  // to finish first.
  if (!isRunAnimationSet_ && playing_ != Playing::oneLoop) {
    show(formArt().run);
    isRunAnimationSet_ = true;
  }

  // oldPos is where he stood when the last call began. The sixth call in a row that finds him
  // unmoved makes him hop, which clears currentSegment_.
  gettingStuckCounter_ = oldPos == pos ? gettingStuckCounter_ + 1 : 0;
  if (gettingStuckCounter_ > 5) jump(Jump::mini);
  oldPos = pos;
  if (!currentSegment_) return;

  // The feet move on from wherever a nudge has left them. Only `distance_` decides where the line ends.
  const Segment& segment = *currentSegment_;
  // A positive segment.speed carries him towards endPoint: at 0.5 he runs right at 1.5 times his
  // pace and left at half of it.
  const double step = STEPNUM * dir * (1 + segment.speed * dir) * constants::playerMovementSpeed * scale_;
  distance_ += step;
  if (dir > 0 ? distance_ > segment.length : distance_ < 0) {
    // What is left of the step is dropped: at 98 of 100, a step of 5 puts him on the end, and the
    // next line starts at 0, not 3.
    setPosition(endAhead(segment, dir));
    loadNextSegment();
  } else {
    setPosition(pos + segment.unit * step);
  }
  level_.currentLevelInfo.stepsCounter += std::abs(step * 0.05);
}

// No neighbour means a full jump, and a neighbour that is no platform is a wall to turn at. A line
// he has only just joined or left is hopped over, which keeps him from flicking back and forth
// between two lines.
void Character::loadNextSegment() {
  const Segment* next = dir > 0 ? currentSegment_->right : currentSegment_->left;
  if (!next)
    jump(Jump::full);
  else if (!next->platform)
    changeDirection();
  else if (skipFrameTimer_ > 0 || hasJustLeft(*next))
    jump(Jump::mini);
  else
    standOn(*next, dir > 0 ? 0 : next->length);
}

void Character::standOn(const Segment& segment, double distance) {
  currentSegment_ = &segment;
  distance_ = distance;
  localSegs = {&segment, segment.left, segment.right};
}

bool Character::hasJustLeft(const Segment& segment) const {
  return previousSegmentTimer_ > 0 && previousSegment_ &&
         areSegmentsTheSame(segment, *previousSegment_, scale_);
}

void Character::jump(Jump kind) {
  setJumpAnimation();
  if (kind == Jump::full && powerupState == Form::POWERUP_VAULTROK)
    level_.events.showVaultrokJumpFX(spriteFoot());
  // Wherever on the line he was, he leaves from the end ahead. This must come before setToFalling,
  // which clears currentSegment_.
  if (currentSegment_) {
    takeOff_ = TakeOff{endAhead(*currentSegment_, dir), *currentSegment_};
    setPosition(takeOff_->end);
  }
  const Point takeOff = kind == Jump::full ? getJumpValues(powerupState) : miniJump;
  speed = Point{takeOff.x * dir, takeOff.y} * scale_;
  setToFalling();
}

void Character::setToFalling() {
  state = IN_AIR;
  currentSegment_ = nullptr;
  localSegs = {};
  previousSegmentTimer_ = gettingStuckCounter_ = 0;
  skipFrameTimer_ = 1;
  isRunAnimationSet_ = false;
}

// The line lets him fall past its end as a line he has just left.
bool Character::fallFromTakeOff() {
  if (!takeOff_) return false;
  setPosition(takeOff_->end);
  previousSegment_ = takeOff_->line;
  previousSegmentTimer_ = 2;
  return true;
}

void Character::joinSegment(const Segment& segment, Point crossing) {
  if (skipFrameTimer_ > 0) {
    // Every line turned away uses up a count, besides the one update takes off.
    --skipFrameTimer_;
    return;
  }
  if (hasJustLeft(segment) || (currentSegment_ && areSegmentsTheSame(segment, *currentSegment_, scale_)))
    return;
  skipFrameTimer_ = 1;
  previousSegmentTimer_ = 2;
  if (!segment.platform) return bounceOff();

  if (state == IN_AIR) {
    state = RUNNING;
    // Both speeds are negative in a fall, so the minimum is the faster one.
    if (std::min(speed.y, fallSpeedY) <= constants::LANDING_CRASH_THRESHOLD * scale_) {
      landingPause_ = FALL_PAUSE_LENGTH;
      setLandAnimation();
    }
  }
  // Must come before standOn replaces currentSegment_, which is null when he lands from the air.
  if (currentSegment_) previousSegment_ = SegmentEnds{*currentSegment_};
  standOn(segment, maths::distance(segment.start, crossing));
  snapTo(crossing);
}

void Character::bounceOff() {
  const double fastest = 1.5 * scale_;
  const double slowest = state == RUNNING ? scale_ : fastest;
  // On a line the rebound is held between 1 and 1.5 design units a frame: 4 gives 2.6, cut to 1.5,
  // and 1.2 gives 0.78, raised to 1. In the air both limits are 1.5. changeDirection then reverses
  // it.
  speed.x = maths::sign(speed.x) * std::clamp(std::abs(speed.x * 0.65), slowest, fastest);
  if (speed.y < -scale_) speed.y *= 0.8;
  changeDirection();
  if (state == IN_AIR) landingPause_ = 0;
}

void Character::changeDirection() {
  // A second touch of the wall within these few frames would otherwise turn him straight back into
  // it.
  if (changeDirectionCounter_ > 0) return;
  changeDirectionCounter_ = 3;
  setDirection(-dir);
  speed.x = -speed.x;
  // A nudge away from the wall. His box follows with his next move.
  pos.x += dir * 2 * scale_;
}

} // namespace dravel
