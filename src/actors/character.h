// The hero. Nobody steers him: he waits at the gate, drops, runs along whatever he lands on, jumps off its
// end and turns at walls. A power-up gives him another form for a while, with its own jump and its own trick.
//
// character.cpp has his states, boxes and shots, characterMotion.cpp his running and jumping, and
// characterAnimation.cpp his looks.
#pragma once

#include "actors/bullet.h"

namespace dravel {

class Character final : public Body {
public:
  // The box, in design units.
  static constexpr double width = 18;
  static constexpr double height = 33;

  Character(const LevelContext& level, const HeroArt& art, const BulletArt& bulletArt);

  // Every projectile in the room, the boss's included.
  BulletTable bulletTable;
  Form powerupToChangeTo = Form::POWERUP_NONE;

  // At every entry into a room.
  void reset();
  void setStartPosition(Point feet);
  void update(const Foes& foes);
  void render();
  void setPaused(bool paused);

  bool hasStarted() const { return waitTime_ <= 0; }
  // For his first seconds in a room no gate takes him.
  bool mayLeave() const { return exitGateTimer_ <= 0; }
  void reachExit();

  void pauseCharacterBeforeMutating();
  void setPowerup(Form form);
  void setAttackAnimation();
  // Whether a target's middle, in design units, is ahead of him and near enough to shoot at.
  bool isInAimWindow(Point target) const;

  const Rectangle& collisionRectangle() const { return collisionRectangle_; }
  Rectangle getAttackRectangle() const;
  Sprite& sprite() { return sprite_; }
  // The middle of his picture's bottom edge, as last drawn.
  Point spriteFoot() const { return sprite_.position + Point{spriteSize_.width / 2, 0}; }

  double getWidth() const override { return sprite_.getNodeWidth(); }
  double getHeight() const override { return sprite_.getNodeHeight(); }
  TestPoints getCornerPoints(Point feet) const override;
  void setPosition(Point feet) override;
  void joinSegment(const Segment& segment, Point crossing) override;
  void changeDirection() override;
  void setToFalling() override;
  bool fallFromTakeOff() override;
  void setBreakBlockAnimation() override;
  void killPlayer() override;

private:
  enum class Jump { full, mini };
  // The animation whose end he is waiting for.
  enum class Playing { nothing, jump, oneLoop, landing, getup };

  void updateState(const Foes& foes);
  void updatePowerup();
  void autoFire(const Foes& foes);
  bool canFireBullet() const;
  void fireBullet();
  double boxHeight() const;
  void setDirection(int direction);
  void snapTo(Point feet);
  void move(Point step);

  void airStep();
  void moveOnSeg();
  void loadNextSegment();
  void standOn(const Segment& segment, double distance);
  bool hasJustLeft(const Segment& segment) const;
  void jump(Jump kind);
  void bounceOff();

  const FormArt& formArt() const { return art_.at(powerupState); }
  void show(const AnimationRef& animation, Playing playing = Playing::nothing);
  void playOnceFrom(int frame);
  void playOneLoop(const AnimationRef& animation);
  void setFallAnimation();
  void setJumpAnimation();
  void setLandAnimation();
  void setGetupAnimation();
  void updateAnimation();
  void animationCompleted();

  const LevelContext& level_;
  const HeroArt& art_;
  const double scale_;
  Sprite sprite_;
  const Size spriteSize_; // of the plain hero, whatever his form
  Rectangle collisionRectangle_;

  HeroState previousState_ = HeroState::WAITING_TO_START;
  const Segment* currentSegment_ = nullptr;
  double distance_ = 0; // along it
  std::optional<SegmentEnds> previousSegment_;
  // The end he has jumped off, and its line, until a frame begins with him elsewhere.
  struct TakeOff {
    Point end;
    SegmentEnds line;
  };
  std::optional<TakeOff> takeOff_;

  // Frames
  int waitTime_ = 0;
  int exitGateTimer_ = 0;
  int pauseTime_ = 0; // lying below the room
  int landingPause_ = 0;
  int powerupTimer_ = 0;
  int currentBulletWaitTime_ = 0;
  int skipFrameTimer_ = 0;       // no line may take him
  int previousSegmentTimer_ = 0; // the line he has just left may not
  int changeDirectionCounter_ = 0;
  int gettingStuckCounter_ = 0;
  int jumpSoundTimer_ = 0; // Vaultrok's little hops can come a frame apart, and his sound would stutter

  TimerRef bulletTimer_;
  Playing playing_ = Playing::nothing;
  bool isRunAnimationSet_ = false;
};

} // namespace dravel
