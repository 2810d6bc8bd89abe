// The game's saves, which no frame ever waits for. Each one hands a copy of the profile to a thread of its
// own, which weighs it against the file (another game may share the folder) and writes the result; a later
// frame takes that result back into the profile, so that what the screens show is what the file holds.
#pragma once

#include "engine/storageThread.h"
#include "frame/file.h"

#include <mutex>

namespace dravel {

class Saving {
public:
  Saving(const std::filesystem::path& storage, const Log& log);
  // Writes what is still to be written, but waits for a folder held elsewhere no longer than a lock would.
  ~Saving();
  Saving(const Saving&) = delete;
  Saving& operator=(const Saving&) = delete;

  Profile loadGame();
  void saveGame(const Profile& profile) { ask(profile); }
  // For progress that the player deletes. Until that is written, every save tries it again.
  void replaceGame(const Profile& profile);

  // On the frame: takes what the file now holds into `profile`, but for its switches and rescues left, which
  // are its own, and what it has won since it was last saved. False, with the file named in the log, if a
  // save has failed since it was last asked.
  bool takeWritten(Profile& profile);
  // Returns once everything asked so far is written, or has failed.
  void finish() { thread_.finish(); }

private:
  struct Request {
    Profile profile;
    SavedGame since;           // what the file held when the profile last took it in
    std::uint64_t sinceNumber; // which taking in that was
    bool replaces;
    std::uint64_t number;
  };
  struct Outcome {
    Request request;
    SaveFile::Written written;
  };

  void ask(const Profile& profile);
  // On the thread.
  void writeRequest();

  const Log& log_;
  const SaveFile file_;
  // On the frame's side.
  SavedGame since_;
  std::uint64_t sinceNumber_ = 0;
  bool isErasing_ = false;
  // On the thread's: the last request that was written.
  std::optional<Request> written_;

  std::mutex mutex_;               // over what follows, which the thread shares
  std::optional<Request> request_; // the latest not yet taken up by the thread
  std::uint64_t asked_ = 0;
  std::vector<Outcome> outcomes_;
  StorageThread thread_; // last, so that it goes first
};

} // namespace dravel
