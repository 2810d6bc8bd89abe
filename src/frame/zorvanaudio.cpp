/*
 * Passes music and effects to the audio device when the profile's switches allow it, and reports
 * files that fail. Music goes through one stream, and `loop_` names the loop started on it, while
 * effects play on numbered channels.
 */
#include "frame/zorvanaudio.h"

#include <utility>

namespace dravel {
namespace {

std::string fileOf(sounds::Music music) { return std::string(music.path) + ".mp3"; }
std::string fileOf(sounds::Effect effect) { return std::string(effect.path) + ".wav"; }

} // namespace

ZorvanAudio::ZorvanAudio(const Device& device, Profile& profile)
    : device_(device.audio), resources_(device.resources), log_(device.log), profile_(profile) {
  constexpr int sampleRateSetting = 2;
  device.extensions.SetSoundInt(sampleRateSetting, 44100);
}

void ZorvanAudio::update() {
  for (const std::string& trouble : device_.takeTroubles()) {
    // The file's name is what stands before the first colon of the message, or all of it if there
    // is none.
    resources_.noteMissing(trouble.substr(0, trouble.find(':')));
    log_.warn(trouble);
  }
}

void ZorvanAudio::playAudioStream(sounds::Music music, bool loop) {
  loop_ = {};
  if (!profile_.musicOn) return;
  const std::string name = fileOf(music);
  // The device looks for the file, away from the frame.
  if (device_.playStream({name, resources_.places(name)}, loop)) return;
  resources_.reportMissing(name, "not music");
  // Music that was playing before must not go on in place of the refused one.
  device_.stopStream();
}

void ZorvanAudio::stopAudioStream() {
  loop_ = {};
  device_.stopStream();
}

void ZorvanAudio::startLoop(sounds::Music music) {
  // A loop whose file could no longer be read has ended by itself, and starts again here.
  if ((loop_ == music.path && device_.isStreamPlaying()) || !profile_.musicOn) return;
  playAudioStream(music, true);
  // Set last, because `playAudioStream` clears it. It only views the path, whose characters must
  // stay alive as long as it is kept.
  loop_ = music.path;
}

std::optional<int> ZorvanAudio::playAudioFile(sounds::Effect effect, bool loop) {
  if (!profile_.soundOn) return std::nullopt;
  const std::string name = fileOf(effect);
  if (device_.loadEffect({name, resources_.places(name)})) return device_.playEffect(name, loop);
  resources_.reportMissing(name, "not a sound");
  return std::nullopt;
}

void ZorvanAudio::stopAudioFile(std::optional<int> id) {
  if (id) device_.stopEffect(*id);
}

void ZorvanAudio::stopAllAudioFiles() {
  for (int id = 1; id <= AudioDevice::channelCount; ++id) device_.stopEffect(id);
}

void ZorvanAudio::toggleMusic(std::optional<int> chapter) {
  // Flipped before anything is started, because `startLoop` does nothing while the switch is off.
  profile_.musicOn = !profile_.musicOn;
  if (!profile_.musicOn)
    stopAudioStream();
  else if (chapter)
    startGameMusic(*chapter);
  else
    startMenuMusic();
}

void ZorvanAudio::toggleSounds() {
  profile_.soundOn = !profile_.soundOn;
  if (!profile_.soundOn) stopAllAudioFiles();
}

void ZorvanAudio::unloadMenuSounds() {
  for (const auto effect : sounds::menuEffects) device_.unloadEffect(fileOf(effect));
}

void ZorvanAudio::unloadGameSounds() {
  // Effects are stopped before their sounds are unloaded, and this silences the menu's effects as
  // well.
  stopAllAudioFiles();
  for (const auto effect : sounds::gameEffects) device_.unloadEffect(fileOf(effect));
}

void LoopedEffect::start() {
  // If nothing played, as when sounds are off, the id stays empty and the next call tries again.
  if (!id_) id_ = audio_.playAudioFile(effect_, true);
}

// The id is given up at once, so a second stop, such as the destructor's, cannot silence another
// effect that has since taken the channel.
void LoopedEffect::stop() { audio_.stopAudioFile(std::exchange(id_, std::nullopt)); }

} // namespace dravel
