/*
 * Folds one finished level into the profile: the bests only ever rise, and only a level at the
 * edge of the player's progress can open another.
 */
#include "frame/profile.h"

#include <algorithm>

namespace dravel {

void Profile::levelCompleted(const LevelChoice& level, int stars, int score) {
  const int number = level.levelNumber();
  Count& bestStars = levelStars.at(number - 1);
  Count& bestScore = levelScores.at(number - 1);
  bestStars = std::max<Count>(bestStars, stars);
  bestScore = std::max<Count>(bestScore, score);

  if (level.currentLevel < constants::numberLevels) {
    // Replaying an earlier level opens nothing: with 5 unlocked, finishing 3 leaves the count at
    // 5, while finishing 5 makes it 6.
    if (number == numberLevelsUnlocked) ++numberLevelsUnlocked;
  } else if (level.currentChapter == numberChaptersUnlocked &&
             numberChaptersUnlocked < constants::numberChapters) {
    ++numberChaptersUnlocked;
    numberLevelsUnlocked = std::min<Count>(numberLevelsUnlocked + 1, constants::totalNumberLevels);
  }
}

} // namespace dravel
