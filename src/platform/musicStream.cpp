#include "platform/musicStream.h"

#include <mpg123.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace dravel {

// The file, read in long pieces: storage that is slow to answer is asked once for seconds of music, and not
// for every frame's few hundred bytes as the decoder wants them.
class MusicStream::File {
public:
  static std::unique_ptr<File> open(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    return std::unique_ptr<File>(new File(descriptor));
  }
  ~File() { ::close(descriptor_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  mpg123_ssize_t read(void* into, std::size_t bytes) {
    auto* const out = static_cast<unsigned char*>(into);
    std::size_t done = 0;
    while (done < bytes) {
      if (at_ == held_) {
        const ssize_t got = ::read(descriptor_, piece_.data(), piece_.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return done > 0 ? static_cast<mpg123_ssize_t>(done) : -1;
        if (got == 0) break;
        pieceStart_ = next_;
        next_ += got;
        at_ = 0;
        held_ = static_cast<std::size_t>(got);
      }
      const std::size_t count = std::min(held_ - at_, bytes - done);
      std::memcpy(out + done, piece_.data() + at_, count);
      at_ += count;
      done += count;
    }
    return static_cast<mpg123_ssize_t>(done);
  }

  off_t seek(off_t offset, int whence) {
    off_t target = offset;
    if (whence == SEEK_CUR) {
      target += pieceStart_ + static_cast<off_t>(at_);
    } else if (whence == SEEK_END) {
      struct stat status {};
      if (::fstat(descriptor_, &status) != 0) return -1;
      target += status.st_size;
    }
    if (target < 0) return -1;
    // Within the piece already read: the decoder looks back over a few bytes as it finds its first frame.
    if (target >= pieceStart_ && target <= pieceStart_ + static_cast<off_t>(held_)) {
      at_ = static_cast<std::size_t>(target - pieceStart_);
      return target;
    }
    if (::lseek(descriptor_, target, SEEK_SET) < 0) return -1;
    pieceStart_ = next_ = target;
    at_ = held_ = 0;
    return target;
  }

private:
  explicit File(int descriptor) : descriptor_(descriptor), piece_(64 * 1024) {}

  int descriptor_;
  std::vector<unsigned char> piece_;
  off_t pieceStart_ = 0, next_ = 0; // where the piece began in the file, and where the next read begins
  std::size_t at_ = 0, held_ = 0;
};

namespace {

// What one of the file's frames decodes to, in stereo frames.
constexpr std::size_t framesPerMp3Frame = 1152;
// Past this many damaged frames with nothing good between them, there is no more music to find.
constexpr std::size_t mostFaultsInARow = 64;

mpg123_ssize_t readFrom(void* file, void* into, std::size_t bytes) {
  return static_cast<MusicStream::File*>(file)->read(into, bytes);
}
off_t seekIn(void* file, off_t offset, int whence) {
  return static_cast<MusicStream::File*>(file)->seek(offset, whence);
}

// A decoder that gives stereo floats at the mixer's rate, with the encoder's silence dropped, or nothing when
// the file does not begin like music.
mpg123_handle* openDecoder(MusicStream::File& file) {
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
  if (mpg123_replace_reader_handle(decoder, readFrom, seekIn, nullptr) != MPG123_OK ||
      mpg123_open_handle(decoder, &file) != MPG123_OK ||
      mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK || rate != MusicStream::rate ||
      channels != 2 || encoding != MPG123_ENC_FLOAT_32) {
    mpg123_delete(decoder);
    return nullptr;
  }
  return decoder;
}

} // namespace

MusicStream::MusicStream(std::filesystem::path file, bool loop, std::shared_ptr<FeederBell> bell)
    : path_(std::move(file)), loop_(loop), readerDecodes_(!bell), bell_(std::move(bell)),
      decoded_(2 * 2 * framesPerMp3Frame), ring_(2 * ringFrames) {}

MusicStream::~MusicStream() { closeDecoder(); }

std::shared_ptr<MusicStream> MusicStream::open(const std::filesystem::path& file, bool loop) {
  auto stream = std::make_shared<MusicStream>(file, loop, nullptr);
  stream->fill();
  if (stream->isDrained()) return nullptr;
  return stream;
}

std::optional<std::size_t> MusicStream::lengthOf(const std::filesystem::path& path) {
  const auto file = File::open(path);
  if (!file) return std::nullopt;
  mpg123_handle* decoder = openDecoder(*file);
  if (!decoder) return std::nullopt;
  const off_t frames = mpg123_scan(decoder) == MPG123_OK ? mpg123_length(decoder) : 0;
  mpg123_delete(decoder);
  if (frames <= 0) return std::nullopt;
  return static_cast<std::size_t>(frames);
}

void MusicStream::closeDecoder() {
  if (decoder_) mpg123_delete(decoder_);
  decoder_ = nullptr;
  file_.reset();
}

bool MusicStream::start(bool afresh) {
  sinceStart_ = 0;
  if (!afresh && decoder_ && mpg123_seek(decoder_, 0, SEEK_SET) >= 0) return true;
  closeDecoder();
  file_ = File::open(path_);
  if (file_) decoder_ = openDecoder(*file_);
  if (!decoder_) {
    file_.reset();
    return false;
  }
  length_ = static_cast<std::size_t>(std::max<off_t>(mpg123_length(decoder_), 0));
  return true;
}

void MusicStream::fill() {
  asked_.store(false, std::memory_order_relaxed);
  if (ended_.load(std::memory_order_relaxed)) return;
  if (!std::exchange(tried_, true) && !start(true)) return end();
  for (;;) {
    const std::size_t room = ringFrames - (decodedEnd_ - read_.load(std::memory_order_acquire));
    if (room == 0) return;
    const std::size_t wanted = std::min(room, decoded_.size() / 2);
    std::size_t bytes = 0;
    const int result = mpg123_read(decoder_, decoded_.data(), wanted * 2 * sizeof(float), &bytes);
    const std::size_t got = bytes / (2 * sizeof(float));
    if (got > 0) {
      append(std::span(decoded_).first(2 * got));
      faultsInARow_ = 0;
    }
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
      release(false);
      continue;
    }
    // The decoder ends a piece that the file cuts short as it ends a whole one, and only the length that the
    // encoder wrote down tells them apart.
    const bool whole = result == MPG123_DONE && sinceStart_ >= length_;
    if (!goOnAfter(whole ? Stop::end : Stop::fault, result == MPG123_ERR)) return;
  }
}

bool MusicStream::goOnAfter(Stop stop, bool damaged) {
  if (stop == Stop::end) {
    if (!loop_ || sinceStart_ == 0) {
      end();
      return false;
    }
    // Straight on from the last sample to the first, as the piece was written to.
    if (start(false)) return true;
    // The file has gone from under the loop since: what is left ends as if cut.
    fadeOutTail();
    end();
    return false;
  }
  fadeOutTail();
  fadingIn_ = fadeInFrames;
  // Past a damaged frame the decoder looks for the next good one.
  if (damaged && ++faultsInARow_ <= mostFaultsInARow) return true;
  faultsInARow_ = 0;
  // From the file as it is now, not as it was read: it may have been cut short or spoilt under the loop.
  if (!loop_ || sinceStart_ == 0 || !start(true)) {
    end();
    return false;
  }
  return true;
}

void MusicStream::append(std::span<const float> frames) {
  for (std::size_t at = 0; at < frames.size(); at += 2) {
    float gain = 1;
    if (fadingIn_ > 0) gain = ease(fadeInFrames - fadingIn_--, fadeInFrames);
    const std::size_t slot = 2 * (decodedEnd_++ % ringFrames);
    ring_[slot] = frames[at] * gain;
    ring_[slot + 1] = frames[at + 1] * gain;
  }
  sinceStart_ += frames.size() / 2;
}

void MusicStream::release(bool all) {
  const std::size_t written = written_.load(std::memory_order_relaxed);
  std::size_t until = decodedEnd_;
  if (!all) until = decodedEnd_ - std::min(decodedEnd_ - written, fadeOutFrames);
  if (until > written) written_.store(until, std::memory_order_release);
}

void MusicStream::fadeOutTail() {
  const std::size_t from = written_.load(std::memory_order_relaxed);
  const std::size_t count = decodedEnd_ - from;
  for (std::size_t frame = 0; frame < count; ++frame) {
    const float gain = 1 - ease(frame + 1, count);
    const std::size_t slot = 2 * ((from + frame) % ringFrames);
    ring_[slot] *= gain;
    ring_[slot + 1] *= gain;
  }
  release(true);
}

void MusicStream::end() {
  release(true);
  if (decodedEnd_ == 0) notMusic_.store(true, std::memory_order_release);
  closeDecoder();
  ended_.store(true, std::memory_order_release);
}

std::size_t MusicStream::readyFrames() const {
  return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
}

std::size_t MusicStream::read(std::span<float> out) {
  std::size_t done = 0;
  for (;;) {
    const std::size_t at = read_.load(std::memory_order_relaxed);
    const std::size_t written = written_.load(std::memory_order_acquire);
    const std::size_t count = std::min(written - at, (out.size() - done) / 2);
    for (std::size_t frame = 0; frame < count; ++frame) {
      const std::size_t slot = 2 * ((at + frame) % ringFrames);
      out[done + 2 * frame] = ring_[slot];
      out[done + 2 * frame + 1] = ring_[slot + 1];
    }
    read_.store(at + count, std::memory_order_release);
    done += 2 * count;
    if (!readerDecodes_) {
      // Asked once, well before it runs out: the feeder fills it all again.
      if (written - at - count < ringFrames / 2 && !asked_.load(std::memory_order_relaxed) &&
          !asked_.exchange(true, std::memory_order_relaxed) && !hasEnded())
        bell_->ring();
      return done;
    }
    if (done + 1 >= out.size() || isDrained()) return done;
    fill();
    if (readyFrames() == 0 && !hasEnded()) return done; // a decoder that gives nothing, and no end
  }
}

bool MusicStream::isDrained() const {
  return ended_.load(std::memory_order_acquire) &&
         written_.load(std::memory_order_acquire) == read_.load(std::memory_order_relaxed);
}

} // namespace dravel
