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

constexpr std::string_view separator = "/n";

struct Field {
  Profile::Count* value;
  Profile::Count least = 0;
  Profile::Count most = std::numeric_limits<std::int32_t>::max();
};

// In the order of the file.
std::vector<Field> fieldsOf(Profile& profile) {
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

constexpr Profile::Count Profile::*totals[] = {
    &Profile::numberMutationsTotal, &Profile::numberWallsDestroyedTotal, &Profile::numberShotsTotal,
    &Profile::numberKicksTotal, &Profile::linesDrawnTotal};

} // namespace

Erasure newErasure() {
  thread_local std::mt19937 draws{std::random_device{}()};
  return std::uniform_int_distribution<Erasure>{1, std::numeric_limits<std::int32_t>::max()}(draws);
}

std::string formatSaveGame(const Profile& profile, Erasure erasure) {
  Profile saved = profile;
  for (auto locked = saved.numberLevelsUnlocked; locked < constants::totalNumberLevels; ++locked)
    saved.levelStars.at(locked) = saved.levelScores.at(locked) = 0;

  // A total that has counted past what the file may hold stops there, so that the next start can read it.
  std::string text;
  for (const auto& [value, least, most] : fieldsOf(saved))
    text.append(std::to_string(std::clamp(*value, least, most))).append(separator);
  if (erasure != 0) text.append(std::to_string(erasure)).append(separator);
  return text;
}

SavedGame readSaveGame(std::string_view text) {
  SavedGame saved;
  const auto fields = fieldsOf(saved.profile);
  const auto pieces = splitFields(withoutByteOrderMark(text), separator);
  const auto numberIn = [&](std::size_t index, Profile::Count least, Profile::Count most) {
    const auto words = index < pieces.size() ? splitWords(pieces[index]) : std::vector<std::string_view>{};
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
  makeUnlocksAgree(saved.profile);
  return saved;
}

Profile mergeProgress(const Profile& mine, const Profile& theirs) {
  Profile merged = mine;
  for (Profile::Count Profile::*total : totals) merged.*total = std::max(mine.*total, theirs.*total);
  merged.numberLevelsUnlocked = std::max(mine.numberLevelsUnlocked, theirs.numberLevelsUnlocked);
  for (std::size_t level = 0; level < merged.levelStars.size(); ++level) {
    merged.levelStars[level] = std::max(mine.levelStars[level], theirs.levelStars[level]);
    merged.levelScores[level] = std::max(mine.levelScores[level], theirs.levelScores[level]);
  }
  makeUnlocksAgree(merged);
  return merged;
}

Profile rebaseProgress(const Profile& onto, const Profile& before, const Profile& now) {
  Profile rebased = onto;
  rebased.soundOn = now.soundOn;
  rebased.musicOn = now.musicOn;
  rebased.numberTarrins = now.numberTarrins;
  for (Profile::Count Profile::*total : totals)
    rebased.*total = onto.*total + grownBy(before.*total, now.*total);
  for (std::size_t level = 0; level < rebased.levelStars.size(); ++level) {
    if (now.levelStars[level] > before.levelStars[level])
      rebased.levelStars[level] = std::max(onto.levelStars[level], now.levelStars[level]);
    if (now.levelScores[level] > before.levelScores[level])
      rebased.levelScores[level] = std::max(onto.levelScores[level], now.levelScores[level]);
  }
  makeUnlocksAgree(rebased);
  return rebased;
}

SaveFile::SaveFile(const std::filesystem::path& storage, const Log& log, std::function<bool()> freeSpace)
    : storage_(storage), path_(storage / "savegame16.txt"), log_(log), freeSpace_(std::move(freeSpace)) {}

SavedGame SaveFile::loadGame() const {
  // The folder is made at the first save, but a file in its way is better told of now than then.
  std::error_code error;
  auto folder = path_.parent_path();
  while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    log_.warn(fmt::format("{}: not a folder, so nothing can be saved", path_.parent_path().string()));
  if (const auto text = readSmallFile(path_, &log_)) return readSaveGame(*text);
  log_.debugPrint("CREATING NEW GAME HERE");
  return {};
}

SaveFile::Written SaveFile::saveGame(const Profile& profile, const SavedGame& since,
                                     Clock::time_point deadline) const {
  // Held from the reading to the writing, so that two games saving at once both keep what the other won.
  const FolderLock lock(storage_, deadline);
  const auto text = readSmallFile(path_);
  if (!text) return write(profile, since.erasure);
  const auto [theirs, erasure] = readSaveGame(*text);
  if (erasure == since.erasure) return write(mergeProgress(profile, theirs), erasure);
  // Another game has deleted the progress since.
  return write(rebaseProgress(theirs, since.profile, profile), erasure);
}

SaveFile::Written SaveFile::replaceGame(const Profile& profile, Erasure erasure,
                                        Clock::time_point deadline) const {
  const FolderLock lock(storage_, deadline);
  return write(profile, erasure);
}

SaveFile::Written SaveFile::write(const Profile& profile, Erasure erasure) const {
  const std::string content = formatSaveGame(profile, erasure);
  Written written;
  // The pictures can be made again; the progress cannot.
  if (replaceFile(path_, content, Durability::precious, written.error) ||
      (meansDiskFull(written.error) && freeSpace_ && freeSpace_() &&
       replaceFile(path_, content, Durability::precious, written.error)))
    written.saved = readSaveGame(content);
  return written;
}

} // namespace dravel
