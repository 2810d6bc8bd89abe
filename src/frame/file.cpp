#include "frame/file.h"

#include "engine/files.h"
#include "engine/text.h"
#include "frame/utils.h"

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
  const auto pieces = stringSplit(text, separator);
  for (std::size_t index = 0; index < std::min(fields.size(), pieces.size()); ++index) {
    const auto words = splitWords(pieces[index]);
    const auto number = words.size() == 1 ? parseNumber<double>(words.front()) : std::nullopt;
    const auto& [value, least, most] = fields[index];
    if (number && *number == std::floor(*number) && *number >= static_cast<double>(least) &&
        *number <= static_cast<double>(most))
      *value = static_cast<Profile::Count>(*number);
  }
  return profile;
}

Profile SaveFile::loadGame() const {
  if (const auto text = readFile(path_)) return parseSaveGame(*text);
  log_.debugPrint("CREATING NEW GAME HERE");
  return {};
}

void SaveFile::saveGame(const Profile& profile) const {
  if (!replaceFile(path_, formatSaveGame(profile), Durability::precious))
    log_.warn("Could not open file for writing");
}

} // namespace dravel
