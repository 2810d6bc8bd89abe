// The game shows one screen at a time. Changing it stops everything that belonged to the old one, tears that
// down behind the loading screen and builds the new one, all in one call.
#pragma once

#include "engine/lifetime.h"

#include <map>

namespace dravel {

struct Services;

enum class State {
  none = 0,
  splashScreen = 1,
  menu = 2,
  submenu = 3,
  levelSelect = 4,
  instructions = 5, // an overlay of the sub-menu, never a state of its own
  game = 6,
  shop = 7,
  gameover = 8,
  levelcomplete = 9,
  credits = 10,
  transition = 11, // never entered
};

class Scene {
public:
  virtual ~Scene() = default;

  virtual void sceneSetUp() = 0;
  virtual void tearDown() = 0;
  virtual void update() {}
};

// The pictures that the menu-side screens share. They make room while a level is played.
class MenuAssets {
public:
  virtual ~MenuAssets() = default;

  // Does nothing when they are there already.
  virtual void createMenuAtlasesAndAssets() = 0;
  virtual void unloadMenuAtlasesAndAssets() = 0;
};

class Scenes {
public:
  explicit Scenes(Services& services) : services_(services) {}

  void add(State state, Scene& scene) { scenes_[state] = &scene; }
  void setMenuAssets(MenuAssets& assets) { menuAssets_ = &assets; }

  State current() const { return current_; }
  // Destroys the screen that calls it: touch nothing of yours afterwards.
  void setCurrentState(State target);

  // The two things that the frame loop asks, before and after the timers.
  void tearDownDeferredScene();
  void updateCurrentScene();

private:
  void leaveFor(State target);

  Services& services_;
  std::map<State, Scene*> scenes_;
  MenuAssets* menuAssets_ = nullptr;
  State current_ = State::none;
  State onShow_ = State::none; // differs from `current_` only after a request for a state without a screen
  Scene* sceneToTearDown_ = nullptr;
  Lifetime lifetime_;
};

} // namespace dravel
