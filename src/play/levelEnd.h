// What a finished level is worth, and who gets told: the profile, the analytics, the leaderboard, the
// achievements.
#pragma once

#include "frame/services.h"

namespace dravel {

int calculateNumberStarsGained(const LevelInfo& info);
LevelResult calculateLevelResult(const LevelInfo& info, int bonusTimer);

// Keeps the result in the profile, saves it and reports it.
void recordLevelResult(Services& services, const LevelChoice& level, const LevelResult& result,
                       int livesLeft);

// Reports the lifetime totals as they grow, until each is past its goal.
class RealtimeAchievements {
public:
  RealtimeAchievements(const Profile& profile, Outward& outward)
      : profile_(profile), outward_(outward), lastSeen_(profile) {}

  void report();

private:
  const Profile& profile_;
  Outward& outward_;
  Profile lastSeen_;
};

} // namespace dravel
