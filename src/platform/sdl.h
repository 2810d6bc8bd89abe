// Ownership of SDL's subsystems and objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace dravel {

// Ties SDL cleanup to scope: a stateless deleter frees objects, and a class pairs one successful
// subsystem init with one quit.
template <auto destroy>
struct SdlDeleter {
  void operator()(auto* object) const { destroy(object); }
};

template <class Object, auto destroy>
using SdlOwned = std::unique_ptr<Object, SdlDeleter<destroy>>;

using SdlSurface = SdlOwned<SDL_Surface, SDL_FreeSurface>;

class SdlSubsystem {
public:
  explicit SdlSubsystem(Uint32 which) : which_(which), isUp_(SDL_InitSubSystem(which) == 0) {}
  ~SdlSubsystem() {
    // SDL counts inits per subsystem, so quitting after a failed one could take away a count that
    // another holder relies on.
    if (isUp_) SDL_QuitSubSystem(which_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool isUp() const { return isUp_; }

private:
  Uint32 which_;
  bool isUp_;
};

} // namespace dravel
