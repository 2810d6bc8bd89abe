// The screen on which levels are played. It builds the chosen one when it is entered, and cleans up after it.
#pragma once

#include "play/level.h"

#include <chrono>

namespace dravel {

class Game final : public Scene {
public:
  Game(Services& services, const Levels& levels, LevelChoice& choice, LevelResult& result)
      : services_(services), levels_(levels), choice_(choice), result_(result) {}

  void sceneSetUp() override;
  void tearDown() override;
  void update() override;

  // Null unless one is being played.
  const Level* level() const { return level_ ? &*level_ : nullptr; }

private:
  void showFrameRate();

  Services& services_;
  const Levels& levels_;
  LevelChoice& choice_;
  LevelResult& result_;
  std::optional<Level> level_;
  std::unique_ptr<Label> frameRateCounterLabel_;
  std::chrono::steady_clock::time_point lastFrame_;
  Lifetime lifetime_;
};

} // namespace dravel
