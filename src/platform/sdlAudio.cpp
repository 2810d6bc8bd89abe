#include "platform/sdlAudio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace dravel {
namespace {

constexpr int bufferFrames = 1024;
// Room for the menu's theme, a chapter's loop and the short pieces between them: 170 s, 60 MB.
constexpr std::size_t musicKept = 170 * SoundMixer::rate * 2 * sizeof(std::int16_t);
// How fast the limiter lets go again, in frames: a tenth of a second to come most of the way back.
const float releaseKept = std::exp(-1.0F / (0.1F * SoundMixer::rate));

// Half a cosine: it leaves and arrives flat, so that even the first sample of a fade is as good as silent.
float ease(std::size_t done, std::size_t length) {
  if (done >= length) return 1;
  return 0.5F -
         0.5F * std::cos(std::numbers::pi_v<float> * static_cast<float>(done) / static_cast<float>(length));
}

} // namespace

std::array<float, 2> Limiter::process(std::array<float, 2> frame) {
  const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
  const float wanted = peak > ceiling ? ceiling / peak : 1;
  released_ = std::min(wanted, 1 - (1 - released_) * releaseKept);

  // The least of the last `lookahead` + 1, and then the mean of the last `lookahead` of those: a frame leaves
  // at a gain no higher than its own peak asked for, reached smoothly.
  constexpr std::size_t ring = lookahead + 2;
  while (lowestEnd_ != lowestFirst_ && lowest_[(lowestEnd_ + ring - 1) % ring].gain >= released_)
    lowestEnd_ = (lowestEnd_ + ring - 1) % ring;
  lowest_[lowestEnd_] = {count_, released_};
  lowestEnd_ = (lowestEnd_ + 1) % ring;
  if (lowest_[lowestFirst_].frame + lookahead < count_) lowestFirst_ = (lowestFirst_ + 1) % ring;
  const float least = lowest_[lowestFirst_].gain;

  const std::size_t slot = count_ % lookahead;
  smoothingSum_ += least - smoothing_[slot];
  smoothing_[slot] = least;
  const auto gain = static_cast<float>(smoothingSum_ / lookahead);
  ++count_;

  deepest_ = std::min(deepest_, gain);
  const std::array<float, 2> out = std::exchange(delayed_[slot], frame);
  return {out[0] * gain, out[1] * gain};
}

bool SoundMixer::Voice::isOver() const {
  if (stoppedAt && played >= *stoppedAt + SoundMixer::fadeOut) return true;
  return !loop && position >= sound->frames();
}

float SoundMixer::Voice::gain() const {
  float gain = volume * ease(played, SoundMixer::fadeIn);
  if (stoppedAt) gain *= 1 - ease(played - *stoppedAt, SoundMixer::fadeOut);
  return gain;
}

void SoundMixer::Voice::mixInto(std::array<float, 2>& frame) {
  if (isOver()) return;
  const float level = gain();
  frame[0] += sound->at(2 * position) * level;
  frame[1] += sound->at(2 * position + 1) * level;
  ++played;
  if (++position == sound->frames() && loop) position = 0;
}

void SoundMixer::playMusic(SharedSound sound, bool loop) {
  const std::scoped_lock lock(mutex_);
  if (music_) {
    if (!music_->stoppedAt) music_->stoppedAt = music_->played;
    fading_.push_back(*std::move(music_));
  }
  music_ = Voice{std::move(sound), loop, musicVolume};
}

void SoundMixer::stopMusic() {
  const std::scoped_lock lock(mutex_);
  if (!music_) return;
  music_->stoppedAt = music_->played;
  fading_.push_back(*std::move(music_));
  music_.reset();
}

bool SoundMixer::isMusicPlaying() const {
  const std::scoped_lock lock(mutex_);
  return music_ && !music_->isOver();
}

