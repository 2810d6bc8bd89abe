/*
 * Plays a rescue as a chain of states: down to the hero, up out of sight with him, down again at
 * the exit, release and landing. update() drives the states that move, one step a call, while ends
 * of animations and timers carry the chain through those that stand still. y grows upwards, so
 * going down subtracts. startTarrinRescue() has to come first, for it sets the exit that the later
 * states reach through a pointer.
 */
#include "actors/tarrin.h"

#include "actors/character.h"
#include "frame/fader.h"

namespace dravel {
namespace {

constexpr double speed = 8.5;

} // namespace

Tarrin::Tarrin(const LevelContext& level, const TarrinArt& art, const FormArt& tavo, Character& hero)
    : level_(level), art_(art), tavo_(tavo), hero_(hero), scale_(level.textureScalar),
      lineSprite_(level.services.stage, art.rope, zOrderZorvan),
      sprite_(level.services.stage, art.down, zOrderZorvan),
      zorvanDummy_(level.services.stage, tavo.idle, zOrderZorvan) {
  // Among the room's actors, so that the frame round the room is drawn over him as over the hero.
  for (Sprite* part : {&lineSprite_, &sprite_, &zorvanDummy_}) level.topNode.addChild(*part);
  // Anchored at its lower end, the rope stretches upwards from wherever it is placed.
  lineSprite_.anchor = {1, 0};
  lineSprite_.scale.y = 500;
  sprite_.anchor = zorvanDummy_.anchor = {0.5, 0};
  reset();
}

void Tarrin::reset() {
  state_ = State::NOT_ACTIVE;
  sprite_.showStill(art_.down, 1);
  zorvanDummy_.showStill(tavo_.idle, 1);
  for (Sprite* part : {&lineSprite_, &sprite_, &zorvanDummy_}) {
    part->alpha = 1;
    part->isVisible = false;
  }
}

void Tarrin::startTarrinRescue(ExitGate& targetExit) {
  hero_.state = HeroState::TARRIN_RESCUE;
  targetExit_ = &targetExit;
  state_ = State::GOING_DOWN;
  sprite_.position.x = hero_.spriteFoot().x;
  updateYPosition(aboveTheTop());
  lineSprite_.position.x = sprite_.position.x; // it takes its place beside him with his first step
  lineSprite_.isVisible = sprite_.isVisible = true;
  sprite_.play();
  level_.playSound(sounds::sfxTarrinAppear1);
}

void Tarrin::update() {
  const double y = sprite_.position.y;
  const double step = speed * scale_;
  switch (state_) {
  case State::GOING_DOWN:
    // The test comes before the step, so he can sink a little past the hero's foot; grabTavo()
    // then sets him level with it.
    if (y <= hero_.spriteFoot().y) return grabTavo();
    return updateYPosition(y - step);
  case State::GOING_UP:
    if (y > aboveTheTop()) return atTopWithTavo();
    return updateYPosition(y + step);
  case State::GOING_BACK_DOWN:
    if (y <= targetExit_->centre.y + 80 * scale_) return releaseTavo();
    return updateYPosition(y - step);
  case State::GOING_BACK_DOWN_RELEASED:
    // Released exactly 80 units above the exit's centre, he needs nine steps of 8.5 to reach 3.5,
    // which passes this test; reachedExit() then lifts him to 10.
    if (y <= targetExit_->centre.y - 8 * scale_) return reachedExit();
    updateYPosition(y - step);
    return positionTavoNextToTarrin();
  case State::TAVO_GOT_UP: zorvanDummy_.position.x += scale_; return;
  default: return;
  }
}

void Tarrin::grabTavo() {
  state_ = State::GRAB;
  sprite_.position.y = hero_.spriteFoot().y;
  hero_.sprite().isVisible = false;
  sprite_.setAnimation(art_.grab);
  sprite_.playCounted({.startFrame = 2}, [this] {
    after(0.3, [this] {
      state_ = State::GOING_UP;
      sprite_.setAnimation(art_.up);
    });
  });
}

void Tarrin::atTopWithTavo() {
  state_ = State::PAUSE_AT_TOP;
  // He is wholly above the display now, so the jump across to the exit is not seen. The rope
  // follows with the next updateYPosition().
  sprite_.position.x = targetExit_->centre.x - 20 * scale_;
  sprite_.setAnimation(art_.downTavo);
  after(0.3, [this] {
    state_ = State::GOING_BACK_DOWN;
    level_.playSound(sounds::sfxTarrinAppear2);
  });
}

void Tarrin::releaseTavo() {
  state_ = State::GOING_BACK_DOWN_RELEASED;
  sprite_.setAnimation(art_.releaseTavo);
  sprite_.playCounted({.startFrame = 2});
  positionTavoNextToTarrin();
  zorvanDummy_.isVisible = true;
  zorvanDummy_.play();
}

void Tarrin::reachedExit() {
  state_ = State::RELEASE_AND_LAND;
  lineSprite_.isVisible = false;
  sprite_.position.y = targetExit_->centre.y - 10 * scale_;
  sprite_.setAnimation(art_.land);
  sprite_.playCounted({.startFrame = 2});
  zorvanDummy_.position = targetExit_->centre - Point{15, 10} * scale_;
  zorvanDummy_.setAnimation(tavo_.land);
  zorvanDummy_.playCounted({}, [this] { getUp(); });

  after(0.4, [this] { targetExit_->openAndCloseGate(); });
  after(0.8, [this] {
    fadeOut(level_.services.timers, sprite_);
    fadeOut(level_.services.timers, zorvanDummy_);
  });
  // Told at the moment of landing, before the gate opens or the fade starts.
  level_.events.partnerLanded(targetExit_->gateIndex);
}

void Tarrin::getUp() {
  state_ = State::TAVO_GOT_UP;
  zorvanDummy_.setAnimation(tavo_.getup);
  zorvanDummy_.playCounted({.startFrame = 2}, [this] {
    state_ = State::WAITING_FOR_END;
    zorvanDummy_.setAnimation(tavo_.idle);
  });
}

void Tarrin::updateYPosition(double y) {
  sprite_.position.y = y;
  // Copies x as well as y, which is what brings the rope along after a move sideways.
  lineSprite_.position = sprite_.position + Point{4, 65} * scale_;
}

void Tarrin::positionTavoNextToTarrin() { zorvanDummy_.position = sprite_.position + Point{6 * scale_, 0}; }

double Tarrin::aboveTheTop() const {
  return level_.services.stage.display().height + sprite_.getNodeHeight();
}

void Tarrin::after(double seconds, std::function<void()> callback) {
  // The callbacks hold a bare pointer to this object, hence the tie to the lifetime of a sprite
  // that it owns.
  level_.services.timers.after(seconds, sprite_.lifetime(), std::move(callback), {.dontPause = true});
}

} // namespace dravel
