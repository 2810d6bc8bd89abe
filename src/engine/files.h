// Reading and replacing whole files.
#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dravel {

bool fileExists(const std::filesystem::path& path);

std::optional<std::string> readFile(const std::filesystem::path& path);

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

// The width and height in the header of a PNG file, read without decoding the picture. Nothing for a file
// that does not begin as a PNG does.
std::optional<Size> pngSize(const std::filesystem::path& path);

} // namespace dravel
