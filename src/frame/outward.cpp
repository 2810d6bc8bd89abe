/*
 * Passes the game's requests to the device's services, each behind a check that the service can be
 * used. The constructor picks the store account first, since advertising setup reads it, and then
 * tries advertising and sign-in. Those two set the flags that later calls test, while analytics
 * asks for availability on each call.
 */
#include "frame/outward.h"

#include "frame/buildSettings.h"

#include <fmt/core.h>

namespace dravel {
namespace {

// Null on a device that is neither an iPhone nor Android, so users of `account_` must test it.
const settings::StoreAccount* accountFor(const DeviceInfo& info, const BuildFlags& flags) {
  if (info.isIphone()) return &settings::ios;
  if (info.isAndroid()) return flags.isThisAnAmazonApp ? &settings::secondStore : &settings::android;
  return nullptr;
}

} // namespace

Outward::Outward(const Device& device, const BuildFlags& flags, const Language& language)
    : device_(device), flags_(flags), language_(language), account_(accountFor(device.info, flags)) {
  if (!account_) device.log.debugPrint("ERROR. COULD NOT FIND DEVICE TYPE");
  initAdvertising();
  initAuthentication();
}

// The listener set at sign-in holds a reference to the device's log, so it is taken off here and
// does not outlast this object.
Outward::~Outward() { device_.extensions.setEventListener(nullptr); }

void Outward::initAdvertising() {
  if (!account_ || isPlumoOnAndroid()) return;
  if (!device_.extensions.AdsAvailable()) {
    device_.log.debugPrint("The advertising service is not available");
    return;
  }
  if (account_->advertId.empty() || account_->advertSignature.empty()) return;
  device_.extensions.AdsInstall(std::string(account_->advertId), std::string(account_->advertSignature));
  // Set only after the install call. Any earlier return leaves it false, and the interstitial and
  // more-games calls then do nothing.
  advertisingInitialised_ = true;
}

void Outward::initAuthentication() {
  VantorExtensions& extensions = device_.extensions;
  if (!device_.info.isIphone() || !extensions.isGameCenterAvailable()) return;
  constexpr int signedInSetting = 0;
  // A player who is already signed in needs no new sign-in, and no listener is set for one.
  if (extensions.GameCenterGetInt(signedInSetting) != 0) {
    gameCenterInitialised_ = true;
  } else if (extensions.GameCenterAuthenticate()) {
    gameCenterInitialised_ = true;
    extensions.setEventListener([&log = device_.log](const ServiceEvent& event) {
      log.debugPrint(fmt::format("{}: {} {}", event.name, event.type, event.error));
    });
  }
}

void Outward::startAnalyticsSession() {
  if (!account_)
    device_.log.debugPrint("ERROR! CANNOT FIND ANALYTIC STRING!!!");
  else if (device_.analytics.isAvailable())
    device_.analytics.startSession(std::string(isPlumoOnAndroid() && !flags_.isThisAnAmazonApp
                                                   ? settings::plumoAnalyticsKey
                                                   : account_->analyticsKey));
}

void Outward::endAnalyticsSession() {
  if (device_.analytics.isAvailable()) device_.analytics.endSession();
}

void Outward::logAnalyticEvent(const std::string& name, const AnalyticsService::Parameters& parameters) {
  if (device_.analytics.isAvailable()) device_.analytics.logEvent(name, parameters);
}

void Outward::showInterstitial() {
  if (advertisingInitialised_) device_.extensions.AdsShowInterstitial("");
}

void Outward::showMoreGames() {
  if (advertisingInitialised_) device_.extensions.AdsShowMoreApps();
}

void Outward::stopAdvertising() {
  if (device_.extensions.IsAdsAvailable()) device_.extensions.AdsUninstall();
}

void Outward::reportAchievement(const std::string& id, std::int64_t value) {
  if (!gameCenterInitialised_) return;
  device_.log.debugPrint("main.reportAchievement");
  device_.extensions.GameCenterReportAchievement(id, value);
}

void Outward::reportScore(const std::string& leaderboard, std::int64_t score) {
  // The extension takes the score first, the reverse of this method's order.
  if (gameCenterInitialised_) device_.extensions.GameCenterReportScore(score, leaderboard);
}

void Outward::showAchievements() {
  // Without a sign-in the test stops at the flag, so nothing is shown or logged; the message is
  // for a display call that fails.
  if (gameCenterInitialised_ && !device_.extensions.DisplayAchievements())
    device_.log.debugPrint("The achievements could not be shown");
}

void Outward::showLeaderboard() {
  if (gameCenterInitialised_ && !device_.extensions.DisplayLeaderBoard(""))
    device_.log.debugPrint("The leaderboard could not be shown");
}

void Outward::launchPrivacyPolicy() {
  // The group's enum value is the index, so the pages must stand in the order of `LanguageGroup`,
  // from English at 0 to Arabic at 6, with one for each.
  device_.browser.open(std::string(settings::privacyPages[static_cast<int>(language_.group())]));
}

void Outward::launchRatingPage() {
  // Without a store account the Android page opens.
  device_.browser.open(std::string((account_ ? *account_ : settings::android).ratingPage));
}

} // namespace dravel
