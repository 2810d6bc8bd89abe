// The device's ways out of the game: leaderboards and achievements, advertising, analytics and the browser.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dravel {

// The outcome of a sign-in or of a report, which arrives some time after the call.
struct ServiceEvent {
  std::string name;
  std::string type;
  std::string error;
};

// A page that a device shows over the game on its own: the achievements, the best scores or further games.
// Texts are keys of the game's strings, but for a value that is a figure; a picture may be named apart.
struct ServicePage {
  struct Row {
    std::string name;
    std::string nameImage; // when it is not the name's key
    std::string value;     // none for a row that is one sentence
    bool valueIsFigure = false;
  };
  std::string title;
  std::string titleImage;
  std::vector<Row> rows;
};

// Draws the pages of a stand-in for the native module, with the game's look and in the player's language.
class ServicePageArtist {
public:
  virtual ~ServicePageArtist() = default;

  virtual void showPage(const ServicePage& page) = 0;
};

// The native module. Its operations keep the spelling they have on the devices.
class VantorExtensions {
public:
  virtual ~VantorExtensions() = default;

  virtual void SetSoundInt(int setting, int value) = 0;

  virtual bool isGameCenterAvailable() const = 0;
  virtual int GameCenterGetInt(int setting) const = 0;
  virtual bool GameCenterAuthenticate() = 0;
  virtual void GameCenterReportScore(std::int64_t score, const std::string& leaderboard) = 0;
  virtual void GameCenterReportAchievement(const std::string& id, std::int64_t value) = 0;
  virtual bool DisplayAchievements() = 0;
  virtual bool DisplayLeaderBoard(const std::string& leaderboard) = 0;
  virtual void setEventListener(std::function<void(const ServiceEvent&)> listener) = 0;

  virtual bool AdsAvailable() const = 0;
  virtual void AdsInstall(const std::string& appId, const std::string& appSignature) = 0;
  virtual bool IsAdsAvailable() const = 0;
  virtual void AdsUninstall() = 0;
  virtual void AdsShowInterstitial(const std::string& location) = 0;
  virtual void AdsShowMoreApps() = 0;

  // Only a stand-in needs one; a device draws its pages itself.
  virtual void setPageArtist(ServicePageArtist* /*artist*/) {}
};

class AnalyticsService {
public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~AnalyticsService() = default;

  virtual bool isAvailable() const = 0;
  virtual void startSession(const std::string& key) = 0;
  virtual void endSession() = 0;
  virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

class Browser {
public:
  virtual ~Browser() = default;

  virtual void open(const std::string& address) = 0;
};

} // namespace dravel
