/*
 * Turns a profile into save text and back, and settles what the file holds when more than one game
 * writes to it. formatValues and readValues walk the same table from fieldsOf, so they agree on
 * order and ranges. SaveFile::save sends a SaveChange as text; the function given to the shared
 * file reads it back, lets applySaveChange choose by the erasures whether to replace, merge or
 * rebase, and writes the result with formatSaveGame.
 */
#include "frame/file.h"

#include "engine/files.h"
#include "engine/text.h"
#include "frame/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <random>

namespace dravel {
namespace {

// These are two plain characters, not a line break, so a whole profile fits on one line of a
// SaveChange.
constexpr std::string_view separator = "/n";

struct Field {
  Profile::Count* value;
  Profile::Count least = 0;
  Profile::Count most = std::numeric_limits<std::int32_t>::max();
};

// In the order of the file.
std::vector<Field> fieldsOf(Profile& profile) {
  // A field moved or inserted here shifts the meaning of the numbers after it in files already
  // saved. Ten fields, fifteen stars and fifteen scores make forty, so the erasure sits at index
  // 40. The pointers lead into the caller's profile, which must outlive them.
  std::vector<Field> fields = {
      {&profile.soundOn, 0, 1},
      {&profile.musicOn, 0, 1},
      {&profile.numberTarrins},
      {&profile.numberMutationsTotal},
      {&profile.numberWallsDestroyedTotal},
      {&profile.numberShotsTotal},
      {&profile.numberKicksTotal},
      {&profile.linesDrawnTotal},
      {&profile.numberChaptersUnlocked, 1, constants::numberChapters},
      {&profile.numberLevelsUnlocked, 1, constants::totalNumberLevels},
  };
  for (auto& stars : profile.levelStars) fields.push_back({&stars, 0, 3});
  for (auto& score : profile.levelScores) fields.push_back({&score});
  return fields;
}

// Finishing a level opens the next one, so the levels open are at least those after the last one finished;
// and the last of a chapter opens the next chapter with its first level.
void makeUnlocksAgree(Profile& profile) {
  // Going down from the last level, the first one found finished decides. With 3 open and level 7
  // finished, 8 become open, and (8 - 1) / 5 + 1 opens 2 chapters. The count must be at least 1 on
  // entry, or the index could run below zero and at() throw.
  for (Profile::Count number = constants::totalNumberLevels; number >= profile.numberLevelsUnlocked;
       --number) {
    if (profile.levelStars.at(number - 1) > 0 || profile.levelScores.at(number - 1) > 0) {
      profile.numberLevelsUnlocked = std::min<Profile::Count>(number + 1, constants::totalNumberLevels);
      break;
    }
  }
  profile.numberChaptersUnlocked = (profile.numberLevelsUnlocked - 1) / constants::numberLevels + 1;
}

Profile::Count grownBy(Profile::Count before, Profile::Count now) {
  return std::max<Profile::Count>(now - before, 0);
}

// mergeProgress and rebaseProgress both go through this list, so a new total needs an entry here
// as well as in fieldsOf.
constexpr Profile::Count Profile::*totals[] = {
    &Profile::numberMutationsTotal, &Profile::numberWallsDestroyedTotal, &Profile::numberShotsTotal,
    &Profile::numberKicksTotal, &Profile::linesDrawnTotal};

// The values as they stand, each within what its reader takes: a total that has counted past what the
// file may hold stops there, so that the next start can read it.
std::string formatValues(const Profile& profile, Erasure erasure) {
  Profile saved = profile;
  std::string text;
  for (const auto& [value, least, most] : fieldsOf(saved))
    text.append(std::to_string(std::clamp(*value, least, most))).append(separator);
  if (erasure != 0) text.append(std::to_string(erasure)).append(separator);
  return text;
}

SavedGame readValues(std::string_view text) {
  SavedGame saved;
  const auto fields = fieldsOf(saved.profile);
  const auto pieces = splitFields(withoutByteOrderMark(text), separator);
  const auto numberIn = [&](std::size_t index, Profile::Count least, Profile::Count most) {
    const auto words = index < pieces.size() ? splitWords(pieces[index]) : std::vector<std::string_view>{};
    // Read as a double, 3.0 and 1e3 count as whole numbers while 2.5 is refused. The range is
    // checked before the cast, which would be undefined for a value that Count cannot hold.
    const auto number = words.size() == 1 ? parseNumber<double>(words.front()) : std::nullopt;
    return number && *number == std::floor(*number) && *number >= static_cast<double>(least) &&
                   *number <= static_cast<double>(most)
               ? std::optional(static_cast<Profile::Count>(*number))
               : std::nullopt;
  };
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const auto& [value, least, most] = fields[index];
    if (const auto number = numberIn(index, least, most)) *value = *number;
  }
  saved.erasure = numberIn(fields.size(), 0, std::numeric_limits<std::int32_t>::max()).value_or(0);
  return saved;
}

} // namespace

