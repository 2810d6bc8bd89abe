#include "platform/sdlAudio.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <variant>

namespace dravel {
namespace {

constexpr int bufferFrames = 1024;
// How fast the limiter lets go again, in frames: a tenth of a second to come most of the way back.
const float releaseKept = std::exp(-1.0F / (0.1F * SoundMixer::rate));

// How the wave runs between two frames, a quarter, a half and three quarters of the way: a short sinc,
// windowed, from the `2 * reach` frames around them. Each sums to one, so that a steady level stays itself.
using Taps = std::array<float, 2 * Limiter::reach>;
const std::array<Taps, 3> between = [] {
  std::array<Taps, 3> phases{};
  for (std::size_t phase = 0; phase < phases.size(); ++phase) {
    const double offset = static_cast<double>(phase + 1) / 4;
    double sum = 0;
    for (std::size_t tap = 0; tap < 2 * Limiter::reach; ++tap) {
      // From the frame `reach` - 1 before the first of the two to the one `reach` after it.
      const double x = offset + static_cast<double>(Limiter::reach) - 1 - static_cast<double>(tap);
      const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / Limiter::reach);
      phases[phase][tap] = static_cast<float>(sinc * window);
      sum += sinc * window;
    }
    for (float& tap : phases[phase]) tap = static_cast<float>(tap / sum);
  }
  return phases;
}();

} // namespace

float Limiter::peakAfter(std::size_t frame) const {
  constexpr std::size_t ring = 2 * reach;
  float peak = 0;
  for (std::size_t side = 0; side < 2; ++side) {
    peak = std::max(peak, std::abs(recent_[frame % ring][side]));
    for (const Taps& taps : between) {
      float sum = 0;
      for (std::size_t tap = 0; tap < ring; ++tap)
        sum += taps[tap] * recent_[(frame + reach + 1 + tap) % ring][side]; // from `reach` - 1 before
      peak = std::max(peak, std::abs(sum));
    }
  }
  return peak;
}

std::array<float, 2> Limiter::process(std::array<float, 2> frame) {
  // The frame `reach` before this one, now that the wave on from it is known.
  constexpr std::size_t ring = 2 * reach;
  recent_[count_ % ring] = frame;
  frame = recent_[(count_ + reach) % ring];
  const float peak = peakAfter(count_ + reach);
  const float wanted = peak > ceiling ? ceiling / peak : 1;
  released_ = std::min(wanted, 1 - (1 - released_) * releaseKept);

  // The least of the last `lookahead` + 1, and then the mean of the last `lookahead` of those: a frame leaves
  // at a gain no higher than its own peak asked for, reached smoothly.
  constexpr std::size_t wants = lookahead + 2;
  while (lowestEnd_ != lowestFirst_ && lowest_[(lowestEnd_ + wants - 1) % wants].gain >= released_)
    lowestEnd_ = (lowestEnd_ + wants - 1) % wants;
  lowest_[lowestEnd_] = {count_, released_};
  lowestEnd_ = (lowestEnd_ + 1) % wants;
  if (lowest_[lowestFirst_].frame + lookahead < count_) lowestFirst_ = (lowestFirst_ + 1) % wants;
  const float least = lowest_[lowestFirst_].gain;

  const std::size_t slot = count_ % lookahead;
  smoothingSum_ += least - smoothing_[slot];
  smoothing_[slot] = least;
  const auto gain = static_cast<float>(smoothingSum_ / lookahead);
  ++count_;

  deepest_ = std::min(deepest_, gain);
  // Acting, by more than the rounding of the mean, until it is all the way back.
  const bool acting = gain < 0.999F;
  if (acting && !acting_) ++timesActed_;
  acting_ = acting;
  const std::array<float, 2> out = std::exchange(delayed_[slot], frame);
  return {out[0] * gain, out[1] * gain};
}

