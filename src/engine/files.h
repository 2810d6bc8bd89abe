// Reading and replacing whole files.
#pragma once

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

// Writes beside the file and renames, so that a kill or a full disk leaves the old content whole.
// Makes the folder if need be. Returns false, with nothing changed, when it cannot.
bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability);

} // namespace dravel
