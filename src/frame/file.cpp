#include "frame/file.h"

#include "engine/files.h"
#include "engine/text.h"
#include "frame/pictureCache.h"
#include "frame/utils.h"

#include <fmt/core.h>

#include <limits>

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

} // namespace

std::string formatSaveGame(const Profile& profile) {
  Profile saved = profile;
  for (auto locked = saved.numberLevelsUnlocked; locked < constants::totalNumberLevels; ++locked)
    saved.levelStars.at(locked) = saved.levelScores.at(locked) = 0;

  std::string text;
  for (const Field& field : fieldsOf(saved)) text.append(std::to_string(*field.value)).append(separator);
  return text;
}

Profile parseSaveGame(std::string_view text) {
  Profile profile;
  const auto fields = fieldsOf(profile);
  const auto pieces = stringSplit(withoutByteOrderMark(text), separator);
  for (std::size_t index = 0; index < std::min(fields.size(), pieces.size()); ++index) {
    const auto words = splitWords(pieces[index]);
    const auto number = words.size() == 1 ? parseNumber<double>(words.front()) : std::nullopt;
    const auto& [value, least, most] = fields[index];
    if (number && *number == std::floor(*number) && *number >= static_cast<double>(least) &&
        *number <= static_cast<double>(most)) {
      *value = static_cast<Profile::Count>(*number);
    }
  }
  makeUnlocksAgree(profile);
  return profile;
}

Profile mergeProgress(const Profile& mine, const Profile& theirs) {
  Profile merged = mine;
  for (Profile::Count Profile::*total :
       {&Profile::numberMutationsTotal, &Profile::numberWallsDestroyedTotal, &Profile::numberShotsTotal,
        &Profile::numberKicksTotal, &Profile::linesDrawnTotal, &Profile::numberLevelsUnlocked})
    merged.*total = std::max(mine.*total, theirs.*total);
  for (std::size_t level = 0; level < merged.levelStars.size(); ++level) {
    merged.levelStars[level] = std::max(mine.levelStars[level], theirs.levelStars[level]);
    merged.levelScores[level] = std::max(mine.levelScores[level], theirs.levelScores[level]);
  }
  makeUnlocksAgree(merged);
  return merged;
}

SaveFile::SaveFile(const std::filesystem::path& storage, const Log& log)
    : storage_(storage), path_(storage / "savegame16.txt"), log_(log) {}

Profile SaveFile::loadGame() const {
  // The folder is made at the first save, but a file in its way is better told of now than then.
  std::error_code error;
  auto folder = path_.parent_path();
  while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    log_.warn(fmt::format("{}: not a folder, so nothing can be saved", path_.parent_path().string()));
  if (const auto text = readSmallFile(path_, &log_)) return parseSaveGame(*text);
  log_.debugPrint("CREATING NEW GAME HERE");
  return {};
}

void SaveFile::saveGame(const Profile& profile) const {
  // Held from the reading to the writing, so that two games saving at once both keep what the other won.
  const FolderLock lock(storage_);
  const auto saved = readSmallFile(path_);
  write(formatSaveGame(saved ? mergeProgress(profile, parseSaveGame(*saved)) : profile));
}

void SaveFile::replaceGame(const Profile& profile) const {
  const FolderLock lock(storage_);
  write(formatSaveGame(profile));
}

void SaveFile::write(const std::string& content) const {
  if (replaceFile(path_, content, Durability::precious)) return;
  // The pictures can be made again; the progress cannot.
  if (dropCachedPictures(storage_) && replaceFile(path_, content, Durability::precious)) return;
  log_.warn("Could not open file for writing");
}

} // namespace dravel
