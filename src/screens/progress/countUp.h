// Builds a level's score up on the panel: the time bonus is counted in, the steps are counted off and the
// pickups are counted out, with a rest before each.
#pragma once

#include "engine/repeatingTimer.h"
#include "frame/services.h"

namespace dravel {

struct ScorePanel {
  Node& pickupSprite;
  Label& scoreText;
  Label& pickupsText;
  Label& timeText;
  Label& stepsText;
  Node& upSprite;
  Node& downSprite;
};

class CountUp {
public:
  CountUp(Services& services, const ScorePanel& panel, const LevelResult& result,
          std::function<void()> onFinished);

private:
  enum class Phase {
    showingBase,
    countingTime,
    showingBonus,
    countingSteps,
    showingTotal,
    countingPickups,
    over
  };

  struct Count {
    int total;
    int step;
    int counted = 0;

    // False when there was nothing left to count.
    bool advance();
  };

  void animateTexts();
  bool rest();
  void writeScore();

  const Stage& stage_;
  ScorePanel panel_;
  std::function<void()> onFinished_;
  int baseScore_;
  int totalPickups_;
  Count time_;
  Count steps_;
  Count pickups_;

  Phase phase_ = Phase::showingBase;
  std::optional<long> restingSince_; // a frame of the stage's clock
  LoopedEffect upSound_;
  LoopedEffect downSound_;
  RepeatingTimer timerAnimation_;
};

} // namespace dravel
