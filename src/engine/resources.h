// The read-only data folders, and the list of everything that was asked for and could not be had.
// Nothing that is missing stops the game: it is named once in a warning, and play goes on without it.
#pragma once

#include "engine/log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dravel {

class Resources {
public:
  // Earlier folders hide the files of later ones.
  Resources(std::vector<std::filesystem::path> folders, const Log& log);

  // Looks for a file without complaining about its absence.
  std::optional<std::filesystem::path> find(const std::string& name) const;
  // Where a file would be, in the order in which they hide each other, without asking the disk. Nothing when
  // the name reaches outside the data folders.
  std::vector<std::filesystem::path> places(const std::string& name) const;

  // These two report a file that is not there.
  std::optional<std::filesystem::path> require(const std::string& name);
  std::optional<std::string> read(const std::string& name);

  void reportMissing(const std::string& name, std::string_view reason);
  // For callers that have said what is wrong in their own words. Returns whether it is news.
  bool noteMissing(const std::string& name);
  const std::vector<std::string>& missing() const { return missing_; }

private:
  std::vector<std::filesystem::path> folders_;
  const Log& log_;
  std::vector<std::string> missing_;
};

} // namespace dravel
