/*
 * Steps timers by hand and counts the passes until `fired` changes, at 30 passes to the second. No
 * real clock takes part, so the counts are exact. Each test gets a fresh fixture, with its own
 * timers and counter.
 */
#include "frame/timer.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

struct TimerTest : testing::Test {
  // How many passes it takes until `fired` changes, or -1.
  int passesUntilFired() {
    const int before = fired;
    for (int passes = 1; passes < 100; ++passes) {
      timers.updateAutomaticTimers();
      if (fired != before) return passes;
    }
    return -1;
  }

  Timers timers;
  Lifetime subject;
  int fired = 0;
  std::function<void()> fire = [this] { ++fired; };
};

TEST_F(TimerTest, LastsItsSecondsRoundedUpToFrames) {
  // 0.35 s is 10.5 frames and takes 11; 0.2 + 0.1 lands just above 0.3 in floating point, so it
  // takes 10, not 9.
  for (const auto& [seconds, frames] :
       {std::pair{0.0, 1}, {0.05, 2}, {0.2, 6}, {0.35, 11}, {0.2 + 0.1, 10}, {2.5, 75}}) {
    timers.after(seconds, subject, fire);
    EXPECT_EQ(passesUntilFired(), frames) << seconds;
  }
}

TEST_F(TimerTest, CountsLoopsOneWayAndTwoWay) {
  // `fire` runs once, after the last loop: 3 loops of 3 passes.
  timers.after(0.1, subject, fire, {.maxNumberTimes = 3});
  EXPECT_EQ(passesUntilFired(), 9);
  timers.after(0.2, subject, fire, {.twoWay = true});
  EXPECT_EQ(passesUntilFired(), 11);
  timers.after(0.1, subject, fire, {.maxNumberTimes = TimerOptions::endless});
  EXPECT_EQ(passesUntilFired(), -1);
}

TEST_F(TimerTest, APauseHoldsAllButMarkedTimers) {
  timers.after(0.1, subject, fire);
  timers.after(0.2, subject, fire, {.dontPause = true});
  timers.paused = true;
  EXPECT_EQ(passesUntilFired(), 6);
  timers.paused = false;
  // Still its full 0.1 s: the six paused passes took nothing off.
  EXPECT_EQ(passesUntilFired(), 3);
}

TEST_F(TimerTest, TheHookRunsBeforeTheStartAndAfterTheLastCallback) {
  std::string order;
  const auto timer =
      timers.createTimer(0, subject, [&] { order += 'c'; }, {.updateFunction = [&] { order += 'h'; }});
  timers.updateAutomaticTimers();
  timer->start();
  timers.updateAutomaticTimers();
  timers.updateAutomaticTimers();
  EXPECT_EQ(order, "hch");
}

TEST_F(TimerTest, ACallbackMayDeleteEveryTimerAndItsNewOnesCountInTheSamePass) {
  timers.after(0, subject, [&] {
    timers.deleteAllTimers();
    // Firing on pass 3 means the pass that created it counted as its first.
    timers.after(0.1, subject, fire);
  });
  timers.after(0, subject, [] { ADD_FAILURE() << "a deleted timer ran"; });
  EXPECT_EQ(passesUntilFired(), 3);
}

TEST_F(TimerTest, DiesWithItsSubject) {
  std::optional<Lifetime> shortLived(std::in_place);
  timers.after(0, *shortLived, fire, {.updateFunction = fire, .deletedFunction = fire});
  shortLived.reset();
  // All three functions raise `fired`, so -1 shows that none ran in the 99 passes after the reset.
  EXPECT_EQ(passesUntilFired(), -1);
}

} // namespace
} // namespace dravel
