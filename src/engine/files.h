// Reading and replacing whole files.
#pragma once

#include "engine/geometry.h"
#include "engine/log.h"

#include <filesystem>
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
// writing the same file leaves the old content or a new one whole. Makes the folder if need be. Returns
// false, with nothing changed, when it cannot.
bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability);
// Whether `name` is that of a draft that `replaceFile` writes beside the file named `file`.
bool isDraftName(std::string_view name, std::string_view file);
// Removes the drafts of that file that a game stopped in the middle of writing it left behind. Every
// replacement does this itself; a file that is never written again needs it to be asked.
void removeAbandonedDrafts(const std::filesystem::path& path);

// While one lives, any other that is made on the same folder, in this game or another, waits for it to go.
// For reading a file, weighing it against what the game holds and writing it back as one step.
class FolderLock {
public:
  // Makes the folder if need be. Without a folder there is nothing to share, and nothing is held.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int descriptor_ = -1;
};

// The bytes that may still be written on the disk that holds the path, or the nearest folder above it that
// exists; none if that cannot be told.
std::uintmax_t freeSpaceAt(const std::filesystem::path& path);

// The width and height in the header of a PNG file, read without decoding the picture. Nothing for a file
// that does not begin as a PNG does.
std::optional<Size> pngSize(const std::filesystem::path& path);

} // namespace dravel
