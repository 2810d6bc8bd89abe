#include "platform/sdlAudio.h"

namespace dravel {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
// Leaves room for several effects on top of the music without clipping.
constexpr int volume = MIX_MAX_VOLUME * 3 / 4;
constexpr int forever = -1;
constexpr int anyChannel = -1;

} // namespace

SdlAudio::SdlAudio()
    : isOpen_(audio_.isUp() && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) {
  if (!isOpen_) return;
  Mix_AllocateChannels(channelCount);
  Mix_Volume(anyChannel, volume);
  Mix_VolumeMusic(volume);
}

SdlAudio::~SdlAudio() {
  music_.reset();
  effects_.clear();
  if (isOpen_) Mix_CloseAudio();
  Mix_Quit();
}

std::unique_ptr<SdlAudio> SdlAudio::unheard() {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return std::make_unique<SdlAudio>();
}

void SdlAudio::setSuspended(bool suspended) const {
  if (!isOpen_) return;
  suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
  suspended ? Mix_Pause(anyChannel) : Mix_Resume(anyChannel);
}

std::optional<double> SdlAudio::lengthOf(const std::filesystem::path& file) const {
  if (!isOpen_) return 0;
  const Music music(Mix_LoadMUS(file.c_str()));
  if (!music) return std::nullopt;
  return Mix_MusicDuration(music.get());
}

bool SdlAudio::playStream(const SoundFile& file, bool loop) {
  if (!isOpen_) return true;
  music_.reset(Mix_LoadMUS(file.path.c_str()));
  return music_ && Mix_PlayMusic(music_.get(), loop ? forever : 1) == 0;
}

bool SdlAudio::loadEffect(const SoundFile& file) {
  if (!isOpen_) return true;
  auto& effect = effects_[file.name];
  if (!effect) effect.reset(Mix_LoadWAV(file.path.c_str()));
  return effect != nullptr;
}

std::optional<int> SdlAudio::playEffect(const std::string& name, bool loop) {
  const auto found = effects_.find(name);
  const int channel =
      found == effects_.end() ? -1 : Mix_PlayChannel(anyChannel, found->second.get(), loop ? forever : 0);
  if (channel < 0) return std::nullopt;
  return channel + 1;
}

void SdlAudio::stopEffect(int id) {
  if (isOpen_) Mix_HaltChannel(id - 1);
}

} // namespace dravel
