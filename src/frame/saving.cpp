#include "frame/saving.h"

#include "frame/pictureCache.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {
Saving::Saving(StorageThread& thread, const std::filesystem::path& storage, const Log& log)
    : thread_(thread), log_(log), file_(storage, log, [storage] { return freePictureSpace(storage); }) {}

Saving::~Saving() {
  thread_.finishBeforeQuitting();
  Profile ignored;
  takeWritten(ignored);
}

Profile Saving::loadGame() {
  since_ = file_.loadGame();
  ++sinceNumber_;
  won_.clear();
  return since_.profile;
}

void Saving::replaceGame(const Profile& profile) {
  since_ = {profile, newErasure()};
  ++sinceNumber_;
  won_.clear();
  isErasing_ = true;
  ask(profile);
}

Wins Saving::bestOf(const std::vector<Win>& won, std::size_t from) {
  Wins best;
  for (std::size_t win = from; win < won.size(); ++win)
    best.add(won[win].levelNumber, won[win].stars, won[win].score);
  return best;
}

void Saving::ask(const Profile& profile) {
  // A request that is still waiting is outdone by this one, which holds all that it held.
  Request request{profile, since_, sinceNumber_, won_, isErasing_ ? since_.erasure : 0, ++asked_};
  thread_.postLatest(this, [this, request = std::move(request)] { write(request); });
}

void Saving::write(const Request& request) {
  SaveFile::Written written;
  try {
    // What an earlier save since the same taking in has won is in the file already, or was deleted from it.
    SaveChange change{.profile = request.profile, .since = request.since, .erasing = request.erasing};
    std::size_t firstNewWin = 0;
    if (written_ && written_->sinceNumber == request.sinceNumber) {
      change.since.profile = written_->profile;
      firstNewWin = written_->won.size();
    }
    change.won = bestOf(request.won, firstNewWin);
    written = file_.save(change, [this] { return thread_.lockDeadline(); });
    if (written.saved) written_ = request;
  } catch (const std::exception&) {
    written = {.error = std::make_error_code(std::errc::not_enough_memory)};
  }
  const std::scoped_lock lock(mutex_);
  outcomes_.push_back({request, written});
}

bool Saving::takeWritten(Profile& profile) {
  std::vector<Outcome> outcomes;
  {
    const std::scoped_lock lock(mutex_);
    outcomes = std::exchange(outcomes_, {});
  }
  bool isWritten = true;
  for (const auto& [request, written] : outcomes) {
    // A later save holds all that an earlier one held, so the last one says whether it is kept.
    isWritten = written.saved.has_value();
    if (!written.saved) {
      log_.warn(fmt::format("Could not open file for writing: {} ({})", file_.path().string(),
                            written.error.message()));
      continue;
    }
    if (request.erasing != 0 && written.saved->erasure == since_.erasure) isErasing_ = false;
    // Only the last one asked for: what the profile has won since then is sure to be its own.
    if (request.number == asked_) {
      profile =
          rebaseProgress(written.saved->profile, request.profile, profile, bestOf(won_, request.won.size()));
      since_ = *written.saved;
      ++sinceNumber_;
      won_.erase(won_.begin(), won_.begin() + static_cast<std::ptrdiff_t>(request.won.size()));
    }
  }
  return isWritten;
}

} // namespace dravel
