// Calls back once for each period that has passed, for as long as it exists.
// A period shorter than half a frame means once a frame.
#pragma once

#include "engine/lifetime.h"
#include "engine/ticker.h"

namespace dravel {

class RepeatingTimer final : Ticker {
public:
  RepeatingTimer(Stage& stage, double period, std::function<void()> callback)
      : Ticker(stage), period_(period < oneOverFrameRate / 2 ? oneOverFrameRate : period),
        callback_(std::move(callback)) {}

private:
  void tick() override {
    const auto watch = lifetime_.watch();
    const auto callback = callback_;
    const long due = periodsIn(ticks_ + 1, period_) - periodsIn(ticks_, period_);
    ++ticks_;
    for (long fired = 0; fired < due && !watch.expired(); ++fired) callback();
  }

  double period_;
  std::function<void()> callback_;
  long ticks_ = 0;
  Lifetime lifetime_;
};

} // namespace dravel
