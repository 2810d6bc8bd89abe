// Sound through SDL. Effects are decoded whole, the first time each one plays, by a loader of their own, and
// music is read from its file as it plays; our own mixer sums them, eases each start and stop over a few
// milliseconds and keeps the sum under full scale. No frame ever waits on a file. Without a sound device
// everything succeeds, in silence.
#pragma once

#include "engine/audioDevice.h"
#include "platform/musicStream.h"
#include "platform/sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace dravel {

// An effect as the mixer takes it: stereo frames at the mixer's rate, left and right interleaved. Sixteen
// bits are all that the files hold, and half the memory of floats.
struct DecodedSound {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
  float at(std::size_t index) const { return static_cast<float>(samples[index]) / 32768; }
  void append(float sample) {
    samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767)));
  }
};
using SharedSound = std::shared_ptr<const DecodedSound>;

// An effect on its way from its file. The loader hands it over once, and the mixer plays it from then on.
class ComingSound {
public:
  ComingSound() = default;
  explicit ComingSound(SharedSound sound) { arrive(std::move(sound)); }

  // The loader's side: nothing when the file held no sound.
  void arrive(SharedSound sound) {
    sound_ = std::move(sound);
    state_.store(sound_ ? State::here : State::lost, std::memory_order_release);
  }
  // Nothing while it is on its way, or when it never came.
  const DecodedSound* sound() const {
    return state_.load(std::memory_order_acquire) == State::here ? sound_.get() : nullptr;
  }
  bool isLost() const { return state_.load(std::memory_order_acquire) == State::lost; }

private:
  enum class State : std::uint8_t { coming, here, lost };
  SharedSound sound_;
  std::atomic<State> state_ = State::coming;
};
using SharedComingSound = std::shared_ptr<const ComingSound>;

// Holds the loudest moments of the sum just under `ceiling`, on the samples and between them, where a
// converter's smooth wave passes over its samples' peaks. It listens a little ahead, so that it has turned
// down before a peak arrives, and comes back up slowly enough not to be heard pumping.
class Limiter {
public:
  static constexpr float ceiling = 0.85F; // about -1.4 dBFS
  static constexpr std::size_t lookahead = 64;
  // The wave between two frames is found from this many frames either side of them.
  static constexpr std::size_t reach = 8;
  // How many frames late a frame comes out.
  static constexpr std::size_t delay = lookahead + reach;

  // Takes a frame, and gives back the one from `delay` frames before.
  std::array<float, 2> process(std::array<float, 2> frame);
  // The least gain it has had to use yet.
  float deepest() const { return deepest_; }
  // How many times it has begun to turn the sum down.
  std::size_t timesActed() const { return timesActed_; }

private:
  struct Want {
    std::size_t frame;
    float gain;
  };

  // The highest the wave goes from the frame `reach` behind the last to the one after it.
  float peakAfter(std::size_t frame) const;

  std::array<std::array<float, 2>, 2 * reach> recent_{}; // a ring of the last frames in
  std::array<std::array<float, 2>, lookahead> delayed_{};
  std::array<float, lookahead> smoothing_ = filled(1.0F);
  double smoothingSum_ = lookahead;
  // A rising run of the gains wanted over the last `lookahead` + 1 frames, whose first is their least.
  std::array<Want, lookahead + 2> lowest_{}; // a ring
  std::size_t lowestFirst_ = 0, lowestEnd_ = 0;
  float released_ = 1;
  float deepest_ = 1;
  std::size_t timesActed_ = 0;
  bool acting_ = false;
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
  static constexpr int rate = MusicStream::rate;
  // The music is cooked as loud as it is heard. The effects a little under their files' level, so that a
  // level full of them is not much louder than its music.
  static constexpr float musicVolume = 1;
  static constexpr float effectVolume = 0.8F;
  // Every start and stop is a fade, short enough not to blunt a hit and long enough that no step is left:
  // music and loops begin with the sound already going, and a stop comes wherever the wave is.
  static constexpr std::size_t fadeIn = rate * 15 / 1000;
  static constexpr std::size_t fadeOut = rate * 25 / 1000;
  // A copy of an effect started this soon after the last one plays as that one: three pickups in a frame are
  // one sound, not three times as loud.
  static constexpr std::size_t together = rate * 50 / 1000;

  // Fades out what played before.
  void playMusic(SharedStream music);
  void stopMusic();
  bool isMusicPlaying() const;
  std::optional<int> playEffect(SharedSound sound, bool loop);
  // One still on its way starts as soon as it has come, and keeps its channel until then.
  std::optional<int> playEffect(SharedComingSound sound, bool loop);
  void stopEffect(int id);
  // Fades everything out, holding it where it was, and back in.
  void setSuspended(bool suspended);
  // Fades out whatever plays.
  void stopAll();
  // True when nothing plays or fades any more, and the limiter has let out the last of it.
  bool isSilent() const;
  // Lets go of the sounds that have been played out, here and not on the device's thread. Every call that
  // starts or stops a sound does it too.
  void freePlayedOut();

