/*
 * Runs a small state machine on a repeating timer, with rests and counts taking turns. Each tick
 * writes the score from the current counts and then does the work of one phase: a return keeps the
 * phase for the next tick, and a break moves on to the next one. The arrows and looped sounds are
 * switched as the phases change, and the callback runs when the pickups have been counted.
 */
#include "screens/progress/countUp.h"

#include <fmt/core.h>

namespace dravel {
namespace {

constexpr double timerInterval = 0.025;
constexpr int restFrames = 2 * frameRate;

} // namespace

bool CountUp::Count::advance() {
  if (counted >= total) return false;
  // Cut off at the total, so a total of 120 in steps of 50 is shown as 0, 50, 100, 120.
  counted = std::min(total, counted + step);
  return true;
}

// The timer is the last member, so everything that animateTexts uses is built before it and
// destroyed after it.
CountUp::CountUp(Services& services, const ScorePanel& panel, const LevelResult& result,
                 std::function<void()> onFinished)
    : stage_(services.stage), panel_(panel), onFinished_(std::move(onFinished)),
      baseScore_(result.scoreWithoutTimeAndSteps),
      totalPickups_(result.currentLevelInfo.totalCollectables), time_{.total = result.bonusTimer, .step = 50},
      steps_{.total = static_cast<int>(result.currentLevelInfo.stepsCounter), .step = 5},
      pickups_{.total = result.currentLevelInfo.numberCollected, .step = 1},
      upSound_(services.audio, sounds::numberCountupLoop),
      downSound_(services.audio, sounds::numberCountdownLoop),
      timerAnimation_(services.stage, timerInterval, [this] { animateTexts(); }) {
  panel.pickupSprite.isVisible = panel.upSprite.isVisible = panel.downSprite.isVisible = false;
}

// A count is written before it advances, so it is seen to start from nothing.
void CountUp::animateTexts() {
  if (phase_ == Phase::over) return;
  writeScore();

  switch (phase_) {
  case Phase::showingBase:
    if (rest()) return;
    panel_.upSprite.isVisible = true;
    upSound_.start();
    break;

  case Phase::countingTime:
    panel_.timeText.setText(std::to_string(time_.counted));
    // Still true on the step that reaches the total, which gives one more tick to write that total
    // before the phase ends.
    if (time_.advance()) return;
    panel_.upSprite.isVisible = false;
    break;

  case Phase::showingBonus:
    upSound_.stop();
    if (rest()) return;
    panel_.downSprite.isVisible = true;
    downSound_.start();
    break;

  case Phase::countingSteps:
    panel_.stepsText.setText(std::to_string(steps_.counted));
    if (steps_.advance()) return;
    panel_.downSprite.isVisible = false;
    downSound_.stop();
    break;

  case Phase::showingTotal:
    if (rest()) return;
    panel_.pickupSprite.isVisible = true;
    // With no pickups the next phase writes its zero and ends on its first tick, so no sound is
    // started for it.
    if (pickups_.total > 0) upSound_.start();
    break;

  case Phase::countingPickups:
    panel_.pickupsText.setText(fmt::format("{}/{}", pickups_.counted, totalPickups_));
    if (pickups_.advance()) return;
    upSound_.stop();
    // The phase is advanced after this returns, so the callback must not destroy this object.
    onFinished_();
    break;

  case Phase::over: break;
  }
  // Phases follow the order of the enum, so a new one has to be declared at its place in the
  // sequence.
  phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
}

// False once the rest is over.
bool CountUp::rest() {
  if (!restingSince_) restingSince_ = stage_.frame();
  // Measured in the stage's frames, not in ticks: at 60 frames a second the rest ends on the first
  // tick more than 120 frames after it began. Clearing the start readies it for the next rest.
  if (stage_.frame() - *restingSince_ > restFrames) restingSince_.reset();
  return restingSince_.has_value();
}

// It stops at zero, as the saved score does.
void CountUp::writeScore() {
  // A base of 100 with 50 counted in and 20 steps at 10 each would come to -50, and is written as
  // 0. Pickups do not change the score.
  const int score = baseScore_ + time_.counted - steps_.counted * constants::bonusLostPerStep;
  panel_.scoreText.setText(std::to_string(std::max(0, score)));
}

} // namespace dravel