Erasure newErasure() {
  thread_local std::mt19937 draws{std::random_device{}()};
  // The draw starts at 1 because 0 means never deleted, and ends where readValues stops accepting
  // an erasure.
  return std::uniform_int_distribution<Erasure>{1, std::numeric_limits<std::int32_t>::max()}(draws);
}

std::string formatSaveGame(const Profile& profile, Erasure erasure) {
  Profile saved = profile;
  // With 3 levels open this clears indexes 3 to 14, which are levels 4 to 15. Left in, their stars
  // or scores would make readSaveGame open those levels at the next read.
  for (auto locked = saved.numberLevelsUnlocked; locked < constants::totalNumberLevels; ++locked)
    saved.levelStars.at(locked) = saved.levelScores.at(locked) = 0;
  return formatValues(saved, erasure);
}

SavedGame readSaveGame(std::string_view text) {
  SavedGame saved = readValues(text);
  makeUnlocksAgree(saved.profile);
  return saved;
}

Profile mergeProgress(const Profile& mine, const Profile& theirs) {
  Profile merged = mine;
  // The greater is taken, not the sum, since both may have grown from the same past: 100 and 120
  // shots give 120. Merging the same save twice therefore changes nothing.
  for (Profile::Count Profile::*total : totals) merged.*total = std::max(mine.*total, theirs.*total);
  merged.numberLevelsUnlocked = std::max(mine.numberLevelsUnlocked, theirs.numberLevelsUnlocked);
  for (std::size_t level = 0; level < merged.levelStars.size(); ++level) {
    merged.levelStars[level] = std::max(mine.levelStars[level], theirs.levelStars[level]);
    merged.levelScores[level] = std::max(mine.levelScores[level], theirs.levelScores[level]);
  }
  makeUnlocksAgree(merged);
  return merged;
}

void Wins::add(int levelNumber, Profile::Count won, Profile::Count score) {
  auto& best = stars.at(static_cast<std::size_t>(levelNumber - 1));
  best = std::max(best, won);
  auto& bestScore = scores.at(static_cast<std::size_t>(levelNumber - 1));
  bestScore = std::max(bestScore, score);
}

Profile rebaseProgress(const Profile& onto, const Profile& before, const Profile& now, const Wins& won) {
  Profile rebased = onto;
  rebased.soundOn = now.soundOn;
  rebased.musicOn = now.musicOn;
  rebased.numberTarrins = now.numberTarrins;
  // Here growth is added, as `onto` does not contain it: with 100 before, 130 now and 20 in
  // `onto`, the total becomes 50.
  for (Profile::Count Profile::*total : totals)
    rebased.*total = onto.*total + grownBy(before.*total, now.*total);
  const auto layOver = [](Profile::Count& onto, Profile::Count won, Profile::Count before,
                          Profile::Count now) {
    // `now` counts only if it beats `before`, for otherwise it may be just the deleted progress.
    // `won` covers a replay that did not better it: 3 stars before and now, with 2 won since, lay
    // 2 over 0.
    onto = std::max({onto, won, now > before ? now : 0});
  };
  for (std::size_t level = 0; level < rebased.levelStars.size(); ++level) {
    layOver(rebased.levelStars[level], won.stars[level], before.levelStars[level], now.levelStars[level]);
    layOver(rebased.levelScores[level], won.scores[level], before.levelScores[level], now.levelScores[level]);
  }
  makeUnlocksAgree(rebased);
  return rebased;
}

