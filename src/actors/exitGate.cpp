/*
 * Shows, sounds and hit-tests one door. Its gate index picks the animations and sounds.
 * setGateOpen and setGateClosed hold a still picture, while closeGate and openAndCloseGate start a
 * moving one and set the flag that pause goes by.
 */
#include "actors/exitGate.h"

namespace dravel {
namespace {

// Every door animation rests shut on its first frame. A closing one is wide open on its second.
constexpr int closedFrame = 1;
constexpr int firstMovingFrame = 2;

} // namespace

ExitGate::ExitGate(const LevelContext& level, const DoorArt& art, const Home& home)
    : gateIndex(home.currentRoomData.information[home.cell]), centre(level.grid.centreOf(home.cell)),
      level_(level), sprite_(level.services.stage, nullptr, zOrderExitGates) {
  // Nobody leaves by the start gate or arrives by the final one, so each makes do with a single animation.
  if (gateIndex == startGateNumber) {
    closeAnim_ = openAndCloseAnim_ = art.doorStartCloseAnim;
  } else if (gateIndex == finalGateNumber) {
    closeAnim_ = openAndCloseAnim_ = art.doorExitOpenAndCloseAnim;
  } else {
    closeAnim_ = art.doorTwoWayCloseAnim;
    openAndCloseAnim_ = art.doorTwoWayOpenAndCloseAnim;
  }

  const double scale = level.textureScalar;
  const double bottom = centre.y - level.grid.tileSize / 2;
  // Only 5 design units wide, so he must be well inside the doorway.
  box_ = makeRectangle(centre.x - 2.5 * scale, bottom, 5 * scale, 40 * scale);
  sprite_.anchor = {0.5, 0};
  sprite_.position = {centre.x, bottom - scale};
  home.roomNode.addChild(sprite_);
  // The sprite was made without an animation, and this gives it its first picture.
  setGateClosed();
}

bool ExitGate::isTouchedBy(const Body& hero) const {
  const Point offset = hero.pos - box_.centre();
  // When the hero stands in the middle of the door, his corners are 9 design units out and miss
  // the box, which reaches 2.5. The test points on his centre line are what hit it.
  return offset.x < hero.getWidth() && offset.y < hero.getHeight() &&
         std::ranges::any_of(hero.cornerPoints, [this](Point point) { return box_.containsPoint(point); });
}

void ExitGate::setGateOpen() {
  // closeGate starts from this same frame, so an open door begins to close without a jump.
  sprite_.showStill(closeAnim_, firstMovingFrame);
  isPlayingAnimation_ = false;
}

void ExitGate::setGateClosed() {
  sprite_.showStill(closeAnim_, closedFrame);
  isPlayingAnimation_ = false;
}

void ExitGate::closeGate() {
  playCloseSound();
  play(closeAnim_);
}

void ExitGate::openAndCloseGate() {
  level_.services.timers.after(1.2, sprite_.lifetime(), [this] { playCloseSound(); });
  level_.playSound(gateIndex == finalGateNumber ? sounds::sfxGameDoor_Openlevelend_01
                                                : sounds::sfxGameDoor_Open_01);
  play(openAndCloseAnim_);
}

void ExitGate::pause() {
  // A door held open by setGateOpen has the flag down and stays open.
  if (isPlayingAnimation_) setGateClosed();
}

void ExitGate::play(const AnimationRef& animation) {
  sprite_.setAnimation(animation);
  sprite_.playCounted({.startFrame = firstMovingFrame});
  isPlayingAnimation_ = true;
}

void ExitGate::playCloseSound() const {
  level_.playSound(gateIndex == startGateNumber ? sounds::sfxGameDoor_Closelevelstart_01
                                                : sounds::sfxGameDoor_Close_01);
}

} // namespace dravel
