// Stands in for a device's online services, without ever touching the network. Signing in always works, best
// scores and achievements are kept in a file beside the save file, no advert is ever at hand, and analytics
// go to the log. The file is written on the storage thread, as a device's services would answer in their own
// time, so that no frame waits for the disk.
#pragma once

#include "engine/onlineServices.h"
#include "engine/repeatingTimer.h"
#include "engine/sharedFile.h"
#include "engine/stage.h"
#include "engine/storageThread.h"

#include <mutex>

namespace dravel {

class LocalServices final : public VantorExtensions, public AnalyticsService {
public:
  LocalServices(Stage& stage, const Log& log, const std::filesystem::path& storage, StorageThread& writer);
  // Writes what is still to be written, but waits for a folder held elsewhere no longer than a quitting game
  // does.
  ~LocalServices() { writer_.finishBeforeQuitting(); }
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // Returns once every best reported so far is written, or has failed to be.
  void finishWrites() { writer_.finish(); }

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
  // On the writer's thread.
  void writeRecords();
  void deliverEvents();
  void showPage(const ServicePage& page) const;

  const Log& log_;
  StorageThread& writer_;
  const SharedFile file_;
  std::function<void(const ServiceEvent&)> listener_;
  RepeatingTimer postman_;
  ServicePageArtist* artist_ = nullptr;
  bool isSignedIn_ = false;
  bool hasAds_ = false;

  mutable std::mutex mutex_; // over what the writer shares
  std::map<std::string, std::int64_t> records_;
  std::vector<ServiceEvent> outcomes_;
  std::vector<std::string> awaitingWrite_; // the events of the reports that the next write keeps
};

} // namespace dravel