  float deepestLimit() const;
  std::size_t timesLimited() const;
  // Fills interleaved stereo frames with what is heard next. It never waits for a file: where the music has
  // nothing ready, its part is silence, faded out before and back in after.
  void render(std::span<float> out);

private:
  // An effect, or the music, which it takes from its stream a frame at a time.
  struct Voice {
    SharedComingSound sound;
    SharedStream music;
    bool loop;
    float volume;
    std::size_t position = 0; // into the sound
    std::size_t played = 0;   // frames since the start, heard or not
    std::optional<std::size_t> stoppedAt;
    std::size_t heardFor = 0; // how far into its fade in the music is, since it last had nothing ready

    bool isOver() const;
    // An effect that has not come yet.
    bool isWaiting() const { return !music && !sound->sound(); }
    float gain() const;
    // Adds one frame, and moves on.
    void mixInto(std::array<float, 2>& frame);
  };
  void stopVoice(std::optional<Voice>& voice);
  // What has been played out, to be let go of by the caller once it has let go of the lock.
  std::list<Voice> takePlayedOut();

  mutable std::mutex mutex_;
  std::optional<Voice> music_;
  std::array<std::optional<Voice>, AudioDevice::channelCount> effects_;
  std::list<Voice> fading_;    // stopped, and on their way out
  std::list<Voice> playedOut_; // over, and waiting to be let go of off the device's thread
  bool suspended_ = false;
  float master_ = 1;
  Limiter limiter_;
  std::size_t quietFor_ = 0; // frames of nothing in a row, up to the limiter's delay
};

class SdlAudio final : public AudioDevice {
public:
  SdlAudio();
  ~SdlAudio() override;
  // One that nobody hears, for measuring and decoding files with.
  static std::unique_ptr<SdlAudio> unheard();

  void setSuspended(bool suspended) { mixer_.setSuspended(suspended); }
  // How many seconds a file of music or an effect lasts. Nothing when it is neither, or holds no sound.
  std::optional<double> lengthOf(const std::filesystem::path& file) const;
  // The whole of an effect's file as the mixer takes it. Nothing when it is not a sound, or holds none.
  SharedSound decode(const std::filesystem::path& file) const;
  // The same, from the file's bytes.
  SharedSound decodeWave(std::span<const char> bytes) const;
  // A file of music to be played, which this device's feeders open and then keep decoded ahead. Neither the
  // file nor the disk is asked anything here.
  SharedStream openMusic(const SoundFile& file, bool loop);

  // True at once: the feeders, not the caller, open the file, and what they find is told in `takeTroubles`.
  bool playStream(const SoundFile& file, bool loop) override;
  void stopStream() override { mixer_.stopMusic(); }
  bool isStreamPlaying() const override { return mixer_.isMusicPlaying(); }
  // True at once, as above. The loader decodes an effect that is not loaded, or whose file held no sound when
  // it was last tried.
  bool loadEffect(const SoundFile& file) override;
  void unloadEffect(const std::string& name) override { effects_.erase(name); }
  std::optional<int> playEffect(const std::string& name, bool loop) override;
  void stopEffect(int id) override { mixer_.stopEffect(id); }
  std::vector<std::string> takeTroubles() override;

private:
  // A stream, with the name it is told of by and whether a feeder is at it.
  struct Fed {
    SharedStream stream;
    std::string name;
    std::shared_ptr<std::atomic_flag> filling = std::make_shared<std::atomic_flag>();
    bool toldOf = false;
  };
  struct Load {
    SoundFile file;
    std::shared_ptr<ComingSound> sound;
  };

  static void mix(void* self, Uint8* stream, int bytes);
  // Opens and decodes every piece of music that plays or fades, away from the frames and the device, each
  // time one of them asks for more. There are two of them, so that a read held up in a track that is going
  // does not hold up the one that comes.
  void feed(const std::stop_token& stop);
  // Decodes the effects asked for, one after the other, away from the frames and the music.
  void load(const std::stop_token& stop);
  // Lets go of what nobody else holds and tells what went wrong, with `handOver_` held.
  void lookOverStreams();
  // Logs `words` for `name` unless they are what was last told of it. A cut is told of until the file plays
  // a whole pass, anything else until it plays at all.
  void tell(const std::string& name, const std::string& words, bool untilWhole = false);

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool isOpen_;
  SoundMixer mixer_;
  std::map<std::string, std::shared_ptr<ComingSound>> effects_;
  const std::shared_ptr<FeederBell> bell_ = std::make_shared<FeederBell>();
  std::mutex handOver_;      // held only to pass streams and findings between the feeders and the frames
  std::vector<Fed> streams_; // a feeder lets go of one once nobody else holds it
  std::vector<std::string> troubles_; // to be told in the log
  struct Told {
    std::string words;
    bool untilWhole = false;
  };
  std::map<std::string, Told> told_; // the last that was told of each file, until it plays
  std::mutex loads_;
  std::condition_variable_any loadsWaiting_;
  std::deque<Load> toLoad_;
  // Only while the device is open.
  std::jthread loader_;
  std::array<std::jthread, 2> feeders_;
};

} // namespace dravel
