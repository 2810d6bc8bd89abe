// Everything the game says to the world outside: analytics, advertising, leaderboards, achievements and
// links. Each call does nothing where the device or the edition lacks the service.
#pragma once

#include "engine/device.h"
#include "frame/language.h"

namespace dravel {

namespace settings {
struct StoreAccount;
}

class Outward {
public:
  // Sets up advertising and starts the sign-in.
  Outward(const Device& device, const BuildFlags& flags, const Language& language);
  ~Outward();
  Outward(const Outward&) = delete;
  Outward& operator=(const Outward&) = delete;

  void startAnalyticsSession();
  void endAnalyticsSession();
  void logAnalyticEvent(const std::string& name, const AnalyticsService::Parameters& parameters = {});

  void showInterstitial();
  void showMoreGames();
  void stopAdvertising();

  void reportAchievement(const std::string& id, std::int64_t value);
  void reportScore(const std::string& leaderboard, std::int64_t score);
  void showAchievements();
  void showLeaderboard();

  void launchPrivacyPolicy();
  void launchRatingPage();

private:
  void initAdvertising();
  void initAuthentication();
  bool isPlumoOnAndroid() const { return flags_.plumo && device_.info.isAndroid(); }

  const Device& device_;
  const BuildFlags& flags_;
  const Language& language_;
  const settings::StoreAccount* account_; // none on a platform without a store
  bool advertisingInitialised_ = false;
  bool gameCenterInitialised_ = false;
};

} // namespace dravel
