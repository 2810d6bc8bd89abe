/*
 * Runs a level as a screen of the game: entering builds the chosen level in place, the frame
 * update steps it, and leaving saves and destroys it. A choice without data leads back to the
 * level selection by a timer, so every step must allow for an absent level.
 */
#include "play/game.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {

void Game::sceneSetUp() {
  choice_.currentChapter = std::clamp(choice_.currentChapter, 1, constants::numberChapters);
  choice_.currentLevel = std::clamp(choice_.currentLevel, 1, constants::numberLevels);
  if (const LevelData* data = levels_.find(choice_)) {
    level_.emplace(services_, *data, choice_, result_);
    return;
  }
  services_.resources.reportMissing(levelFileName(choice_), "no such level");
  services_.timers.after(0, lifetime_, [this] { services_.scenes.setCurrentState(State::levelSelect); });
}

void Game::tearDown() {
  if (level_) services_.saveGame();
  level_.reset();
  frameRateCounterLabel_.reset();
  services_.timers.paused = false;
  services_.audio.stopAudioStream();
  services_.audio.unloadGameSounds();
}

void Game::update() {
  if (level_ && !services_.flags.renderingOnly) level_->update();
  if (services_.flags.showFPS) showFrameRate();
}

// The one place where the game looks at real time.
void Game::showFrameRate() {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<double> frameTime = now - std::exchange(lastFrame_, now);
  // The first call creates the label with no text, because lastFrame_ does not yet hold a usable
  // time. From then on a frame of 0.02 seconds shows as 50.
  if (frameRateCounterLabel_)
    return frameRateCounterLabel_->setText(fmt::format("{:.0f}", 1 / frameTime.count()));
  frameRateCounterLabel_ =
      std::make_unique<Label>(services_.stage, services_.graphics.font1, "", zOrderLoadingScreen);
  frameRateCounterLabel_->position.x = services_.stage.display().width - 100;
}

} // namespace dravel
