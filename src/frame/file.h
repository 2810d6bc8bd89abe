// The save file: the profile as forty numbers, each followed by a slash and the letter n.
#pragma once

#include "engine/log.h"
#include "frame/profile.h"

#include <filesystem>

namespace dravel {

std::string formatSaveGame(const Profile& profile);
// A value that is missing or makes no sense for its field takes its new-game value, and the others keep their
// places; but for the levels unlocked, which are then those after the last level finished.
Profile parseSaveGame(std::string_view text);

class SaveFile {
public:
  SaveFile(const std::filesystem::path& storage, const Log& log)
      : path_(storage / "savegame16.txt"), log_(log) {}

  // Also says at once when the storage cannot be a folder.
  Profile loadGame() const;
  // Whatever happens meanwhile, the file is afterwards either the old one or the new one.
  void saveGame(const Profile& profile) const;

private:
  std::filesystem::path path_;
  const Log& log_;
};

} // namespace dravel
