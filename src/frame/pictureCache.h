// The cached pictures of rooms in the storage folder: where they lie, how the game names them, and how much
// of the disk they may take. The game only ever removes files of its own naming; anything else in the folder
// is left alone.
#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace dravel {

std::filesystem::path pictureCacheOf(const std::filesystem::path& storage);
// Of the folder of the pictures of one display and one set of data within it.
std::string pictureFolderName(Size display, std::size_t fingerprint);

// A picture is written only if the disk keeps this much free beside it, for the progress comes first.
inline constexpr std::uintmax_t roomKeptForProgress = 8 << 20;
bool hasRoomForPicture(const std::filesystem::path& file, std::size_t bytes);

// Removes the cached pictures whose names begin with `prefix` ("bakeFile1_2_" for level 1-2's), and the
// drafts of them that games left behind, from every folder of them but `kept`; and each folder that is then
// empty. Whether any went.
bool removeCachedPictures(const std::filesystem::path& storage, std::string_view prefix,
                          const std::filesystem::path& kept = {});
// Frees the space that all of them take, for what cannot be made again. Whether any went.
inline bool freePictureSpace(const std::filesystem::path& storage) {
  return removeCachedPictures(storage, "bakeFile");
}

} // namespace dravel
