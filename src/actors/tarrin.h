// The partner. For the price of one rescue he drops in on his rope, picks the hero up and sets him down at
// the room's way out. The level is paused all the while, so everything here runs through a pause.
#pragma once

#include "actors/exitGate.h"

namespace dravel {

class Character;

class Tarrin {
public:
  enum class State {
    NOT_ACTIVE = 0,
    GOING_DOWN = 1,
    GRAB = 4,
    GOING_UP = 5,
    PAUSE_AT_TOP = 6,
    GOING_BACK_DOWN = 7,
    GOING_BACK_DOWN_RELEASED = 9,
    RELEASE_AND_LAND = 10,
    TAVO_GOT_UP = 11,
    WAITING_FOR_END = 12,
  };

  Tarrin(const LevelContext& level, const TarrinArt& art, const FormArt& tavo, Character& hero);

  bool isActive() const { return state_ != State::NOT_ACTIVE; }
  void reset();
  void startTarrinRescue(ExitGate& targetExit);
  void update();

private:
  void grabTavo();
  void atTopWithTavo();
  void releaseTavo();
  void reachedExit();
  void getUp();

  void updateYPosition(double y);
  void positionTavoNextToTarrin();
  double aboveTheTop() const;
  void after(double seconds, std::function<void()> callback);

  const LevelContext& level_;
  const TarrinArt& art_;
  const FormArt& tavo_;
  Character& hero_;
  const double scale_;
  Sprite lineSprite_;
  Sprite sprite_;
  Sprite zorvanDummy_; // stands in for the hero from the moment he is let go
  State state_ = State::NOT_ACTIVE;
  ExitGate* targetExit_ = nullptr;
};

} // namespace dravel
