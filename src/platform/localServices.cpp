#include "platform/localServices.h"

#include "engine/files.h"
#include "engine/text.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {
namespace {

struct Achievement {
  const char* id;
  const char* name;
  std::int64_t goal = 100;
  bool isTally = false;
};

constexpr Achievement achievements[] = {
    {"chap1", "Finish Mosswood"},
    {"chap2", "Finish Glimmer Deep"},
    {"chap3", "Finish Cinder Keep"},
    {"chap1all", "Every star in Mosswood"},
    {"chap2all", "Every star in Glimmer Deep"},
    {"chap3all", "Every star in Cinder Keep"},
    {"pickup", "Every pickup of a level"},
    {"morphed", "Change form", 100, true},
    {"broken", "Break blocks", 100, true},
    {"shot", "See shots fly", 100, true},
    {"kick", "Kick foes", 100, true},
    {"meters", "Draw pieces of line", 200, true},
};

constexpr std::pair<const char*, const char*> leaderboards[] = {
    {"chapter01", "Mosswood"}, {"chapter02", "Glimmer Deep"}, {"chapter03", "Cinder Keep"}};

} // namespace

LocalServices::LocalServices(Stage& stage, Resources& resources, const Log& log,
                             const std::filesystem::path& storage)
    : stage_(stage), resources_(resources), log_(log), file_(storage / "records.txt"),
      postman_(stage, oneOverFrameRate, [this] { deliverEvents(); }) {
  const std::string text = readFile(file_).value_or("");
  for (const auto line : splitLines(text))
    if (const auto words = splitWords(line); words.size() == 2)
      records_[std::string(words[0])] = parseNumber<std::int64_t>(words[1]).value_or(0);
}

void LocalServices::note(const std::string& call) const {
  log_.debugPrint(call);
  if (onCall) onCall(call);
}

// The desktop's sound system runs at the one rate that the game ever asks for.
void LocalServices::SetSoundInt(int setting, int value) {
  log_.debugPrint(fmt::format("sound setting {} = {}", setting, value));
}

bool LocalServices::GameCenterAuthenticate() {
  isSignedIn_ = true;
  outcomes_.push_back({"gameCenterAuthentication", "gameCenterAuthenticationSuccess"});
  return true;
}

void LocalServices::GameCenterReportScore(std::int64_t score, const std::string& leaderboard) {
  note(fmt::format("score {} {}", leaderboard, score));
  keepBest(leaderboard, score, "gameCenterReportScore");
}

void LocalServices::GameCenterReportAchievement(const std::string& id, std::int64_t value) {
  note(fmt::format("achievement {} {}", id, value));
  keepBest(id, value, "gameCenterReportAchievement");
}

std::int64_t LocalServices::bestOf(const std::string& id) const {
  const auto found = records_.find(id);
  return found == records_.end() ? 0 : found->second;
}

void LocalServices::keepBest(const std::string& id, std::int64_t value, const std::string& eventName) {
  bool kept = true;
  if (value > bestOf(id)) {
    records_[id] = value;
    std::string text;
    for (const auto& [name, best] : records_) text += fmt::format("{} {}\n", name, best);
    kept = replaceFile(file_, text, Durability::cache);
  }
  outcomes_.push_back(
      {eventName, eventName + (kept ? "Success" : "Error"), kept ? "" : "cannot write the records"});
}

void LocalServices::deliverEvents() {
  for (const ServiceEvent& event : std::exchange(outcomes_, {}))
    if (listener_) listener_(event);
}

bool LocalServices::DisplayAchievements() {
  note("showAchievements");
  std::vector<ListRow> rows;
  for (const auto& [id, name, goal, isTally] : achievements) {
    const std::int64_t best = bestOf(id);
    rows.push_back({name, best >= goal ? "Done!" : isTally ? fmt::format("{} / {}", best, goal) : "Not yet"});
  }
  showPage("Achievements", rows);
  return true;
}

bool LocalServices::DisplayLeaderBoard(const std::string& /*leaderboard*/) {
  note("showLeaderboard");
  std::vector<ListRow> rows;
  for (const auto& [id, name] : leaderboards) rows.push_back({name, std::to_string(bestOf(id))});
  showPage("Best scores", rows);
  return true;
}

void LocalServices::AdsShowMoreApps() {
  note("moreGames");
  showPage("More games", {{"Dravel is the first game of the Zorvan series."}, {"There are no others yet."}});
}

void LocalServices::showPage(const std::string& title, const std::vector<ListRow>& rows) {
  page_ = createListPage(stage_, resources_, title, rows, [this] { page_.reset(); });
}

void LocalServices::logEvent(const std::string& name, const Parameters& parameters) {
  note("analytics " + name);
  for (const auto& [key, value] : parameters) log_.debugPrint(fmt::format("  {} = {}", key, value));
}

} // namespace dravel
