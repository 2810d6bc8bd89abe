// Which animation the hero shows, and how one leads to the next. This is more than looks: the canvas on show
// sets his reach, and a hard landing lasts until he has got up.
#include "actors/character.h"

#include <utility>

namespace dravel {
namespace {

constexpr sounds::Effect landingSound(Form form) {
  switch (form) {
  case Form::POWERUP_SKYREND:
  case Form::POWERUP_SPARKHULK: return sounds::sfxGamesparrkhulk_landheavy_01;
  case Form::POWERUP_VAULTROK: return sounds::sfxGamevaultrok_landheavy_01;
  case Form::POWERUP_GLOBBER: return sounds::sfxGameglobber_landheavy_01;
  default: return sounds::sfxGametavo_landheavy_01;
  }
}

} // namespace

void Character::show(const AnimationRef& animation, Playing playing) {
  sprite_.setAnimation(animation);
  playing_ = playing;
}

void Character::playOnceFrom(int frame) {
  sprite_.playCounted({.startFrame = frame}, [this] { animationCompleted(); });
}

void Character::setFallAnimation() {
  show(formArt().fall);
  playOnceFrom(1);
}

void Character::setJumpAnimation() {
  if (playing_ == Playing::jump) return;
  show(formArt().jump, Playing::jump);
  playOnceFrom(1);
  if (powerupState == Form::POWERUP_VAULTROK && jumpSoundTimer_ == 0) {
    level_.playSound(sounds::sfxGametavovaultrok_jump_01);
    jumpSoundTimer_ = 3; // a tenth of a second
  }
}

void Character::setLandAnimation() {
  if (playing_ == Playing::landing) return;
  show(formArt().land, Playing::landing);
  playOnceFrom(2);
  level_.playSound(landingSound(powerupState));
}

void Character::setGetupAnimation() {
  // A change of form may have put him back on his feet already.
  if (playing_ == Playing::getup || landingPause_ <= 0) return;
  show(formArt().getup, Playing::getup);
  playOnceFrom(1);
}

void Character::playOneLoop(const AnimationRef& animation) {
  show(animation, Playing::oneLoop);
  playOnceFrom(1);
  isRunAnimationSet_ = false;
}

void Character::setAttackAnimation() {
  if (formArt().attack) playOneLoop(formArt().attack);
}

void Character::setBreakBlockAnimation() {
  playOneLoop(powerupState == Form::POWERUP_SKYREND ? formArt().attack : sprite_.animation());
}

void Character::updateAnimation() {
  landingPause_ = 0;
  if (state != HeroState::IN_AIR)
    show(state == HeroState::RUNNING ? formArt().run : formArt().idle);
  else if (speed.y < 0)
    setFallAnimation();
  else
    setJumpAnimation();
}

void Character::animationCompleted() {
  // A jump holds its last frame until the top of the arc.
  if (playing_ == Playing::jump) return;
  switch (std::exchange(playing_, Playing::nothing)) {
  case Playing::oneLoop: updateAnimation(); break;
  case Playing::landing:
    level_.services.timers.after(0.2, sprite_.lifetime(), [this] { setGetupAnimation(); });
    break;
  case Playing::getup: landingPause_ = 0; break;
  default: break;
  }
}

void Character::setPaused(bool paused) {
  if (paused)
    sprite_.pause();
  else if (playing_ == Playing::nothing || playing_ == Playing::jump)
    sprite_.play();
  else
    playOnceFrom(2);
}

} // namespace dravel
