// Sound through SDL_mixer. Without a sound device everything succeeds, in silence.
#pragma once

#include "engine/audioDevice.h"
#include "platform/sdl.h"

#include <SDL_mixer.h>

#include <map>

namespace dravel {

class SdlAudio final : public AudioDevice {
public:
  SdlAudio();
  ~SdlAudio() override;
  // One that nobody hears, for measuring files with.
  static std::unique_ptr<SdlAudio> unheard();

  void setSuspended(bool suspended) const;
  // How many seconds a file of music or an effect lasts. Nothing when it is neither.
  std::optional<double> lengthOf(const std::filesystem::path& file) const;

  bool playStream(const SoundFile& file, bool loop) override;
  void stopStream() override { music_.reset(); }
  bool isStreamPlaying() const override { return music_ && Mix_PlayingMusic(); }
  bool loadEffect(const SoundFile& file) override;
  void unloadEffect(const std::string& name) override { effects_.erase(name); }
  std::optional<int> playEffect(const std::string& name, bool loop) override;
  void stopEffect(int id) override;

private:
  using Music = SdlOwned<Mix_Music, Mix_FreeMusic>;

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool isOpen_;
  Music music_;
  std::map<std::string, SdlOwned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

} // namespace dravel
