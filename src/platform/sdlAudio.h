// Sound through SDL. Every sound is decoded whole and summed by our own mixer, which eases each start and
// stop over a few milliseconds and keeps the sum under full scale. Without a sound device everything
// succeeds, in silence.
#pragma once

#include "engine/audioDevice.h"
#include "platform/sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace dravel {

// A sound as the mixer takes it: stereo frames at the mixer's rate, left and right interleaved. Sixteen bits
// are all that the files hold, and half the memory of floats, which counts for a minute of music.
struct DecodedSound {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
  float at(std::size_t index) const { return static_cast<float>(samples[index]) / 32768; }
  void append(float sample) {
    samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767)));
  }
};
using SharedSound = std::shared_ptr<const DecodedSound>;

// Holds the loudest moments of the sum just under `ceiling`. It listens a little ahead, so that it has turned
// down before a peak arrives, and comes back up slowly enough not to be heard pumping.
class Limiter {
public:
  static constexpr float ceiling = 0.85F; // about -1.4 dBFS
  static constexpr std::size_t lookahead = 64;

  // Takes a frame, and gives back the one from `lookahead` frames before.
  std::array<float, 2> process(std::array<float, 2> frame);
  // The least gain it has had to use yet.
  float deepest() const { return deepest_; }

private:
  struct Want {
    std::size_t frame;
    float gain;
  };

  std::array<std::array<float, 2>, lookahead> delayed_{};
  std::array<float, lookahead> smoothing_ = filled(1.0F);
  double smoothingSum_ = lookahead;
  // A rising run of the gains wanted over the last `lookahead` + 1 frames, whose first is their least.
  std::array<Want, lookahead + 2> lowest_{}; // a ring
  std::size_t lowestFirst_ = 0, lowestEnd_ = 0;
  float released_ = 1;
  float deepest_ = 1;
  std::size_t count_ = 0;

  static constexpr std::array<float, lookahead> filled(float value) {
    std::array<float, lookahead> values{};
    values.fill(value);
    return values;
  }
};

// Sums one music track and up to `AudioDevice::channelCount` effects. Knows nothing of a device, so that a
// test can hear exactly what the game would.
class SoundMixer {
public:
  static constexpr int rate = 44100;
  static constexpr float musicVolume = 0.5F;
  static constexpr float effectVolume = 0.5F;
  // Every start and stop is a fade, short enough not to blunt a hit and long enough that no step is left:
  // music and loops begin with the sound already going, and a stop comes wherever the wave is.
  static constexpr std::size_t fadeIn = rate * 15 / 1000;
  static constexpr std::size_t fadeOut = rate * 25 / 1000;
  // A copy of an effect started this soon after the last one plays as that one: three pickups in a frame are
  // one sound, not three times as loud.
  static constexpr std::size_t together = rate * 50 / 1000;

  // Fades out what played before.
  void playMusic(SharedSound sound, bool loop);
  void stopMusic();
  bool isMusicPlaying() const;
  std::optional<int> playEffect(SharedSound sound, bool loop);
  void stopEffect(int id);
  // Fades everything out, holding it where it was, and back in.
  void setSuspended(bool suspended);

  float deepestLimit() const;
  // Fills interleaved stereo frames with what is heard next.
  void render(std::span<float> out);

private:
  struct Voice {
    SharedSound sound;
    bool loop;
    float volume;
    std::size_t position = 0; // into the sound
    std::size_t played = 0;   // frames since the start
    std::optional<std::size_t> stoppedAt;

    bool isOver() const;
    float gain() const;
    // Adds one frame, and moves on.
    void mixInto(std::array<float, 2>& frame);
  };

  mutable std::mutex mutex_;
  std::optional<Voice> music_;
  std::array<std::optional<Voice>, AudioDevice::channelCount> effects_;
  std::list<Voice> fading_; // stopped, and on their way out
  bool suspended_ = false;
  float master_ = 1;
  Limiter limiter_;
};

class SdlAudio final : public AudioDevice {
public:
  SdlAudio();
  ~SdlAudio() override;
  // One that nobody hears, for measuring and decoding files with.
  static std::unique_ptr<SdlAudio> unheard();

  void setSuspended(bool suspended) { mixer_.setSuspended(suspended); }
  // How many seconds a file of music or an effect lasts. Nothing when it is neither.
  std::optional<double> lengthOf(const std::filesystem::path& file) const;
  // The whole of a sound file as the mixer takes it. Nothing when it is not one.
  SharedSound decode(const std::filesystem::path& file) const;

  bool playStream(const SoundFile& file, bool loop) override;
  void stopStream() override { mixer_.stopMusic(); }
  bool isStreamPlaying() const override { return mixer_.isMusicPlaying(); }
  bool loadEffect(const SoundFile& file) override;
  void unloadEffect(const std::string& name) override { effects_.erase(name); }
  std::optional<int> playEffect(const std::string& name, bool loop) override;
  void stopEffect(int id) override { mixer_.stopEffect(id); }

private:
  using Music = SdlOwned<Mix_Music, Mix_FreeMusic>;
  static void mix(void* self, Uint8* stream, int bytes);

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool isOpen_;
  mutable SoundMixer mixer_;
  std::map<std::string, SharedSound> effects_;
  // The tracks played last, as decoding a long one holds the game up for a tenth of a second: the menu's
  // theme comes back at the end of a level, and a room's loop after the death sting, at once.
  std::list<std::pair<std::string, SharedSound>> music_;
};

} // namespace dravel
