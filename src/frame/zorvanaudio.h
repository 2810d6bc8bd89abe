// Plays music and effects as far as the player's two switches allow, and remembers which loop is on, so
// that going from screen to screen does not start it again.
#pragma once

#include "engine/device.h"
#include "frame/profile.h"
#include "frame/sounds.h"

namespace dravel {

class ZorvanAudio {
public:
  ZorvanAudio(const Device& device, Profile& profile);

  // Once a frame: tells what the device has found wrong with the files it was asked to play.
  void update();

  // Replaces whatever plays, so the next call to start a loop starts it from its beginning.
  void playAudioStream(sounds::Music music, bool loop = false);
  void stopAudioStream();
  bool isStreamPlaying() const { return device_.isStreamPlaying(); }
  void startMenuMusic() { startLoop(sounds::musicMenuLoop); }
  void startGameMusic(int chapter) { startLoop(sounds::musicGame.at(chapter - 1)); }

  // Gives the id to stop it by, if it plays.
  std::optional<int> playAudioFile(sounds::Effect effect, bool loop = false);
  void stopAudioFile(std::optional<int> id);
  void stopAllAudioFiles();

  // The switches. Music comes back with the loop of the chapter being played, or else the menu's.
  void toggleMusic(std::optional<int> chapter = std::nullopt);
  void toggleSounds();

  void unloadMenuSounds();
  void unloadGameSounds();

private:
  void startLoop(sounds::Music music);

  AudioDevice& device_;
  Resources& resources_;
  const Log& log_;
  Profile& profile_;
  std::string_view loop_; // the music loop that was started and has not been stopped
};

// An effect that repeats from `start` until `stop`, or until this object goes.
class LoopedEffect {
public:
  LoopedEffect(ZorvanAudio& audio, sounds::Effect effect) : audio_(audio), effect_(effect) {}
  ~LoopedEffect() { stop(); }
  LoopedEffect(const LoopedEffect&) = delete;
  LoopedEffect& operator=(const LoopedEffect&) = delete;

  // Does nothing while it plays.
  void start();
  void stop();

private:
  ZorvanAudio& audio_;
  sounds::Effect effect_;
  std::optional<int> id_;
};

} // namespace dravel
