// Everything the game remembers about its player. A default-made profile is a new game.
#pragma once

#include "frame/handover.h"

#include <array>
#include <cstdint>

namespace dravel {

struct Profile {
  // Wider than any value that the save file may hold, so that counting on never overflows.
  using Count = std::int64_t;
  using PerLevel = std::array<Count, constants::totalNumberLevels>; // level 1 is entry 0

  Count soundOn = 1;
  Count musicOn = 1;
  Count numberTarrins = 3; // rescues left

  // Lifetime totals, for the achievements
  Count numberMutationsTotal = 0;
  Count numberWallsDestroyedTotal = 0;
  Count numberShotsTotal = 0;
  Count numberKicksTotal = 0;
  Count linesDrawnTotal = 0;

  Count numberChaptersUnlocked = 1;
  Count numberLevelsUnlocked = 1; // counted across the chapters
  PerLevel levelStars{};          // 0 until the level is finished
  PerLevel levelScores{};

  // Keeps the best stars and the best score, each on its own, and opens what comes next.
  void levelCompleted(const LevelChoice& level, int stars, int score);
  // Back to a new game, but for the two switches.
  void deleteGameProgress() { *this = {.soundOn = soundOn, .musicOn = musicOn}; }

  friend bool operator==(const Profile&, const Profile&) = default;
};

} // namespace dravel
