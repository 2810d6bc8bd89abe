// Stands in for a device's online services, without ever touching the network. Signing in always works, best
// scores and achievements are kept in a file beside the save file, no advert is ever at hand, and analytics
// go to the log.
#pragma once

#include "engine/onlineServices.h"
#include "engine/repeatingTimer.h"
#include "engine/stage.h"

namespace dravel {

class LocalServices final : public VantorExtensions, public AnalyticsService {
public:
  LocalServices(Stage& stage, const Log& log, const std::filesystem::path& storage);

  // Hears each outward call, as a line such as "score chapter01 4200".
  std::function<void(const std::string&)> onCall;

  void SetSoundInt(int setting, int value) override;

  bool isGameCenterAvailable() const override { return true; }
  int GameCenterGetInt(int /*setting*/) const override { return isSignedIn_ ? 1 : 0; }
  bool GameCenterAuthenticate() override;
  void GameCenterReportScore(std::int64_t score, const std::string& leaderboard) override;
  void GameCenterReportAchievement(const std::string& id, std::int64_t value) override;
  bool DisplayAchievements() override;
  bool DisplayLeaderBoard(const std::string& leaderboard) override;
  void setEventListener(std::function<void(const ServiceEvent&)> listener) override {
    listener_ = std::move(listener);
  }

  bool AdsAvailable() const override { return true; }
  void AdsInstall(const std::string& /*appId*/, const std::string& /*appSignature*/) override {
    hasAds_ = true;
  }
  bool IsAdsAvailable() const override { return hasAds_; }
  void AdsUninstall() override { hasAds_ = false; }
  void AdsShowInterstitial(const std::string& /*location*/) override { note("advert"); }
  void AdsShowMoreApps() override;
  void setPageArtist(ServicePageArtist* artist) override { artist_ = artist; }

  bool isAvailable() const override { return true; }
  void startSession(const std::string& /*key*/) override { log_.debugPrint("analytics on"); }
  void endSession() override { log_.debugPrint("analytics off"); }
  void logEvent(const std::string& name, const Parameters& parameters) override;

private:
  void note(const std::string& call) const;
  void keepBest(const std::string& id, std::int64_t value, const std::string& eventName);
  std::int64_t bestOf(const std::string& id) const;
  void deliverEvents();
  void showPage(const ServicePage& page) const;

  const Log& log_;
  std::filesystem::path file_;
  std::map<std::string, std::int64_t> records_;
  std::function<void(const ServiceEvent&)> listener_;
  std::vector<ServiceEvent> outcomes_;
  RepeatingTimer postman_;
  ServicePageArtist* artist_ = nullptr;
  bool isSignedIn_ = false;
  bool hasAds_ = false;
};

} // namespace dravel
