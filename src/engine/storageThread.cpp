/*
 * Runs posted jobs on one worker thread, with the queue and its flags guarded by a single mutex.
 * One condition variable serves both sides: the worker waits on it for a job or the end, and
 * finish waits on it for an empty queue and an idle worker. That is why each change wakes all
 * waiters.
 */
#include "engine/storageThread.h"

#include <algorithm>

namespace dravel {

StorageThread::StorageThread() : thread_([this] { run(); }) {}

StorageThread::~StorageThread() {
  finishBeforeQuitting();
  {
    const std::scoped_lock lock(mutex_);
    isEnding_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void StorageThread::postLatest(const void* owner, std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    const auto waiting = std::ranges::find(jobs_, owner, &Job::owner);
    // The new job takes over the old one's place in the queue. A job already running has left the
    // queue, so it is not replaced.
    if (waiting != jobs_.end())
      waiting->work = std::move(job);
    else
      jobs_.push_back({owner, std::move(job)});
  }
  changed_.notify_all();
}

void StorageThread::finish() {
  std::unique_lock lock(mutex_);
  // The flag covers a job that has left the queue but is not done. A job must not call this, as it
  // would wait for itself.
  changed_.wait(lock, [this] { return jobs_.empty() && !isWorking_; });
}

void StorageThread::finishBeforeQuitting() {
  {
    const std::scoped_lock lock(mutex_);
    // Set only once, so the destructor's later call does not extend the deadline.
    if (!quitBy_) quitBy_ = FolderLock::Clock::now() + folderLockPatience;
  }
  finish();
}

FolderLock::Clock::time_point StorageThread::lockDeadline() const {
  const std::scoped_lock lock(mutex_);
  return quitBy_.value_or(FolderLock::Clock::time_point::max());
}

void StorageThread::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !jobs_.empty() || isEnding_; });
    if (jobs_.empty()) return;
    const auto job = std::move(jobs_.front().work);
    jobs_.pop_front();
    isWorking_ = true;
    lock.unlock();
    // A job tells its own failures; one that still throws must not end the game.
    try {
      job();
    } catch (...) {
    }
    lock.lock();
    isWorking_ = false;
    changed_.notify_all();
  }
}

} // namespace dravel
