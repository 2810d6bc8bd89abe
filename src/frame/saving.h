// The game's saves, which no frame ever waits for. Each one hands a copy of the profile to the storage
// thread, which weighs it against the file (another game may share the folder) and writes the result; a later
// frame takes that result back into the profile, so that what the screens show is what the file holds.
#pragma once

#include "engine/storageThread.h"
#include "frame/file.h"

#include <mutex>

namespace dravel {

class Saving {
public:
  Saving(StorageThread& thread, const std::filesystem::path& storage, const Log& log);
  // Writes what is still to be written, but waits for a folder held elsewhere no longer than a quitting game
  // does; what it cannot write then waits beside the file for the next game.
  ~Saving();
  Saving(const Saving&) = delete;
  Saving& operator=(const Saving&) = delete;

  Profile loadGame();
  void saveGame(const Profile& profile) { ask(profile); }
  // A level finished, which stays won at these stars and this score even where another game deletes the
  // progress before this one is written.
  void levelWon(int levelNumber, int stars, int score) { won_.push_back({levelNumber, stars, score}); }
  // For progress that the player deletes. Until that is written, every save tries it again.
  void replaceGame(const Profile& profile);

  // On the frame: takes what the file now holds into `profile`, but for its switches and rescues left, which
  // are its own, and what it has won since it was last saved. False, with the file named in the log, if the
  // last save that ended since it was last asked failed.
  bool takeWritten(Profile& profile);
  // Returns once everything asked so far is written, or has failed.
  void finish() { thread_.finish(); }

private:
  struct Win {
    int levelNumber;
    int stars;
    int score;
  };
  struct Request {
    Profile profile;
    SavedGame since;           // what the file held when the profile last took it in
    std::uint64_t sinceNumber; // which taking in that was
    std::vector<Win> won;      // since then, in order
    Erasure erasing;
    std::uint64_t number;
  };
  struct Outcome {
    Request request;
    SaveFile::Written written;
  };

  // The best of each level in the wins from the one numbered `from` on.
  static Wins bestOf(const std::vector<Win>& won, std::size_t from);
  void ask(const Profile& profile);
  // On the thread.
  void write(const Request& request);

  StorageThread& thread_;
  const Log& log_;
  const SaveFile file_;
  // On the frame's side.
  SavedGame since_;
  std::uint64_t sinceNumber_ = 0;
  std::vector<Win> won_; // since `since_`
  bool isErasing_ = false;
  std::uint64_t asked_ = 0;
  // On the thread's: the last request that was written.
  std::optional<Request> written_;

  std::mutex mutex_; // over the outcomes, which the thread shares
  std::vector<Outcome> outcomes_;
};

} // namespace dravel
