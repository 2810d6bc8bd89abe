// What the screens leave for one another: the level to play, and how it went.
#pragma once

#include "frame/constants.h"

#include <optional>

namespace dravel {

struct LevelChoice {
  int currentChapter = 1;
  int currentLevel = 1;
  std::optional<int> goStraightToChapter; // the page that level select is to open on

  // Counted from 1 across the chapters.
  int levelNumber() const { return (currentChapter - 1) * constants::numberLevels + currentLevel; }
};

// The counters of one play of a level. Restarting a room sets them back to what they were at its entry.
struct LevelInfo {
  int totalCollectables = 0;
  int numberCollected = 0;
  int numberMutations = 0;
  int numberEnemiesKilled = 0;
  int numberWallsDestroyed = 0;
  double stepsCounter = 0;
};

struct LevelResult {
  LevelInfo currentLevelInfo; // with whole steps
  int bonusTimer = 0;
  int scoreWithoutTimeAndSteps = 0;
  int score = 0;
  int stars = 0;
};

} // namespace dravel
