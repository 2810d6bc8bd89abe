#include "platform/musicStream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace dravel {
namespace {

// A decoder that gives stereo floats at the mixer's rate, with the encoder's silence dropped, or nothing when
// the file does not begin like music.
mpg123_handle* openDecoder(const std::filesystem::path& file) {
  [[maybe_unused]] static const int initialised = mpg123_init();
  int error = MPG123_OK;
  mpg123_handle* decoder = mpg123_new(nullptr, &error);
  if (!decoder) return nullptr;
  mpg123_param(decoder, MPG123_FLAGS,
               MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
  mpg123_format_none(decoder);
  mpg123_format(decoder, MusicStream::rate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_open(decoder, file.c_str()) != MPG123_OK ||
      mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK || rate != MusicStream::rate ||
      channels != 2 || encoding != MPG123_ENC_FLOAT_32) {
    mpg123_delete(decoder);
    return nullptr;
  }
  return decoder;
}

} // namespace

MusicStream::MusicStream(mpg123_handle* decoder, bool loop)
    : decoder_(decoder), loop_(loop), ring_(2 * ringFrames), decoded_(2 * 1152 * 2) {}

MusicStream::~MusicStream() { mpg123_delete(decoder_); }

std::shared_ptr<MusicStream> MusicStream::open(const std::filesystem::path& file, bool loop) {
  mpg123_handle* decoder = openDecoder(file);
  if (!decoder) return nullptr;
  std::shared_ptr<MusicStream> stream(new MusicStream(decoder, loop));
  stream->fillUpTo(2 * primedFrames);
  if (stream->isDrained()) return nullptr;
  return stream;
}

std::optional<std::size_t> MusicStream::lengthOf(const std::filesystem::path& file) {
  mpg123_handle* decoder = openDecoder(file);
  if (!decoder) return std::nullopt;
  const off_t frames = mpg123_scan(decoder) == MPG123_OK ? mpg123_length(decoder) : 0;
  mpg123_delete(decoder);
  if (frames <= 0) return std::nullopt;
  return static_cast<std::size_t>(frames);
}

void MusicStream::fill() { fillUpTo(ring_.size()); }

void MusicStream::fillUpTo(std::size_t samples) {
  samples = std::min(samples, ring_.size());
  const std::scoped_lock lock(decoding_);
  while (!ended_.load(std::memory_order_relaxed)) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t held = written - read_.load(std::memory_order_acquire);
    if (held >= samples) return;
    const std::size_t wanted = std::min(samples - held, decoded_.size());
    std::size_t bytes = 0;
    const int result = mpg123_read(decoder_, decoded_.data(), wanted * sizeof(float), &bytes);
    const std::size_t got = bytes / sizeof(float);
    const std::size_t at = written % ring_.size();
    const std::size_t first = std::min(got, ring_.size() - at);
    std::copy_n(decoded_.begin(), first, ring_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(decoded_.begin() + static_cast<std::ptrdiff_t>(first), got - first, ring_.begin());
    sinceStart_ += got;
    written_.store(written + got, std::memory_order_release);
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT) continue;
    // The end, or a damaged frame, which ends it there. A loop goes round again, unless it had nothing in it.
    const bool goesRound =
        result == MPG123_DONE && loop_ && sinceStart_ > 0 && mpg123_seek(decoder_, 0, SEEK_SET) == 0;
    sinceStart_ = 0;
    if (!goesRound) ended_.store(true, std::memory_order_release);
  }
}

std::size_t MusicStream::read(std::span<float> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const std::size_t at = read_.load(std::memory_order_relaxed);
    const std::size_t held = written_.load(std::memory_order_acquire) - at;
    if (held == 0) {
      // The end is marked after the last samples are in, so it is only the end if there are still none.
      if (ended_.load(std::memory_order_acquire) && written_.load(std::memory_order_acquire) == at) break;
      fillUpTo(std::max(out.size() - done, 2 * primedFrames));
      continue;
    }
    const std::size_t count = std::min(held, out.size() - done);
    const std::size_t from = at % ring_.size();
    const std::size_t first = std::min(count, ring_.size() - from);
    std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(from), first, out.begin() + done);
    std::copy_n(ring_.begin(), count - first, out.begin() + done + first);
    read_.store(at + count, std::memory_order_release);
    done += count;
  }
  return done;
}

bool MusicStream::isDrained() const {
  return ended_.load(std::memory_order_acquire) &&
         written_.load(std::memory_order_acquire) == read_.load(std::memory_order_acquire);
}

} // namespace dravel
