// Plays the part of the sound device's feeder in step with a test: every stream is filled before each device
// buffer is mixed or read, as the feeder fills it when asked, so that what is heard does not hang on how two
// threads happen to meet.
#pragma once

#include "platform/sdlAudio.h"

namespace dravel {

class FeederInStep {
public:
  static constexpr std::size_t bufferFrames = 1024;

  SharedStream open(const std::filesystem::path& file, bool loop) {
    auto stream = std::make_shared<MusicStream>(file, loop, bell_);
    streams_.push_back(stream);
    return stream;
  }
  void fill() {
    std::erase_if(streams_, [](const SharedStream& stream) { return stream.use_count() == 1; });
    for (const auto& stream : streams_) stream->fill();
  }
  void render(SoundMixer& mixer, std::span<float> out) {
    for (std::size_t at = 0; at < out.size(); at += 2 * bufferFrames) {
      fill();
      mixer.render(out.subspan(at, std::min(2 * bufferFrames, out.size() - at)));
    }
  }
  // Up to that many frames, or to the end.
  std::vector<float> read(MusicStream& music, std::size_t frames) {
    std::vector<float> heard;
    std::vector<float> piece(2 * bufferFrames);
    while (heard.size() < 2 * frames && !music.isDrained()) {
      fill();
      const std::size_t wanted = std::min(piece.size(), 2 * frames - heard.size());
      const std::size_t got = music.read(std::span(piece).first(wanted));
      heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
    }
    return heard;
  }

private:
  std::shared_ptr<FeederBell> bell_ = std::make_shared<FeederBell>();
  std::vector<SharedStream> streams_;
};

} // namespace dravel
