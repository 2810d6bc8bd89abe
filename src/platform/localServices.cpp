/*
 * Keeps the best value reported for each score or achievement and answers every report with an
 * event. A report raises the best in records_, queues its event and posts a write to the storage
 * thread, which merges the records into the file and queues the outcomes. The frame timer then
 * hands those outcomes to the listener. The pages read the same map, so an achievement and a
 * leaderboard must not share an id. mutex_ guards the records and both queues between the threads.
 */
#include "platform/localServices.h"

#include "engine/files.h"
#include "engine/text.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

namespace dravel {
namespace {

struct Achievement {
  const char* id;
  // Compared with the best single report, not with a sum of reports.
  std::int64_t goal = 100;
  bool isTally = false;
};

constexpr Achievement achievements[] = {
    {"chap1"},
    {"chap2"},
    {"chap3"},
    {"chap1all"},
    {"chap2all"},
    {"chap3all"},
    {"pickup"},
    {"morphed", 100, true},
    {"broken", 100, true},
    {"shot", 100, true},
    {"kick", 100, true},
    {"meters", 200, true},
};

struct Leaderboard {
  const char* id;
  const char* chapter; // the key of its name
  const char* image;   // of that name in the size of a row
};

constexpr Leaderboard leaderboards[] = {{"chapter01", "chapter1", "chapter1_1"},
                                        {"chapter02", "chapter2", "chapter2_1"},
                                        {"chapter03", "chapter3", "chapter3_1"}};

// A line a record: its name and its best. A best too large to hold is the largest that can be held.
std::map<std::string, std::int64_t> parseRecords(std::string_view text) {
  std::map<std::string, std::int64_t> records;
  for (const auto line : splitLines(withoutByteOrderMark(text))) {
    const auto words = splitWords(line);
    if (words.size() != 2) continue;
    const auto best = parseNumber<std::int64_t>(words[1]);
    // Digits that do not parse are a number too large: "kick 99999999999999999999" becomes the
    // maximum, while "kick x" becomes 0.
    const bool isHuge = !best && words[1].find_first_not_of("0123456789") == std::string_view::npos;
    records[std::string(words[0])] = best ? *best : isHuge ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  return records;
}

// A name must be a single word, since parseRecords skips any line that does not split into exactly
// two.
std::string formatRecords(const std::map<std::string, std::int64_t>& records) {
  std::string text;
  for (const auto& [name, best] : records) text += fmt::format("{} {}\n", name, best);
  return text;
}

// Every game on the folder only ever raises a best.
std::string mergeRecords(const std::optional<std::string>& held, std::string_view change) {
  // A name missing from the file starts at 0. Held "kick 40" with a change of "kick 25" and "shot
  // 3" gives kick 40 and shot 3.
  auto records = held ? parseRecords(*held) : std::map<std::string, std::int64_t>{};
  for (const auto& [name, best] : parseRecords(change)) records[name] = std::max(records[name], best);
  return formatRecords(records);
}

std::int64_t bestIn(const std::map<std::string, std::int64_t>& records, const std::string& id) {
  const auto found = records.find(id);
  return found == records.end() ? 0 : found->second;
}

} // namespace

LocalServices::LocalServices(Stage& stage, const Log& log, const std::filesystem::path& storage,
                             StorageThread& writer)
    : log_(log), writer_(writer), file_(storage / "records.txt", mergeRecords),
      postman_(stage, oneOverFrameRate, [this] { deliverEvents(); }) {
  // No write has been posted yet, so the records are filled without the lock.
  if (const auto text = file_.read(&log_)) records_ = parseRecords(*text);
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
  // The writer's thread adds to this queue too. The listener hears of the sign-in from the timer,
  // not within this call.
  const std::scoped_lock lock(mutex_);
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

// Takes the lock itself, so it must not be called with mutex_ held; keepBest uses bestIn for that
// reason.
std::int64_t LocalServices::bestOf(const std::string& id) const {
  const std::scoped_lock lock(mutex_);
  return bestIn(records_, id);
}

void LocalServices::keepBest(const std::string& id, std::int64_t value, const std::string& eventName) {
  const std::scoped_lock lock(mutex_);
  // With 500 held, a report of 500 succeeds at once without a write; 501 goes on to one.
  if (value <= bestIn(records_, id)) {
    outcomes_.push_back({eventName, eventName + "Success"});
    return;
  }
  records_[id] = value;
  awaitingWrite_.push_back(eventName);
  // A write that is still waiting will take this one along.
  writer_.postLatest(this, [this] { writeRecords(); });
}

void LocalServices::writeRecords() {
  std::unique_lock lock(mutex_);
  // The events and the records are taken under one lock, so each event's value is in this change.
  // A report that comes later waits for the next write.
  const auto events = std::exchange(awaitingWrite_, {});
  const std::string change = formatRecords(records_);
  // Reports and pages need this lock, and would otherwise wait for the disk.
  lock.unlock();

  // Another game may share the folder: what it has written since is kept too.
  const auto written = file_.change(change, [this] { return writer_.lockDeadline(); });
  const bool kept = written.content.has_value();
  lock.lock();
  // A report may have raised a best during the write, so the larger stays: 700 from the file does
  // not replace 800 in memory. After a failure the bests remain in memory, and the next write
  // includes them.
  if (kept)
    for (const auto& [name, best] : parseRecords(*written.content))
      records_[name] = std::max(records_[name], best);
  for (const std::string& event : events)
    outcomes_.push_back(
        {event, event + (kept ? "Success" : "Error"), kept ? "" : "cannot write the records"});
}

void LocalServices::deliverEvents() {
  std::vector<ServiceEvent> outcomes;
  {
    const std::scoped_lock lock(mutex_);
    // Emptied under the lock but delivered outside it: a listener that reports a score takes the
    // same mutex, and would deadlock if it were still held.
    outcomes = std::exchange(outcomes_, {});
  }
  for (const ServiceEvent& event : outcomes)
    if (listener_) listener_(event);
}

bool LocalServices::DisplayAchievements() {
  note("showAchievements");
  ServicePage page{.title = "achievements", .titleImage = "achievements_1"};
  for (const auto& [id, goal, isTally] : achievements) {
    const std::int64_t best = bestOf(id);
    // With a best of 37, "kick" shows "37 / 100" and "chap1" shows "ach_not_yet"; from 100 on,
    // both show "ach_done".
    const bool isDone = best >= goal;
    page.rows.push_back({.name = fmt::format("ach_{}", id),
                         .value = isDone    ? "ach_done"
                                  : isTally ? fmt::format("{} / {}", best, goal)
                                            : "ach_not_yet",
                         .valueIsFigure = !isDone && isTally});
  }
  showPage(page);
  return true;
}

// Shows every listed chapter whichever board is asked for, with 0 where no score is held.
bool LocalServices::DisplayLeaderBoard(const std::string& /*leaderboard*/) {
  note("showLeaderboard");
  ServicePage page{.title = "scores", .titleImage = "scores_1"};
  for (const auto& [id, chapter, image] : leaderboards)
    page.rows.push_back(
        {.name = chapter, .nameImage = image, .value = std::to_string(bestOf(id)), .valueIsFigure = true});
  showPage(page);
  return true;
}

void LocalServices::AdsShowMoreApps() {
  note("moreGames");
  showPage({.title = "more_games",
            .titleImage = "more_games_1",
            .rows = {{"more_games_text1"}, {"more_games_text2"}}});
}

void LocalServices::showPage(const ServicePage& page) const {
  if (artist_) artist_->showPage(page);
}

void LocalServices::logEvent(const std::string& name, const Parameters& parameters) {
  // onCall hears only the event's name; the parameters go to the log alone.
  note("analytics " + name);
  for (const auto& [key, value] : parameters) log_.debugPrint(fmt::format("  {} = {}", key, value));
}

} // namespace dravel
