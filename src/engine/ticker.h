// Things that move with the engine's clock rather than with the game's update: they go on while a level is
// paused. The clock advances exactly one frame's time at each tick, so that a game can be replayed.
#pragma once

#include <functional>
#include <list>

namespace dravel {

class Stage;

inline constexpr int frameRate = 30;
inline constexpr double oneOverFrameRate = 1.0 / frameRate;

// How many whole periods fit into a number of ticks, forgiving the rounding of periods such as 0.1.
inline long periodsIn(long ticks, double period) {
  return static_cast<long>(static_cast<double>(ticks) * oneOverFrameRate / period + 1e-9);
}

class Ticker {
public:
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

protected:
  explicit Ticker(Stage& stage);
  ~Ticker();

private:
  friend class Stage;
  // May destroy any ticker, itself included.
  virtual void tick() = 0;

  Stage& clock_;
  std::list<Ticker*>::iterator entry_;
};

} // namespace dravel
