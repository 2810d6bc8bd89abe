#include "engine/sharedFile.h"

#include <algorithm>

namespace dravel {
namespace {

constexpr std::string_view leftEnding = ".change";

} // namespace

SharedFile::SharedFile(std::filesystem::path path, Merge merge, std::function<bool()> freeSpace)
    : path_(std::move(path)), merge_(std::move(merge)), freeSpace_(std::move(freeSpace)) {}

SharedFile::Outcome SharedFile::change(std::string_view change, const FolderLock::Deadline& deadline) const {
  // Out of memory, say: the game goes on, and hears that this change was not kept.
  try {
    const FolderLock lock(path_.parent_path(), deadline);
    if (!lock.isOurs()) return leave(change);
    const auto left = leftChanges();
    Outcome outcome;
    const std::string content = merge_(withLeft(readSmallFile(path_), left), change);
    if (!replace(path_, content, outcome.error)) return outcome;
    // Only now that the file holds them, and only those that were read: another may be on its way in.
    for (const auto& [path, _] : left) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
    outcome.content = content;
    return outcome;
  } catch (const std::filesystem::filesystem_error& error) {
    return {.error = error.code()};
  } catch (const std::exception&) {
    return {.error = std::make_error_code(std::errc::not_enough_memory)};
  }
}

std::optional<std::string> SharedFile::read(const Log* log) const {
  auto held = readSmallFile(path_, log);
  return withLeft(std::move(held), leftChanges());
}

std::optional<std::string> SharedFile::withLeft(std::optional<std::string> held,
                                                const std::vector<Left>& left) const {
  for (const auto& [_, change] : left) held = merge_(held, change);
  return held;
}

std::vector<SharedFile::Left> SharedFile::leftChanges() const {
  struct Found {
    std::filesystem::file_time_type written;
    std::filesystem::path path;
  };
  std::vector<Found> found;
  const std::string file = path_.filename().string();
  for (const auto& entry : entriesOf(path_.parent_path())) {
    std::error_code unreadable;
    if (!isTaggedName(entry.path().filename().string(), file, leftEnding) ||
        !entry.is_regular_file(unreadable))
      continue;
    found.push_back({entry.last_write_time(unreadable), entry.path()});
  }
  std::ranges::sort(found, [](const Found& a, const Found& b) {
    return a.written != b.written ? a.written < b.written : a.path < b.path;
  });
  std::vector<Left> left;
  for (const auto& [_, path] : found)
    if (auto change = readSmallFile(path)) left.push_back({path, std::move(*change)});
  return left;
}

SharedFile::Outcome SharedFile::leave(std::string_view change) const {
  Outcome outcome;
  // A name of its own, which nobody else writes: a holder only ever removes the changes that it has read.
  if (replace(taggedName(path_, leftEnding), std::string(change), outcome.error)) outcome.content = read();
  return outcome;
}

bool SharedFile::replace(const std::filesystem::path& path, const std::string& content,
                         std::error_code& error) const {
  // What can be made again makes room for what cannot.
  return replaceFile(path, content, Durability::precious, error) ||
         (meansDiskFull(error) && freeSpace_ && freeSpace_() &&
          replaceFile(path, content, Durability::precious, error));
}

} // namespace dravel
