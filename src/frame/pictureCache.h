// The cached pictures of rooms in the storage folder: where they lie, how the game names them, and how much
// of the disk they may take. The game only ever removes files of its own naming; anything else in the folder
// is left alone.
#pragma once

#include <filesystem>
#include <string_view>

namespace dravel {

std::filesystem::path pictureCacheOf(const std::filesystem::path& storage);

// WIDTHxHEIGHT-FINGERPRINT, a folder of the pictures of one display and one set of data.
bool isPictureFolder(std::string_view name);
// A picture whose name begins with `prefix` ("bakeFile1_2_" for level 1-2's, "bakeFile" for any), or a draft
// of one that a game left behind.
bool isRoomPicture(std::string_view name, std::string_view prefix);

// A picture is written only if the disk keeps this much free beside it, for the progress comes first.
inline constexpr std::uintmax_t roomKeptForProgress = 8 << 20;
bool hasRoomForPicture(const std::filesystem::path& file, std::size_t bytes);

// Removes every cached picture, and every folder of them that is then empty. Whether any went.
bool dropCachedPictures(const std::filesystem::path& storage);

} // namespace dravel