std::optional<int> SoundMixer::playEffect(SharedSound sound, bool loop) {
  const std::scoped_lock lock(mutex_);
  for (std::size_t slot = 0; slot < effects_.size(); ++slot) {
    const auto& effect = effects_[slot];
    if (effect && !effect->isOver() && effect->sound == sound && effect->played < together)
      return static_cast<int>(slot) + 1;
  }
  const auto free =
      std::ranges::find_if(effects_, [](const auto& effect) { return !effect || effect->isOver(); });
  if (free == effects_.end()) return std::nullopt;
  *free = Voice{std::move(sound), loop, effectVolume};
  return static_cast<int>(free - effects_.begin()) + 1;
}

void SoundMixer::stopEffect(int id) {
  const std::scoped_lock lock(mutex_);
  if (id < 1 || id > static_cast<int>(effects_.size())) return;
  auto& effect = effects_[id - 1];
  if (!effect) return;
  if (!effect->isOver()) {
    effect->stoppedAt = effect->played;
    fading_.push_back(*std::move(effect));
  }
  effect.reset();
}

void SoundMixer::setSuspended(bool suspended) {
  const std::scoped_lock lock(mutex_);
  suspended_ = suspended;
}

float SoundMixer::deepestLimit() const {
  const std::scoped_lock lock(mutex_);
  return limiter_.deepest();
}

void SoundMixer::render(std::span<float> out) {
  const std::scoped_lock lock(mutex_);
  constexpr float masterStep = 1.0F / fadeOut;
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
  fading_.remove_if([](const Voice& voice) { return voice.isOver(); });
}

SdlAudio::SdlAudio()
    : isOpen_(audio_.isUp() &&
              Mix_OpenAudioDevice(SoundMixer::rate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0) {
  if (isOpen_) Mix_SetPostMix(&SdlAudio::mix, this);
}

SdlAudio::~SdlAudio() {
  if (isOpen_) {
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

std::optional<double> SdlAudio::lengthOf(const std::filesystem::path& file) const {
  if (!isOpen_) return 0;
  const Music music(Mix_LoadMUS(file.c_str()));
  if (!music) return std::nullopt;
  return Mix_MusicDuration(music.get());
}

SharedSound SdlAudio::decode(const std::filesystem::path& file) const {
  if (!isOpen_) return nullptr;
  const SdlOwned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
  if (!chunk) return nullptr;
  // The device was opened for exactly the mixer's format, so SDL_mixer has converted the file to it.
  const auto* first = reinterpret_cast<const float*>(chunk->abuf);
  auto sound = std::make_shared<DecodedSound>();
  const std::size_t count = chunk->alen / sizeof(float);
  sound->samples.reserve(count);
  for (const float sample : std::span(first, count)) sound->append(sample);
  return sound;
}

bool SdlAudio::playStream(const SoundFile& file, bool loop) {
  if (!isOpen_) return true;
  auto kept = std::ranges::find(music_, file.name, &decltype(music_)::value_type::first);
  if (kept != music_.end()) {
    music_.splice(music_.begin(), music_, kept);
  } else {
    auto sound = decode(file.path);
    if (!sound) return false;
    music_.emplace_front(file.name, std::move(sound));
    const auto size = [](const auto& kept) { return kept.second->samples.size() * sizeof(std::int16_t); };
    std::size_t total = 0;
    for (const auto& kept : music_) total += size(kept);
    for (; total > musicKept && music_.size() > 1; music_.pop_back()) total -= size(music_.back());
  }
  mixer_.playMusic(music_.front().second, loop);
  return true;
}

bool SdlAudio::loadEffect(const SoundFile& file) {
  if (!isOpen_) return true;
  auto& effect = effects_[file.name];
  if (!effect) effect = decode(file.path);
  return effect != nullptr;
}

std::optional<int> SdlAudio::playEffect(const std::string& name, bool loop) {
  const auto found = effects_.find(name);
  if (found == effects_.end() || !found->second) return std::nullopt;
  return mixer_.playEffect(found->second, loop);
}

} // namespace dravel
