/*
 * Names the folders that hold room pictures, checks the space for a new one and clears out old
 * ones. A folder name joins the display's size and a fingerprint, so a change in either leads to
 * another folder. Clearing deletes only what matches the naming patterns here, so a change to
 * `pictureFolderName` must be matched in `isPictureFolder`, or old folders stay behind.
 */
#include "frame/pictureCache.h"

#include "engine/files.h"

#include <fmt/core.h>

#include <algorithm>

namespace dravel {
namespace {

bool isNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isFingerprint(std::string_view text) {
  return text.size() == 16 &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Numbers joined by underscores, as in "1_2_3".
bool isNumbering(std::string_view text) {
  // An empty part fails `isNumber`, so "1__2" and "1_" are both refused.
  for (auto part = text.find('_'); part != std::string_view::npos; part = text.find('_')) {
    if (!isNumber(text.substr(0, part))) return false;
    text.remove_prefix(part + 1);
  }
  return isNumber(text);
}

// As `pictureFolderName` names them.
bool isPictureFolder(std::string_view name) {
  const auto cross = name.find('x');
  const auto dash = name.find('-');
  // In "1024x768-" followed by 16 hex digits, the cross is at 4 and the dash at 8. A missing cross
  // is `npos`, which fails the first test; a missing dash would pass it and needs the second.
  return cross < dash && dash != std::string_view::npos && isNumber(name.substr(0, cross)) &&
         isNumber(name.substr(cross + 1, dash - cross - 1)) && isFingerprint(name.substr(dash + 1));
}

// A picture whose name begins with `prefix`, or a draft of one that a game left behind.
bool isRoomPicture(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  const std::string_view rest = name.substr(prefix.size());
  const auto end = rest.find(".png");
  if (end == std::string_view::npos || !isNumbering(rest.substr(0, end))) return false;
  // The 4 is the length of ".png". With the prefix "a_", the name "a_1_2.png.new" splits into
  // "a_1_2.png" and ".new".
  const std::string_view picture = name.substr(0, prefix.size() + end + 4), after = rest.substr(end + 4);
  return after.empty() || after == ".new" || isDraftName(name, picture);
}

} // namespace

std::filesystem::path pictureCacheOf(const std::filesystem::path& storage) { return storage / "rooms"; }

std::string pictureFolderName(Size display, std::size_t fingerprint) {
  return fmt::format("{}x{}-{:016x}", display.width, display.height, fingerprint);
}

bool hasRoomForPicture(const std::filesystem::path& file, std::size_t bytes) {
  // Asks about the folder, as the file itself need not exist yet.
  return freeSpaceAt(file.parent_path()) >= bytes + roomKeptForProgress;
}

bool removeCachedPictures(const std::filesystem::path& storage, std::string_view prefix,
                          const std::filesystem::path& kept) {
  bool removed = false;
  std::error_code error;
  for (const auto& folder : entriesOf(pictureCacheOf(storage))) {
    // Paths compare by spelling, so `kept` must be written as the storage path, "rooms" and the
    // folder name. Links are skipped, so deletion does not follow them elsewhere.
    if (folder.path() == kept || folder.is_symlink(error) || !folder.is_directory(error) ||
        !isPictureFolder(folder.path().filename().string()))
      continue;
    for (const auto& file : entriesOf(folder.path()))
      if (!file.is_symlink(error) && file.is_regular_file(error) &&
          isRoomPicture(file.path().filename().string(), prefix))
        removed |= std::filesystem::remove(file.path(), error);
    std::filesystem::remove(folder.path(), error); // only once nothing is left in it
  }
  // True only if a picture or draft went; removing an empty folder does not count.
  return removed;
}

} // namespace dravel