bool SoundMixer::Voice::isOver() const {
  // One stopped before it came is never heard.
  if (isWaiting()) return sound->isLost() || stoppedAt.has_value();
  if (stoppedAt && played >= *stoppedAt + SoundMixer::fadeOut) return true;
  if (music) return music->isDrained();
  // A sound of no frames at all would never be over as a loop.
  const DecodedSound& effect = *sound->sound();
  return effect.frames() == 0 || (!loop && position >= effect.frames());
}

float SoundMixer::Voice::gain() const {
  // Music fades in as it comes, which may be later than it starts.
  float gain = music ? volume : volume * ease(played, SoundMixer::fadeIn);
  if (stoppedAt) gain *= 1 - ease(played - *stoppedAt, SoundMixer::fadeOut);
  return gain;
}

void SoundMixer::Voice::mixInto(std::array<float, 2>& frame) {
  // An effect on its way begins, with its fade, once it has come.
  if (isOver() || isWaiting()) return;
  const float level = gain();
  ++played;
  if (music) {
    std::array<float, 2> next{};
    if (music->read(next) == 0) {
      heardFor = 0;
      return;
    }
    // Where the music is about to run out of what is ready, it fades to silence by the last frame of it; and
    // wherever it had none, back in. At its end, its file's own last samples are heard as they are.
    std::size_t faded = heardFor;
    if (!music->hasEnded()) faded = std::min(faded, music->readyFrames());
    const float supply = ease(faded, SoundMixer::fadeIn);
    heardFor = faded + 1;
    frame[0] += next[0] * level * supply;
    frame[1] += next[1] * level * supply;
    return;
  }
  const DecodedSound& effect = *sound->sound();
  frame[0] += effect.at(2 * position) * level;
  frame[1] += effect.at(2 * position + 1) * level;
  if (++position == effect.frames() && loop) position = 0;
}

void SoundMixer::stopVoice(std::optional<Voice>& voice) {
  if (!voice) return;
  if (!voice->isOver() && !voice->stoppedAt) voice->stoppedAt = voice->played;
  (voice->isOver() ? playedOut_ : fading_).push_back(*std::move(voice));
  voice.reset();
}

std::list<SoundMixer::Voice> SoundMixer::takePlayedOut() { return std::exchange(playedOut_, {}); }

void SoundMixer::freePlayedOut() {
  std::list<Voice> gone;
  const std::scoped_lock lock(mutex_);
  gone = takePlayedOut();
}

void SoundMixer::playMusic(SharedStream music) {
  std::list<Voice> gone; // let go of after the lock
  const std::scoped_lock lock(mutex_);
  stopVoice(music_);
  music_ = Voice{.music = std::move(music), .loop = false, .volume = musicVolume};
  gone = takePlayedOut();
}

void SoundMixer::stopMusic() {
  std::list<Voice> gone;
  const std::scoped_lock lock(mutex_);
  stopVoice(music_);
  gone = takePlayedOut();
}

bool SoundMixer::isMusicPlaying() const {
  const std::scoped_lock lock(mutex_);
  return music_ && !music_->isOver();
}

std::optional<int> SoundMixer::playEffect(SharedSound sound, bool loop) {
  return playEffect(std::make_shared<const ComingSound>(std::move(sound)), loop);
}

std::optional<int> SoundMixer::playEffect(SharedComingSound sound, bool loop) {
  std::list<Voice> gone;
  const std::scoped_lock lock(mutex_);
  gone = takePlayedOut();
  const auto same = [&](const SharedComingSound& other) {
    return other == sound || (other->sound() && other->sound() == sound->sound());
  };
  for (std::size_t slot = 0; slot < effects_.size(); ++slot) {
    const auto& effect = effects_[slot];
    if (effect && !effect->isOver() && same(effect->sound) && effect->played < together)
      return static_cast<int>(slot) + 1;
  }
  const auto free =
      std::ranges::find_if(effects_, [](const auto& effect) { return !effect || effect->isOver(); });
  if (free == effects_.end()) return std::nullopt;
  stopVoice(*free);
  gone.splice(gone.end(), takePlayedOut());
  *free = Voice{.sound = std::move(sound), .loop = loop, .volume = effectVolume};
  return static_cast<int>(free - effects_.begin()) + 1;
}

