// A piece of music read from its file as it plays: a little of it is decoded ahead of the mixer into a ring,
// and nothing of it is ever held whole. The silence that the encoder put at each end of an MP3 is left out,
// so that a loop comes round to its first sample straight after its last.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

struct mpg123_handle_struct;

namespace dravel {

class MusicStream {
public:
  static constexpr int rate = 44100;
  // Half a second: the feeder comes by far more often than that, and the ring is small enough not to count.
  static constexpr std::size_t ringFrames = rate / 2;
  // What a start decodes at once, so that the first frames are there before the mixer asks.
  static constexpr std::size_t primedFrames = rate / 20;

  // Nothing when the file is not music, or holds not one sample of it.
  static std::shared_ptr<MusicStream> open(const std::filesystem::path& file, bool loop);
  // In frames of the music itself, without the encoder's silence. Nothing when it is not music.
  static std::optional<std::size_t> lengthOf(const std::filesystem::path& file);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Copies the next stereo frames, left and right interleaved, and gives how many samples it copied: fewer
  // only at the end of a piece that does not loop. When the feeder is late, it decodes them on the spot.
  std::size_t read(std::span<float> out);
  // Decodes until the ring is full or the piece has ended.
  void fill();
  // True once the piece has ended and every frame of it has been read.
  bool isDrained() const;

private:
  MusicStream(mpg123_handle_struct* decoder, bool loop);
  // Decodes until the ring holds that many samples, or the piece has ended.
  void fillUpTo(std::size_t samples);

  std::mutex decoding_; // whoever decodes holds it, so that only one writes into the ring
  mpg123_handle_struct* decoder_;
  const bool loop_;
  std::vector<float> ring_;
  std::vector<float> decoded_; // a piece of the file, on its way into the ring
  // Samples written and read since the start; each side moves only its own.
  std::atomic<std::size_t> written_ = 0, read_ = 0;
  std::atomic<bool> ended_ = false;
  std::size_t sinceStart_ = 0; // samples decoded since the piece last began, to tell an empty one
};

using SharedStream = std::shared_ptr<MusicStream>;

} // namespace dravel
