/*
 * Moves each running timer on by a frame, runs its callback after the last of its loops, and drops
 * finished timers once the walk over the table is done. `createTimer` leaves the starting to its
 * caller, while `after` starts the timer at once.
 */
#include "frame/timer.h"

#include "engine/ticker.h"

#include <cmath>

namespace dravel {

void Timer::remove() {
  // Asked before the flag is set, so that removing a timer that has already ended does not call
  // `deletedFunction`.
  const bool wasPending = isPending();
  deleted_ = true;
  if (wasPending && options_.deletedFunction) options_.deletedFunction();
}

void Timer::update() {
  if (!paused_) {
    currentFrame_ += movingUp_ ? 1 : -1;
    // A two-way timer counts up and back down before a loop is over: with 3 frames, from 1, it
    // goes 2, 3, 3, 2, 1. A one-way timer goes 2, 3 and then back to 1.
    if (currentFrame_ > numberFrames_ && options_.twoWay) {
      currentFrame_ = numberFrames_;
      movingUp_ = false;
    } else if (currentFrame_ > numberFrames_ || (options_.twoWay && currentFrame_ <= 1)) {
      currentFrame_ = 1;
      movingUp_ = true;
      loopFinished();
    }
  }
  // Comes after `loopFinished`, whose callback may have destroyed the subject.
  if (options_.updateFunction && !subject_.expired()) options_.updateFunction();
}

void Timer::loopFinished() {
  if (options_.maxNumberTimes == TimerOptions::endless || ++numberTimes_ < options_.maxNumberTimes) return;
  deleted_ = true;
  if (callbackFunction_) callbackFunction_();
}

TimerRef Timers::createTimer(double seconds, const Lifetime& subject, std::function<void()> callback,
                             TimerOptions options) {
  auto timer = std::make_shared<Timer>();
  timer->subject_ = subject.watch();
  timer->callbackFunction_ = std::move(callback);
  timer->options_ = std::move(options);
  timer->numberFrames_ = static_cast<int>(std::ceil(seconds * frameRate));
  timerTable_.push_back(timer);
  return timer;
}

TimerRef Timers::after(double seconds, const Lifetime& subject, std::function<void()> callback,
                       TimerOptions options) {
  auto timer = createTimer(seconds, subject, std::move(callback), std::move(options));
  timer->start();
  return timer;
}

void Timers::updateAutomaticTimers() {
  // Callbacks append to the table, so it is walked by index and only shortened afterwards.
  for (std::size_t next = 0; next < timerTable_.size();) {
    Timer& timer = *timerTable_[next++];
    if (timer.isPending() && (!paused || timer.options_.dontPause)) timer.update();
  }
  std::erase_if(timerTable_, [](const TimerRef& timer) { return !timer->isPending(); });
}

void Timers::deleteAllTimers() {
  // Walks a copy, because a `deletedFunction` may add timers to the table, which would upset a
  // walk over the table itself.
  for (const auto& timer : std::vector(timerTable_)) timer->remove();
}

void Timers::deleteScreenTimers() {
  for (const auto& timer : std::vector(timerTable_))
    if (!timer->options_.ofTheFrame) timer->remove();
}

} // namespace dravel
