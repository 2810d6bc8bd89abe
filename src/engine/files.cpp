#include "engine/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace dravel {
namespace {

// A name beside the file that nobody else is writing, and the file open on it. Two games may share a
// storage folder, and each of them must only ever rename its own draft.
std::FILE* openDraft(const std::filesystem::path& path, std::filesystem::path& draft) {
  static std::mt19937_64 names{std::random_device{}()};
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::array<char, 20> tag{};
    std::snprintf(tag.data(), tag.size(), ".%016llx", static_cast<unsigned long long>(names()));
    draft = path.string() + tag.data() + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) return ::fdopen(descriptor, "wb");
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool writeDraft(std::FILE* file, std::string_view content, Durability durability) {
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
  std::filesystem::path draft;
  std::FILE* file = openDraft(path, draft);
  if (!file) return false;
  if (writeDraft(file, content, durability)) {
    std::filesystem::rename(draft, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}

std::optional<Size> pngSize(const std::filesystem::path& path) {
  // The signature, then the first chunk, which must be the header: its length, its name, width and height.
  constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  std::array<unsigned char, 24> head{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(head.data()), head.size()) ||
      !std::equal(start.begin(), start.end(), head.begin(),
                  [](char want, unsigned char have) { return static_cast<unsigned char>(want) == have; }))
    return std::nullopt;
  const auto bigEndian = [&](std::size_t at) {
    double value = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte) value = value * 256 + head[byte];
    return value;
  };
  return Size{bigEndian(16), bigEndian(20)};
}

} // namespace dravel
