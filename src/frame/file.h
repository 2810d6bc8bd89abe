// The save file: the profile as forty numbers, each followed by a slash and the letter n.
//
// After them may come one more: the erasure that the progress descends from. It is 0, and left out, until
// the player first deletes the progress, and a deletion draws a new one. A game that finds another erasure
// in the file than the one it read knows that the progress it holds from before was deleted by another
// game since, and writes back only what it has won after.
#pragma once

#include "engine/sharedFile.h"
#include "frame/profile.h"

#include <filesystem>
#include <functional>

namespace dravel {

using Erasure = std::int64_t;

struct SavedGame {
  Profile profile;
  Erasure erasure = 0;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

std::string formatSaveGame(const Profile& profile, Erasure erasure = 0);
// A value that is missing or makes no sense for its field takes its new-game value, and the others keep their
// places. The levels open are at least those that the levels finished have opened, and the chapters open
// are those that the levels open lie in, so that neither can lock away what the player has won.
SavedGame readSaveGame(std::string_view text);
inline Profile parseSaveGame(std::string_view text) { return readSaveGame(text).profile; }

// The best stars and the best score of each level that a game has won since some moment.
struct Wins {
  Profile::PerLevel stars{};
  Profile::PerLevel scores{};

  void add(int levelNumber, Profile::Count stars, Profile::Count score);
  friend bool operator==(const Wins&, const Wins&) = default;
};

// The progress of two games of one player, which only ever grows: the best of each level, the most of each
// total and of what is open. The switches and the rescues left are those of `mine`.
Profile mergeProgress(const Profile& mine, const Profile& theirs);
// What `now` has won since `before`, laid over `onto`: each level won since, at the best of those wins, or
// bettered since; and what each of its totals has grown by. The rest is `onto`'s, but for the switches and
// the rescues left, which are `now`'s.
Profile rebaseProgress(const Profile& onto, const Profile& before, const Profile& now, const Wins& won = {});

// A number for a deletion to stamp on the progress, which no other deletion is likely to draw.
Erasure newErasure();

// One save, as it goes to the file: the profile, with what the game knew of the file when it made it.
struct SaveChange {
  Profile profile;
  SavedGame since; // what the file held when the profile last took it in
  Wins won;        // the levels won since then
  // For progress that the player deletes, the erasure that the deletion draws; 0 for any other save.
  Erasure erasing = 0;

  friend bool operator==(const SaveChange&, const SaveChange&) = default;
};
std::string formatSaveChange(const SaveChange& change);
SaveChange readSaveChange(std::string_view text);
// What the file holds once the save is in it, from what it held. Another game may share the folder, so the
// file keeps the progress that it holds beyond the profile's, unless that game has deleted it since the file
// held `since`: then only what the profile has won since is added to it. A deletion clears the file until it
// has landed, and from then on merges as any save does.
SavedGame applySaveChange(const std::optional<SavedGame>& held, const SaveChange& change);

// The save file, read and written whole, and only under its folder's lock.
class SaveFile {
public:
  // `freeSpace` makes room on the disk by dropping what can be made again, and says whether it did.
  SaveFile(const std::filesystem::path& storage, const Log& log, std::function<bool()> freeSpace = {});

  // What the file holds, with every save that another game left beside it taken in. Also says at once when
  // the storage cannot be a folder.
  SavedGame loadGame() const;

  // What the file holds after a save, or nothing if it could not be written; then `error` says why.
  struct Written {
    std::optional<SavedGame> saved;
    std::error_code error;
  };
  // Waits for a folder held elsewhere until `deadline` says, and then leaves the save beside the file. On a
  // full disk, room is made for it.
  Written save(const SaveChange& change, const FolderLock::Deadline& deadline) const;
  // A save by a game that never took the file in: merged with what it holds, waiting for the folder for as
  // long as it is held.
  Written saveGame(const Profile& profile) const {
    return save({.profile = profile}, [] { return FolderLock::Clock::time_point::max(); });
  }

  const std::filesystem::path& path() const { return file_.path(); }

private:
  const Log& log_;
  SharedFile file_;
};

} // namespace dravel