void SoundMixer::stopEffect(int id) {
  std::list<Voice> gone;
  const std::scoped_lock lock(mutex_);
  if (id < 1 || id > static_cast<int>(effects_.size())) return;
  stopVoice(effects_[id - 1]);
  gone = takePlayedOut();
}

void SoundMixer::stopAll() {
  std::list<Voice> gone;
  const std::scoped_lock lock(mutex_);
  stopVoice(music_);
  for (auto& effect : effects_) stopVoice(effect);
  gone = takePlayedOut();
}

bool SoundMixer::isSilent() const {
  const std::scoped_lock lock(mutex_);
  return quietFor_ >= Limiter::delay || (suspended_ && master_ == 0);
}

void SoundMixer::setSuspended(bool suspended) {
  const std::scoped_lock lock(mutex_);
  suspended_ = suspended;
}

float SoundMixer::deepestLimit() const {
  const std::scoped_lock lock(mutex_);
  return limiter_.deepest();
}

std::size_t SoundMixer::timesLimited() const {
  const std::scoped_lock lock(mutex_);
  return limiter_.timesActed();
}

void SoundMixer::render(std::span<float> out) {
  const std::scoped_lock lock(mutex_);
  constexpr float masterStep = 1.0F / fadeOut;
  const bool anything =
      (music_ && !music_->isOver()) || !fading_.empty() ||
      std::ranges::any_of(effects_, [](const auto& effect) { return effect && !effect->isOver(); });
  quietFor_ = anything ? 0 : std::min(quietFor_ + out.size() / 2, Limiter::delay);
  for (std::size_t at = 0; at + 1 < out.size(); at += 2) {
    master_ = suspended_ ? std::max(0.0F, master_ - masterStep) : std::min(1.0F, master_ + masterStep);
    std::array<float, 2> frame{0, 0};
    if (master_ > 0) {
      if (music_) music_->mixInto(frame);
      for (auto& effect : effects_)
        if (effect) effect->mixInto(frame);
      for (auto& voice : fading_) voice.mixInto(frame);
      frame[0] *= master_;
      frame[1] *= master_;
    }
    frame = limiter_.process(frame);
    out[at] = frame[0];
    out[at + 1] = frame[1];
  }
  // Moved, not freed: a list hands its nodes over without a call to the allocator.
  for (auto voice = fading_.begin(); voice != fading_.end();)
    if (voice->isOver())
      playedOut_.splice(playedOut_.end(), fading_, voice++);
    else
      ++voice;
}

