// The save file: the profile as forty numbers, each followed by a slash and the letter n.
//
// After them may come one more: the erasure that the progress descends from. It is 0, and left out, until
// the player first deletes the progress, and a deletion draws a new one. A game that finds another erasure
// in the file than the one it read knows that the progress it holds from before was deleted by another
// game since, and writes back only what it has won after.
#pragma once

#include "engine/files.h"
#include "frame/profile.h"

#include <filesystem>
#include <functional>

namespace dravel {

using Erasure = std::int64_t;

struct SavedGame {
  Profile profile;
  Erasure erasure = 0;
};

std::string formatSaveGame(const Profile& profile, Erasure erasure = 0);
// A value that is missing or makes no sense for its field takes its new-game value, and the others keep their
// places. The levels open are at least those that the levels finished have opened, and the chapters open
// are those that the levels open lie in, so that neither can lock away what the player has won.
SavedGame readSaveGame(std::string_view text);
inline Profile parseSaveGame(std::string_view text) { return readSaveGame(text).profile; }

// The progress of two games of one player, which only ever grows: the best of each level, the most of each
// total and of what is open. The switches and the rescues left are those of `mine`.
Profile mergeProgress(const Profile& mine, const Profile& theirs);
// What `now` has won since `before`, laid over `onto`: the best of each level that it has bettered, and
// what each of its totals has grown by. The rest is `onto`'s, but for the switches and the rescues left,
// which are `now`'s.
Profile rebaseProgress(const Profile& onto, const Profile& before, const Profile& now);

// A number for a deletion to stamp on the progress, which no other deletion is likely to draw.
Erasure newErasure();

// The save file, read and written whole.
class SaveFile {
public:
  using Clock = FolderLock::Clock;
  // `freeSpace` makes room on the disk by dropping what can be made again, and says whether it did.
  SaveFile(const std::filesystem::path& storage, const Log& log, std::function<bool()> freeSpace = {});

  // Also says at once when the storage cannot be a folder.
  SavedGame loadGame() const;

  // What the file holds after a save, or nothing if it could not be written; then `error` says why.
  struct Written {
    std::optional<SavedGame> saved;
    std::error_code error;
  };
  // Whatever happens meanwhile, the file is afterwards either the old one or the new one. Another game may
  // share the folder, so the file keeps the progress that it holds beyond the profile's, unless that game
  // has deleted it since the file held `since`, from which the profile has grown: then only what the profile
  // has won since is added to it. Waits for a folder held elsewhere until `deadline`, and then writes all
  // the same. On a full disk, room is made for it.
  Written saveGame(const Profile& profile, const SavedGame& since = {},
                   Clock::time_point deadline = Clock::now() + folderLockPatience) const;
  // For progress that the player deletes: the file becomes the profile as it stands, of that erasure.
  Written replaceGame(const Profile& profile, Erasure erasure,
                      Clock::time_point deadline = Clock::now() + folderLockPatience) const;

  const std::filesystem::path& path() const { return path_; }

private:
  Written write(const Profile& profile, Erasure erasure) const;

  std::filesystem::path storage_;
  std::filesystem::path path_;
  const Log& log_;
  std::function<bool()> freeSpace_;
};

} // namespace dravel
