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

void StorageThread::post(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void StorageThread::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !isWorking_; });
}

void StorageThread::finishBeforeQuitting() {
  {
    const std::scoped_lock lock(mutex_);
    if (!quitBy_) quitBy_ = FolderLock::Clock::now() + folderLockPatience;
  }
  finish();
}

FolderLock::Clock::time_point StorageThread::lockDeadline() const {
  const auto deadline = FolderLock::Clock::now() + folderLockPatience;
  const std::scoped_lock lock(mutex_);
  return quitBy_ ? std::min(deadline, *quitBy_) : deadline;
}

void StorageThread::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !jobs_.empty() || isEnding_; });
    if (jobs_.empty()) return;
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    isWorking_ = true;
    lock.unlock();
    job();
    lock.lock();
    isWorking_ = false;
    changed_.notify_all();
  }
}

} // namespace dravel
