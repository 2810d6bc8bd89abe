// The save file: the profile as forty numbers, each followed by a slash and the letter n.
#pragma once

#include "engine/log.h"
#include "frame/profile.h"

#include <filesystem>

namespace dravel {

std::string formatSaveGame(const Profile& profile);
// A value that is missing or makes no sense for its field takes its new-game value, and the others keep their
// places. The levels open are at least those that the levels finished have opened, and the chapters open
// are those that the levels open lie in, so that neither can lock away what the player has won.
Profile parseSaveGame(std::string_view text);
// The progress of two games of one player, which only ever grows: the best of each level, the most of each
// total and of what is open. The switches and the rescues left are those of `mine`.
Profile mergeProgress(const Profile& mine, const Profile& theirs);

class SaveFile {
public:
  SaveFile(const std::filesystem::path& storage, const Log& log);

  // Also says at once when the storage cannot be a folder.
  Profile loadGame() const;
  // Whatever happens meanwhile, the file is afterwards either the old one or the new one. Another game may
  // share the folder, so the file keeps whatever progress it holds beyond the profile's. On a full disk
  // the cached room pictures make way for it.
  void saveGame(const Profile& profile) const;
  // For progress that the player deletes: the file becomes the profile as it stands.
  void replaceGame(const Profile& profile) const;

private:
  void write(const std::string& content) const;

  std::filesystem::path storage_;
  std::filesystem::path path_;
  const Log& log_;
};

} // namespace dravel
