// A thread of its own for what the game writes to its storage folder, so that no frame waits for a slow
// disk, or for another game that holds the folder. It does its jobs one at a time, in the order given, and
// before it goes it does every one that it was given.
#pragma once

#include "engine/files.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace dravel {

class StorageThread {
public:
  StorageThread();
  ~StorageThread();
  StorageThread(const StorageThread&) = delete;
  StorageThread& operator=(const StorageThread&) = delete;

  // A job of the same owner that is still waiting gives way to this one, which must do all it would have.
  void postLatest(const void* owner, std::function<void()> job);
  // Returns once every job posted before it is done.
  void finish();
  // The same, when the game is about to end: from now on no job waits for a folder that another game holds
  // for longer than a lock's patience from this moment. The destructor does this too.
  void finishBeforeQuitting();
  // Until when a job may wait for a lock on a folder: while the game plays, for as long as it takes, since
  // no frame waits for it.
  FolderLock::Clock::time_point lockDeadline() const;

private:
  struct Job {
    const void* owner;
    std::function<void()> work;
  };
  void run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool isWorking_ = false;
  bool isEnding_ = false;
  std::optional<FolderLock::Clock::time_point> quitBy_;
  std::thread thread_; // last, so that it starts once the rest is made
};

} // namespace dravel
