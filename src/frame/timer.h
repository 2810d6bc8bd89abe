// Every delay in the game is a whole number of frames, counted here once in each update.
#pragma once

#include "engine/lifetime.h"

#include <functional>
#include <vector>

namespace dravel {

struct TimerOptions {
  static constexpr int endless = -1;

  bool dontPause = false; // goes on counting while the level is paused
  bool twoWay = false;    // a loop counts up and then down again
  int maxNumberTimes = 1; // loops before the end
  // Runs in every frame, started or not, and in the last one after the end callback.
  std::function<void()> updateFunction;
  // Runs instead of the end callback when the timer is deleted early.
  std::function<void()> deletedFunction;
  // The scene machine's own, such as the lifting of the loading screen: a screen that clears its timers as it
  // leaves does not take these with it.
  bool ofTheFrame = false;
};

class Timer {
public:
  void start() { paused_ = false; }
  void pause() { paused_ = true; }
  // Neither callback nor update runs again.
  void remove();
  bool isPending() const { return !deleted_ && !subject_.expired(); }

private:
  friend class Timers;
  void update();
  void loopFinished();

  Lifetime::Watch subject_;
  std::function<void()> callbackFunction_;
  TimerOptions options_;
  int numberFrames_ = 0;
  int currentFrame_ = 1;
  int numberTimes_ = 0;
  bool movingUp_ = true;
  bool paused_ = true;
  bool deleted_ = false;
};

using TimerRef = std::shared_ptr<Timer>;

class Timers {
public:
  // The level's pause. It holds every timer that is not marked `dontPause`.
  bool paused = false;

  // A timer of ceil(seconds * 30) frames, waiting to be started. It dies quietly with its subject.
  TimerRef createTimer(double seconds, const Lifetime& subject, std::function<void()> callback,
                       TimerOptions options = {});
  // The same, started.
  TimerRef after(double seconds, const Lifetime& subject, std::function<void()> callback,
                 TimerOptions options = {});

  // Timers made by a callback get their first count in the same pass.
  void updateAutomaticTimers();
  // As a change of screen does.
  void deleteAllTimers();
  // Every timer but the frame's own: what a screen or a room drops when it is done with.
  void deleteScreenTimers();

private:
  std::vector<TimerRef> timerTable_;
};

} // namespace dravel
