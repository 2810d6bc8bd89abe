// A door: the one a level starts at, one between two rooms, or the one it ends at. It only looks and sounds
// like a door; the level decides whether the hero may take it and where it leads.
#pragma once

#include "actors/actorArt.h"
#include "actors/levelContext.h"

namespace dravel {

class ExitGate {
public:
  ExitGate(const LevelContext& level, const DoorArt& art, const Home& home);

  const int gateIndex;
  const Point centre; // of its cell, in pixels

  bool isTouchedBy(const Body& hero) const;

  void setGateOpen();
  void setGateClosed();
  void closeGate();
  void openAndCloseGate();
  // A door that is moving jumps shut, and stays so.
  void pause();

private:
  void playCloseSound() const;
  void play(const AnimationRef& animation);

  const LevelContext& level_;
  AnimationRef closeAnim_;
  AnimationRef openAndCloseAnim_;
  Sprite sprite_;
  Rectangle box_;
  bool isPlayingAnimation_ = false;
};

} // namespace dravel