// A line each: the profile, then what the file held, then a line for each level won since. The profiles
// keep every value, those of levels not yet open too, for the file to be made from them as from the game's.
std::string formatSaveChange(const SaveChange& change) {
  std::string text = fmt::format("{}\n{}\n", formatValues(change.profile, change.erasing),
                                 formatValues(change.since.profile, change.since.erasure));
  for (std::size_t level = 0; level < change.won.stars.size(); ++level)
    if (change.won.stars[level] > 0 || change.won.scores[level] > 0)
      text += fmt::format("{} {} {}\n", level + 1, change.won.stars[level], change.won.scores[level]);
  return text;
}

SaveChange readSaveChange(std::string_view text) {
  const auto lines = splitLines(text);
  SaveChange change;
  if (!lines.empty()) {
    const auto [profile, erasing] = readValues(lines[0]);
    change.profile = profile;
    change.erasing = erasing;
  }
  if (lines.size() > 1) change.since = readValues(lines[1]);
  for (std::size_t line = 2; line < lines.size(); ++line) {
    const auto words = splitWords(lines[line]);
    // A win reads like 4 3 1200, for level, stars and score. A line of another shape is passed
    // over and the rest still count.
    if (words.size() != 3) continue;
    const auto level = parseNumber<int>(words[0]);
    const auto stars = parseNumber<Profile::Count>(words[1]);
    const auto score = parseNumber<Profile::Count>(words[2]);
    if (level && stars && score && *level >= 1 && *level <= constants::totalNumberLevels)
      change.won.add(*level, std::clamp<Profile::Count>(*stars, 0, 3),
                     std::clamp<Profile::Count>(*score, 0, std::numeric_limits<std::int32_t>::max()));
  }
  return change;
}

SavedGame applySaveChange(const std::optional<SavedGame>& held, const SaveChange& change) {
  if (change.erasing != 0) {
    // The file already bears this deletion's number, so the deletion has landed, and clearing
    // again would lose what was won after it.
    if (held && held->erasure == change.erasing)
      return {mergeProgress(change.profile, held->profile), held->erasure};
    return {change.profile, change.erasing};
  }
  // No file is a new game's, of the erasure that the game last saw.
  const SavedGame theirs = held.value_or(SavedGame{.erasure = change.since.erasure});
  // Equal erasures mean a shared past, where the best of both is right. With 0 in `since` and 7 in
  // the file, the save is rebased instead and the 7 stays.
  if (theirs.erasure == change.since.erasure)
    return {mergeProgress(change.profile, theirs.profile), theirs.erasure};
  // Another game has deleted the progress since.
  return {rebaseProgress(theirs.profile, change.since.profile, change.profile, change.won), theirs.erasure};
}

SaveFile::SaveFile(const std::filesystem::path& storage, const Log& log, std::function<bool()> freeSpace)
    : log_(log), file_(
                     storage / "savegame16.txt",
                     [](const std::optional<std::string>& held, std::string_view change) {
                       // A save that misses its deadline is left beside the file and may be taken
                       // in later by another game, so this works from its two texts alone and
                       // captures nothing.
                       const auto saved = applySaveChange(
                           held ? std::optional(readSaveGame(*held)) : std::nullopt, readSaveChange(change));
                       return formatSaveGame(saved.profile, saved.erasure);
                     },
                     std::move(freeSpace)) {}

SavedGame SaveFile::loadGame() const {
  // The folder is made at the first save, but a file in its way is better told of now than then.
  std::error_code error;
  const auto storage = path().parent_path();
  // Climbs to the nearest ancestor that exists, stopping at the root.
  auto folder = storage;
  while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    log_.warn(fmt::format("{}: not a folder, so nothing can be saved", storage.string()));
  if (const auto text = file_.read(&log_)) return readSaveGame(*text);
  log_.debugPrint("CREATING NEW GAME HERE");
  return {};
}

SaveFile::Written SaveFile::save(const SaveChange& change, const FolderLock::Deadline& deadline) const {
  const auto outcome = file_.change(formatSaveChange(change), deadline);
  // This is read back from the file's new content, so it can hold more than the change did, such
  // as another game's progress.
  return {.saved = outcome.content ? std::optional(readSaveGame(*outcome.content)) : std::nullopt,
          .error = outcome.error};
}

} // namespace dravel
