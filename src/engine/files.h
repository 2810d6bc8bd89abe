// Reading and replacing whole files.
#pragma once

#include "engine/geometry.h"
#include "engine/log.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravel {

bool fileExists(const std::filesystem::path& path);

std::optional<std::string> readFile(const std::filesystem::path& path);

// The entries of a folder; none if it cannot be read.
std::vector<std::filesystem::directory_entry> entriesOf(const std::filesystem::path& folder);

// A file that the game writes itself and keeps to a few hundred bytes, the save or the records. One many
// times that long is none of the game's: only its first few kilobytes are read, and `log`, if given, hears of
// it by the file's name.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, const Log* log = nullptr);

enum class Durability {
  cache,    // can be made again, so not worth waiting for the disk
  precious, // must survive a power cut
};

// Writes a draft of its own beside the file and renames it, so that a kill, a full disk or another game
// writing the same file leaves the old content or a new one whole. Makes the folder if need be. A file that
// is a link is written where the link leads, and stays a link. Returns false, with nothing changed, when it
// cannot, and `error` then says why.
bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability,
                 std::error_code& error);
inline bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability) {
  std::error_code ignored;
  return replaceFile(path, content, durability, ignored);
}
// Whether the disk, or the player's share of it, has no room left.
bool meansDiskFull(const std::error_code& error);
// A name beside the file that no other is likely to have: the file's, a dot, a random tag and `ending`.
std::filesystem::path taggedName(const std::filesystem::path& path, std::string_view ending);
// Whether `name` is one that `taggedName` gives beside the file named `file`, with that ending.
bool isTaggedName(std::string_view name, std::string_view file, std::string_view ending);
// Whether `name` is that of a draft that `replaceFile` writes beside the file named `file`.
inline bool isDraftName(std::string_view name, std::string_view file) {
  return isTaggedName(name, file, ".new");
}
// Removes the drafts of that file that a game stopped in the middle of writing it left behind. Every
// replacement does this itself; a file that is never written again needs it to be asked.
void removeAbandonedDrafts(const std::filesystem::path& path);

// For reading a file, weighing it against what the game holds and writing it back as one step, while no
// other game on the same folder does the same. While one is held, no other on that folder can be, in this
// game or another.
//
// It waits for another holder to let go until its deadline, which it asks again every few milliseconds, so
// that a game about to quit can cut a long wait short. Since it may wait for as long as another game is
// stopped, it is only ever taken off the frame.
class FolderLock {
public:
  using Clock = std::chrono::steady_clock;
  using Deadline = std::function<Clock::time_point()>;
  FolderLock(const std::filesystem::path& folder, const Deadline& deadline);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether the folder's shared files are this game's to replace: it holds the lock, or the folder has none
  // to give (no folder yet, or a share without a lock service), so there is nobody to wait for.
  bool isOurs() const { return isOurs_; }

private:
  int descriptor_ = -1;
  bool isOurs_ = true;
};

// How long a game that is quitting still waits for another to let go of the folder.
inline constexpr std::chrono::milliseconds folderLockPatience{2000};

// The bytes that may still be written on the disk that holds the path, or the nearest folder above it that
// exists; none if that cannot be told.
std::uintmax_t freeSpaceAt(const std::filesystem::path& path);

// The width and height in the header of a PNG file, read without decoding the picture. Nothing for a file
// that does not begin as a PNG does.
std::optional<Size> pngSize(const std::filesystem::path& path);

} // namespace dravel
