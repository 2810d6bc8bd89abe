/*
 * Turns the name of a data file into a path by trying each folder in turn, and remembers the names
 * that failed. Every lookup here goes through the same check on the name before the disk is asked.
 * Reports of failure pass through one list, which lets a name cause at most one warning.
 */
#include "engine/resources.h"

#include "engine/files.h"

#include <fmt/core.h>

#include <algorithm>

namespace dravel {

Resources::Resources(std::vector<std::filesystem::path> folders, const Log& log)
    : folders_(std::move(folders)), log_(log) {}

std::vector<std::filesystem::path> Resources::places(const std::string& name) const {
  // Descriptions and fonts name further files. None of them may reach outside the data folders.
  const auto relative = std::filesystem::path(name).lexically_normal();
  // The name is normalised first so that inner steps cancel: "a/../b" becomes "b" and is accepted,
  // "a/../../b" becomes "../b" and is refused.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  std::vector<std::filesystem::path> places;
  for (const auto& folder : folders_) places.push_back(folder / relative);
  return places;
}

std::optional<std::filesystem::path> Resources::find(const std::string& name) const {
  for (auto& path : places(name))
    if (fileExists(path)) return path;
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::require(const std::string& name) {
  auto path = find(name);
  if (!path) reportMissing(name, "no such file");
  return path;
}

std::optional<std::string> Resources::read(const std::string& name) {
  const auto path = require(name);
  if (!path) return std::nullopt;
  auto content = readFile(*path);
  if (!content) reportMissing(name, "cannot be read");
  return content;
}

void Resources::reportMissing(const std::string& name, std::string_view reason) {
  if (noteMissing(name)) log_.warn(fmt::format("{}: {}", name, reason));
}

bool Resources::noteMissing(const std::string& name) {
  // Only the name is compared, so a second failure of the same name stays silent even when its
  // reason differs.
  if (std::ranges::find(missing_, name) != missing_.end()) return false;
  missing_.push_back(name);
  return true;
}

} // namespace dravel
