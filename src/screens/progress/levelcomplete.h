// The screen after a level is won: the score counts up, the stars pop out, and three buttons lead on.
#pragma once

#include "screens/menuScreen.h"
#include "screens/progress/countUp.h"
#include "screens/progress/starAward.h"

namespace dravel {

class LevelComplete : MenuScreen {
public:
  LevelComplete(Services& services, const MenuCatalogue& menu, LevelChoice& choice,
                const LevelResult& result);

private:
  void addButtons();
  ScorePanel addScorePanel();
  void addLevelTitle();
  void loadNextLevel();

  LevelChoice& choice_;
  std::optional<StarAward> starAward_;
  std::optional<CountUp> countUp_;
};

} // namespace dravel
