#include "engine/files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace dravel {
namespace {

bool writeFile(const std::filesystem::path& path, std::string_view content, Durability durability) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0 &&
                       (durability == Durability::cache || ::fsync(::fileno(file)) == 0);
  return std::fclose(file) == 0 && written;
}

} // namespace

bool fileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  if (!fileExists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path draft = path;
  draft += ".new";
  if (writeFile(draft, content, durability)) {
    std::filesystem::rename(draft, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}

} // namespace dravel
