#include "frame/saving.h"

#include "frame/pictureCache.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {

Saving::Saving(const std::filesystem::path& storage, const Log& log)
    : log_(log), file_(storage, log, [storage] { return freePictureSpace(storage); }) {}

Saving::~Saving() {
  thread_.finishBeforeQuitting();
  Profile ignored;
  takeWritten(ignored);
}

Profile Saving::loadGame() {
  since_ = file_.loadGame();
  ++sinceNumber_;
  return since_.profile;
}

void Saving::replaceGame(const Profile& profile) {
  since_ = {profile, newErasure()};
  ++sinceNumber_;
  isErasing_ = true;
  ask(profile);
}

void Saving::ask(const Profile& profile) {
  const std::scoped_lock lock(mutex_);
  // A request that is still waiting is outdone by this one, which holds all that it held.
  const bool isWaiting = request_.has_value();
  request_ = Request{profile, since_, sinceNumber_, isErasing_, ++asked_};
  if (!isWaiting) thread_.post([this] { writeRequest(); });
}

void Saving::writeRequest() {
  std::unique_lock lock(mutex_);
  const Request request = *std::exchange(request_, std::nullopt);
  lock.unlock();

  // What an earlier save since the same taking in has won is in the file already, or was deleted from it.
  SavedGame since = request.since;
  if (written_ && written_->sinceNumber == request.sinceNumber) since.profile = written_->profile;
  const auto deadline = thread_.lockDeadline();
  const auto written = request.replaces ? file_.replaceGame(request.profile, since.erasure, deadline)
                                        : file_.saveGame(request.profile, since, deadline);
  if (written.saved) written_ = request;
  lock.lock();
  outcomes_.push_back({request, written});
}

bool Saving::takeWritten(Profile& profile) {
  std::vector<Outcome> outcomes;
  std::uint64_t asked = 0;
  {
    const std::scoped_lock lock(mutex_);
    outcomes = std::exchange(outcomes_, {});
    asked = asked_;
  }
  bool isWritten = true;
  for (const auto& [request, written] : outcomes) {
    if (!written.saved) {
      isWritten = false;
      log_.warn(fmt::format("Could not open file for writing: {} ({})", file_.path().string(),
                            written.error.message()));
      continue;
    }
    if (request.replaces && written.saved->erasure == since_.erasure) isErasing_ = false;
    // Only the last one asked for: what the profile has won since then is sure to be its own.
    if (request.number == asked) {
      profile = rebaseProgress(written.saved->profile, request.profile, profile);
      since_ = *written.saved;
      ++sinceNumber_;
    }
  }
  return isWritten;
}

} // namespace dravel
