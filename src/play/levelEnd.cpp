#include "play/levelEnd.h"

#include <fmt/core.h>

#include <numeric>
#include <utility>

namespace dravel {
namespace {

constexpr int achieved = 100;

struct Tally {
  const char* id;
  Profile::Count Profile::*total;
  int goal;
};

constexpr Tally tallies[] = {
    {"morphed", &Profile::numberMutationsTotal, 100}, {"broken", &Profile::numberWallsDestroyedTotal, 100},
    {"shot", &Profile::numberShotsTotal, 100},        {"kick", &Profile::numberKicksTotal, 100},
    {"meters", &Profile::linesDrawnTotal, 200},
};

Profile::Count chapterSum(const Profile::PerLevel& values, int chapter) {
  const auto* first = values.begin() + std::ptrdiff_t{chapter - 1} * constants::numberLevels;
  return std::accumulate(first, first + constants::numberLevels, Profile::Count{0});
}

// Every achievement that the progress proves is reported again at every level's end, as well as the one that
// this level has just earned: a game stopped between its save and its records would otherwise lose for good
// what the save shows was won. The records keep the best, so a second report changes nothing.
void reportAchievements(Outward& outward, const Profile& profile, const LevelInfo& info) {
  for (int chapter = 1; chapter <= constants::numberChapters; ++chapter) {
    // The last chapter opens no other, so it counts as done once its last level has a star.
    const bool isDone = chapter < constants::numberChapters ? profile.numberChaptersUnlocked > chapter
                                                            : profile.levelStars.back() > 0;
    if (isDone) outward.reportAchievement(fmt::format("chap{}", chapter), achieved);
  }
  if (info.numberCollected == info.totalCollectables) outward.reportAchievement("pickup", achieved);
  for (int chapter = 1; chapter <= constants::numberChapters; ++chapter)
    if (chapterSum(profile.levelStars, chapter) == Profile::Count{3} * constants::numberLevels)
      outward.reportAchievement(fmt::format("chap{}all", chapter), achieved);
  for (const auto& [id, total, goal] : tallies)
    if (profile.*total >= goal) outward.reportAchievement(id, goal);
}

} // namespace

int calculateNumberStarsGained(const LevelInfo& info) {
  if (info.numberCollected < info.totalCollectables * constants::twoStarPercent) return 1;
  return info.numberCollected < info.totalCollectables * constants::threeStarPercent ? 2 : 3;
}

LevelResult calculateLevelResult(const LevelInfo& info, int bonusTimer) {
  using namespace constants;
  LevelResult result{
      .currentLevelInfo = info, .bonusTimer = bonusTimer, .stars = calculateNumberStarsGained(info)};
  const double steps = result.currentLevelInfo.stepsCounter = std::floor(info.stepsCounter);
  result.scoreWithoutTimeAndSteps =
      info.numberCollected * pointsPerCollectable + info.numberMutations * pointsPerMutation +
      info.numberEnemiesKilled * pointsPerEnemyKilled + info.numberWallsDestroyed * pointsPerWallDestroyed;
  result.score = static_cast<int>(
      std::max(0.0, result.scoreWithoutTimeAndSteps + bonusTimer - steps * bonusLostPerStep));
  return result;
}

void recordLevelResult(Services& services, const LevelChoice& level, const LevelResult& result,
                       int livesLeft) {
  Outward& outward = services.outward;
  outward.logAnalyticEvent(fmt::format("FINISHED_LEVEL_{}_WITH_LIVES", level.levelNumber()),
                           {{"numberLivesLeft", std::to_string(livesLeft)}});
  // Named after the stars and not the level. Reports that people already use expect that.
  outward.logAnalyticEvent(fmt::format("FINISHED_LEVEL_{}_WITH_STARS", result.stars),
                           {{"numberStars", std::to_string(result.stars)}});

  Profile& profile = services.profile;
  services.levelCompleted(level, result.stars, result.score);

  const int chapter = level.currentChapter;
  outward.reportScore(fmt::format("chapter{:02}", chapter), chapterSum(profile.levelScores, chapter));
  reportAchievements(outward, profile, result.currentLevelInfo);
}

void RealtimeAchievements::report() {
  for (const auto& [id, total, goal] : tallies) {
    const Profile::Count now = profile_.*total;
    if (std::exchange(lastSeen_.*total, now) != now && now <= goal) outward_.reportAchievement(id, now);
  }
}

} // namespace dravel
