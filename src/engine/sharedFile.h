// A small file that every game on one storage folder keeps together: the save, or the best scores. It is
// only ever replaced by the game that holds the folder's lock, so that nobody can write over what another
// game wrote after it was read. A game that cannot wait for the lock any longer, because it is quitting,
// leaves its change in a file of its own beside it instead; the next holder takes that in before its own,
// and so does every reading, so that a change once made is never lost.
#pragma once

#include "engine/files.h"

#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace dravel {

class SharedFile {
public:
  // What the file should hold once a change is in it, from what it holds (nothing when there is no file).
  using Merge = std::function<std::string(const std::optional<std::string>& held, std::string_view change)>;
  // `freeSpace` makes room on the disk by dropping what can be made again, and says whether it did.
  SharedFile(std::filesystem::path path, Merge merge, std::function<bool()> freeSpace = {});

  struct Outcome {
    std::optional<std::string> content; // what the file holds with the change in it; nothing if it failed
    std::error_code error;
  };
  // Takes in the changes that others left, then this one, under the folder's lock, which it waits for until
  // `deadline` says. Past that, the change is left beside the file. Whatever happens meanwhile, the file is
  // afterwards either the old one or the new one.
  Outcome change(std::string_view change, const FolderLock::Deadline& deadline) const;
  // What the file holds with every change left beside it taken in. `log` hears of a file too long to be ours.
  std::optional<std::string> read(const Log* log = nullptr) const;

  const std::filesystem::path& path() const { return path_; }

private:
  struct Left {
    std::filesystem::path path;
    std::string change;
  };
  // In the order in which they were left.
  std::vector<Left> leftChanges() const;
  // What the file holds, from `held`, once those changes are merged in.
  std::optional<std::string> withLeft(std::optional<std::string> held, const std::vector<Left>& left) const;
  Outcome leave(std::string_view change) const;
  bool replace(const std::filesystem::path& path, const std::string& content, std::error_code& error) const;

  std::filesystem::path path_;
  Merge merge_;
  std::function<bool()> freeSpace_;
};

} // namespace dravel
