#include "engine/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dravel {
namespace {

constexpr std::size_t tagLength = 16;

// A name beside the file that nobody else is writing, and the file open on it. Two games may share a
// storage folder, and each of them must only ever rename its own draft.
std::FILE* openDraft(const std::filesystem::path& path, std::filesystem::path& draft) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    draft = taggedName(path, ".new");
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) return ::fdopen(descriptor, "wb");
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool writeDraft(std::FILE* file, std::string_view content, Durability durability, std::error_code& error) {
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0 &&
                       (durability == Durability::cache || ::fsync(::fileno(file)) == 0);
  if (!written) error.assign(errno, std::generic_category());
  const bool closed = std::fclose(file) == 0;
  if (written && !closed) error.assign(errno, std::generic_category());
  return written && closed;
}

// A rename is only kept through a power cut once the folder that holds it is on the disk too.
void flushFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Where a file's content really lies: through the links that lead to it, if it is one, to the file at their
// end, which need not exist yet. A loop of links ends where it is seen to be one.
std::filesystem::path throughLinks(std::filesystem::path path) {
  std::error_code error;
  for (int hop = 0; hop < 40 && std::filesystem::is_symlink(path, error); ++hop) {
    const auto target = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// A draft that has waited this long belongs to a game that was stopped in the middle of saving.
constexpr auto abandonedAfter = std::chrono::minutes(10);

} // namespace

// Only plain files named as this game names its drafts, and only old ones: a draft of another game that
// shares the folder may be on its way in at this moment.
void removeAbandonedDrafts(const std::filesystem::path& path) {
  const auto now = std::filesystem::file_time_type::clock::now();
  const std::string file = path.filename().string();
  for (const auto& entry : entriesOf(path.parent_path())) {
    std::error_code unreadable;
    if (!entry.is_regular_file(unreadable) || entry.is_symlink(unreadable) ||
        !isDraftName(entry.path().filename().string(), file))
      continue;
    const auto written = entry.last_write_time(unreadable);
    if (!unreadable && now - written > abandonedAfter) std::filesystem::remove(entry.path(), unreadable);
  }
}

std::filesystem::path taggedName(const std::filesystem::path& path, std::string_view ending) {
  thread_local std::mt19937_64 names{std::random_device{}()};
  std::array<char, tagLength + 2> tag{};
  std::snprintf(tag.data(), tag.size(), ".%016llx", static_cast<unsigned long long>(names()));
  return path.string() + tag.data() + std::string(ending);
}

bool isTaggedName(std::string_view name, std::string_view file, std::string_view ending) {
  if (name.size() != file.size() + 1 + tagLength + ending.size() || !name.starts_with(file) ||
      name[file.size()] != '.' || !name.ends_with(ending))
    return false;
  return std::ranges::all_of(name.substr(file.size() + 1, tagLength),
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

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

std::vector<std::filesystem::directory_entry> entriesOf(const std::filesystem::path& folder) {
  std::vector<std::filesystem::directory_entry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error); !error && entry != decltype(entry)();
       entry.increment(error))
    entries.push_back(*entry);
  return entries;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, const Log* log) {
  constexpr std::size_t most = 4096;
  if (!fileExists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(most, '\0');
  file.read(text.data(), static_cast<std::streamsize>(most));
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (log && file.peek() != std::ifstream::traits_type::eof())
    log->warn(fmt::format("{}: too long to be this game's, so only its start is read", path.string()));
  return text;
}

bool replaceFile(const std::filesystem::path& link, std::string_view content, Durability durability,
                 std::error_code& error) {
  const auto path = throughLinks(link);
  error.clear();
  std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path draft;
  std::FILE* file = openDraft(path, draft);
  if (!file) {
    error.assign(errno, std::generic_category());
    return false;
  }
  if (writeDraft(file, content, durability, error)) {
    std::filesystem::rename(draft, path, error);
    if (!error) {
      if (durability == Durability::precious) flushFolder(path.parent_path());
      removeAbandonedDrafts(path);
      return true;
    }
  }
  std::error_code ignored;
  std::filesystem::remove(draft, ignored);
  return false;
}

bool meansDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

FolderLock::FolderLock(const std::filesystem::path& folder, const Deadline& deadline) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  auto pause = std::chrono::milliseconds(5);
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    // Any other refusal means that the folder cannot be locked at all, and waiting would not change that.
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (Clock::now() >= deadline()) {
      isOurs_ = false;
      return;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(40));
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_); // which lets go of the lock
}

std::uintmax_t freeSpaceAt(const std::filesystem::path& path) {
  std::error_code error;
  auto existing = path;
  while (!std::filesystem::exists(existing, error) && existing.has_relative_path())
    existing = existing.parent_path();
  const auto space = std::filesystem::space(existing, error);
  return error ? 0 : space.available;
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
