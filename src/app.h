// The whole game on one device: it makes every module, wires them together and steps them a frame at a time.
// It holds no global state, so a process may run several.
#pragma once

#include "play/game.h"

namespace dravel {

class App {
public:
  App(const Device& device, const BuildFlags& flags);
  // The application's exit event. The save file needs no last write: it is kept up to date.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One step of a thirtieth of a second, however long it really took.
  void frame();
  void suspend();
  void resume();

  // Goes to a level in the next frame, just as the menus would.
  void startLevel(int chapter, int level);

  // Both are null before the second frame; the level is also null on every other screen.
  Services* services();
  const Level* level() const;

private:
  struct Running;
  // Makes what the first frame does not need.
  void finishStartUp();

  const Device& device_;
  const BuildFlags flags_;
  const Language language_;
  std::optional<const Levels> levels_; // read once the first frame is on show
  Outward outward_;
  std::unique_ptr<Running> running_;
  bool waitedOneFrame_ = false;
};

} // namespace dravel