SdlAudio::SdlAudio()
    : isOpen_(audio_.isUp() &&
              Mix_OpenAudioDevice(SoundMixer::rate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0) {
  if (!isOpen_) return;
  for (auto& feeder : feeders_) feeder = std::jthread([this](const std::stop_token& stop) { feed(stop); });
  loader_ = std::jthread([this](const std::stop_token& stop) { load(stop); });
  Mix_SetPostMix(&SdlAudio::mix, this);
}

SdlAudio::~SdlAudio() {
  if (isOpen_) {
    // The game stops what plays as it ends. Its fades are heard out before the device goes, and then the
    // buffers that the device still holds.
    if (!mixer_.isSilent()) {
      mixer_.stopAll();
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
      while (!mixer_.isSilent() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      SDL_Delay(2 * 1000 * bufferFrames / SoundMixer::rate);
    }
    loader_ = {}; // it decodes through SDL_mixer, which closes next
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  Mix_Quit();
}

std::unique_ptr<SdlAudio> SdlAudio::unheard() {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return std::make_unique<SdlAudio>();
}

// Nothing else plays through SDL_mixer, so what it hands over is silence, and ours replaces it.
void SdlAudio::mix(void* self, Uint8* stream, int bytes) {
  static_cast<SdlAudio*>(self)->mixer_.render(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void SdlAudio::feed(const std::stop_token& stop) {
  const std::stop_callback wake(stop, [this] { bell_->ring(); });
  std::vector<Fed> filling;
  while (!stop.stop_requested()) {
    // Whatever rings while it decodes brings it straight round again.
    const std::uint32_t rings = bell_->rings();
    {
      const std::scoped_lock lock(handOver_);
      lookOverStreams();
      filling = streams_;
    }
    mixer_.freePlayedOut();
    // The newest first: it is the one being heard, or about to be. One that the other feeder is at is left
    // to it.
    for (auto fed = filling.rbegin(); fed != filling.rend(); ++fed) {
      if (fed->filling->test_and_set(std::memory_order_acquire)) continue;
      fed->stream->fill();
      fed->filling->clear(std::memory_order_release);
    }
    filling.clear();
    {
      const std::scoped_lock lock(handOver_);
      lookOverStreams();
    }
    bell_->waitPast(rings);
  }
}

void SdlAudio::lookOverStreams() {
  for (Fed& fed : streams_) {
    const auto trouble = fed.stream->trouble();
    if (trouble != MusicStream::Trouble::none && !std::exchange(fed.toldOf, true)) {
      tell(fed.name, fed.stream->troubleWords(), trouble == MusicStream::Trouble::endsEarly);
    } else if (const auto told = told_.find(fed.name); told != told_.end() &&
                                                       trouble == MusicStream::Trouble::none &&
                                                       fed.stream->readyFrames() > 0) {
      // It plays: what it was told of is over, but a cut only once a whole pass has come. The feeder that
      // fills a cut file lets its first part out before it finds the cut.
      if (!told->second.untilWhole || fed.stream->hasPlayedWhole()) told_.erase(told);
    }
  }
  // What nobody else holds has been played out, and goes here, off the device's thread.
  std::erase_if(streams_, [](const Fed& fed) { return fed.stream.use_count() == 1; });
}

void SdlAudio::tell(const std::string& name, const std::string& words, bool untilWhole) {
  Told& last = told_[name];
  if (last.words == words) return;
  last = {words, untilWhole};
  troubles_.push_back(name + ": " + words);
}

std::vector<std::string> SdlAudio::takeTroubles() {
  const std::scoped_lock lock(handOver_);
  return std::exchange(troubles_, {});
}

namespace {

// The first of `places` that is there, whole, or else what the system said of it.
std::variant<std::string, int> readWhole(std::span<const std::filesystem::path> places) {
  int error = ENOENT;
  for (const auto& place : places) {
    const int descriptor = ::open(place.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
      error = errno;
      if (error == ENOENT || error == ENOTDIR) continue;
      return error;
    }
    std::string bytes;
    constexpr std::size_t piece = 64 * 1024;
    int failed = 0;
    for (;;) {
      const std::size_t had = bytes.size();
      bytes.resize(had + piece);
      const ssize_t got = ::read(descriptor, bytes.data() + had, piece);
      bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) failed = errno;
      if (got <= 0) break;
    }
    ::close(descriptor);
    if (failed != 0) return failed;
    return bytes;
  }
  return error;
}

} // namespace

void SdlAudio::load(const std::stop_token& stop) {
  // SDL keeps its errors for each thread, and lets go of them only for its own threads or when asked.
  const std::unique_ptr<void, void (*)(void*)> errors(this, [](void*) { SDL_TLSCleanup(); });
  for (;;) {
    Load next;
    {
      std::unique_lock lock(loads_);
      if (!loadsWaiting_.wait(lock, stop, [this] { return !toLoad_.empty(); })) return;
      next = std::move(toLoad_.front());
      toLoad_.pop_front();
    }
    const auto read = readWhole(next.file.places);
    SharedSound sound;
    std::string trouble;
    if (const int* error = std::get_if<int>(&read)) {
      trouble = *error == ENOENT || *error == ENOTDIR
                    ? "no such file"
                    : fmt::format("cannot be read ({})", std::strerror(*error));
    } else if (!(sound = decodeWave(std::get<std::string>(read)))) {
      trouble = "not a sound";
    }
    next.sound->arrive(std::move(sound));
    const std::scoped_lock lock(handOver_);
    if (trouble.empty())
      told_.erase(next.file.name);
    else
      tell(next.file.name, trouble);
  }
}

std::optional<double> SdlAudio::lengthOf(const std::filesystem::path& file) const {
  if (!isOpen_) return 0;
  std::optional<std::size_t> frames;
  if (file.extension() == ".mp3") {
    frames = MusicStream::lengthOf(file);
  } else if (const auto sound = decode(file)) {
    frames = sound->frames();
  }
  if (!frames) return std::nullopt;
  return static_cast<double>(*frames) / SoundMixer::rate;
}

SharedSound SdlAudio::decode(const std::filesystem::path& file) const {
  if (!isOpen_) return nullptr;
  if (file.extension() == ".mp3") {
    // Through the music's own decoder, which leaves out the encoder's silence, here on this thread.
    const auto music = MusicStream::open(file, false);
    if (!music) return nullptr;
    auto sound = std::make_shared<DecodedSound>();
    std::vector<float> piece(2 * 4096);
    for (std::size_t read; (read = music->read(piece)) > 0;)
      for (const float sample : std::span(piece).first(read)) sound->append(sample);
    return sound;
  }
  const auto read = readWhole(std::span(&file, 1));
  if (!std::holds_alternative<std::string>(read)) return nullptr;
  return decodeWave(std::get<std::string>(read));
}

SharedSound SdlAudio::decodeWave(std::span<const char> bytes) const {
  if (!isOpen_ || bytes.empty()) return nullptr;
  // Closed here: SDL_mixer does not always close one that it was handed to close, when the file is no sound.
  SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  const SdlOwned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(source, 0));
  SDL_RWclose(source);
  // A file that is all header gives a chunk of nothing, which is no more a sound than an empty file.
  if (!chunk || chunk->alen < 2 * sizeof(float)) return nullptr;
  // The device was opened for exactly the mixer's format, so SDL_mixer has converted the file to it.
  const auto* first = reinterpret_cast<const float*>(chunk->abuf);
  auto sound = std::make_shared<DecodedSound>();
  const std::size_t count = chunk->alen / sizeof(float);
  sound->samples.reserve(count);
  for (const float sample : std::span(first, count)) sound->append(sample);
  return sound;
}

SharedStream SdlAudio::openMusic(const SoundFile& file, bool loop) {
  auto music = std::make_shared<MusicStream>(file.places, loop, bell_);
  {
    const std::scoped_lock lock(handOver_);
    streams_.push_back({.stream = music, .name = file.name});
  }
  bell_->ring();
  return music;
}

bool SdlAudio::playStream(const SoundFile& file, bool loop) {
  if (!isOpen_) return true;
  mixer_.playMusic(openMusic(file, loop));
  return true;
}

bool SdlAudio::loadEffect(const SoundFile& file) {
  if (!isOpen_) return true;
  auto& effect = effects_[file.name];
  if (effect && !effect->isLost()) return true;
  // Tried again at each request, in case the file has been mended since.
  effect = std::make_shared<ComingSound>();
  {
    const std::scoped_lock lock(loads_);
    toLoad_.push_back({file, effect});
  }
  loadsWaiting_.notify_one();
  return true;
}

std::optional<int> SdlAudio::playEffect(const std::string& name, bool loop) {
  const auto found = effects_.find(name);
  if (found == effects_.end() || found->second->isLost()) return std::nullopt;
  return mixer_.playEffect(SharedComingSound(found->second), loop);
}

} // namespace dravel
