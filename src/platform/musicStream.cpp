#include "platform/musicStream.h"

#include <fmt/core.h>
#include <mpg123.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <tuple>
#include <utility>

namespace dravel {

// The file, read in long pieces: storage that is slow to answer is asked once for seconds of music, and not
// for every frame's few hundred bytes as the decoder wants them. The next piece is read while plenty of the
// last is still held, and the first is kept, so that a loop comes round to it without a read.
class MusicStream::File {
public:
  static constexpr std::size_t piece = 64 * 1024;

  // Opens the first of `places` that is there; nothing, with what the system said in `error`, when none is.
  static std::unique_ptr<File> open(std::span<const std::filesystem::path> places, int& error) {
    error = ENOENT;
    for (const auto& place : places) {
      const int descriptor = ::open(place.c_str(), O_RDONLY | O_CLOEXEC);
      if (descriptor >= 0) return std::unique_ptr<File>(new File(descriptor));
      error = errno;
      if (error != ENOENT && error != ENOTDIR) return nullptr;
    }
    return nullptr;
  }
  ~File() { ::close(descriptor_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  mpg123_ssize_t read(void* into, std::size_t bytes) {
    auto* const out = static_cast<unsigned char*>(into);
    std::size_t done = 0;
    while (done < bytes) {
      const auto [held, count] = heldAt(at_);
      if (count == 0) {
        if (!fetch(at_)) break;
        continue;
      }
      const std::size_t taken = std::min(count, bytes - done);
      std::memcpy(out + done, held, taken);
      at_ += static_cast<off_t>(taken);
      done += taken;
    }
    if (done == 0 && error_ != 0) return -1;
    return static_cast<mpg123_ssize_t>(done);
  }

  off_t seek(off_t offset, int whence) {
    off_t target = offset;
    if (whence == SEEK_CUR) {
      target += at_;
    } else if (whence == SEEK_END) {
      struct stat status {};
      if (::fstat(descriptor_, &status) != 0) return -1;
      target += status.st_size;
    }
    if (target < 0) return -1;
    at_ = target;
    atEnd_ = false;
    return target;
  }

  // Reads the next piece now, while the ring is full, unless a whole piece past where the decoder stands is
  // already held.
  void readAhead() {
    off_t next = at_;
    for (auto [held, count] = heldAt(next); count > 0; std::tie(held, count) = heldAt(next))
      next += static_cast<off_t>(count);
    if (!atEnd_ && next - at_ < static_cast<off_t>(piece)) fetch(next);
  }

  // Shorter now than when it was opened: cut under the music.
  bool shrank() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 && status.st_size < openedSize_;
  }
  int error() const { return error_; }

private:
  explicit File(int descriptor) : descriptor_(descriptor) {
    struct stat status {};
    if (::fstat(descriptor_, &status) == 0) openedSize_ = status.st_size;
  }

  // The bytes held from `at` on, in the first piece or the last read.
  std::pair<const unsigned char*, std::size_t> heldAt(off_t at) const {
    if (at < static_cast<off_t>(head_.size()))
      return {head_.data() + at, head_.size() - static_cast<std::size_t>(at)};
    if (at >= windowStart_ && at < windowStart_ + static_cast<off_t>(window_.size()))
      return {window_.data() + (at - windowStart_),
              window_.size() - static_cast<std::size_t>(at - windowStart_)};
    return {nullptr, 0};
  }

  // Reads a piece from `from`: false at the end of the file, or when it cannot be read.
  bool fetch(off_t from) {
    if (descriptorAt_ != from && ::lseek(descriptor_, from, SEEK_SET) < 0) {
      error_ = errno;
      return false;
    }
    descriptorAt_ = from;
    const bool first = from == 0 && head_.empty();
    if (!first && from != windowStart_ + static_cast<off_t>(window_.size())) {
      window_.clear();
      windowStart_ = from;
    } else if (!first && window_.size() >= 2 * piece) {
      // The decoder looks back over a few bytes as it finds a frame, and never further.
      const std::size_t dropped = window_.size() - piece;
      window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(dropped));
      windowStart_ += static_cast<off_t>(dropped);
    }
    auto& into = first ? head_ : window_;
    const std::size_t had = into.size();
    into.resize(had + piece);
    ssize_t got = -1;
    while ((got = ::read(descriptor_, into.data() + had, piece)) < 0 && errno == EINTR) {
    }
    into.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0) error_ = errno;
    if (got <= 0) {
      atEnd_ = true;
      descriptorAt_ = -1;
      return false;
    }
    descriptorAt_ += got;
    return true;
  }

  int descriptor_;
  off_t openedSize_ = 0;
  std::vector<unsigned char> head_;   // the file's first piece
  std::vector<unsigned char> window_; // read since, from `windowStart_`
  off_t windowStart_ = 0;
  off_t descriptorAt_ = 0; // where the next read of the descriptor begins; -1 when unknown
  off_t at_ = 0;           // where the decoder reads next
  bool atEnd_ = false;     // the last read found nothing more
  int error_ = 0;
};

namespace {

// What one of the file's frames decodes to, in stereo frames.
constexpr std::size_t framesPerMp3Frame = 1152;
// Decoded but not yet let out, in case the music must fade out there: a fade's worth, past a frame of the
// decoder's silence.
constexpr std::size_t heldBack = framesPerMp3Frame + MusicStream::fadeOutFrames;

mpg123_ssize_t readFrom(void* file, void* into, std::size_t bytes) {
  return static_cast<MusicStream::File*>(file)->read(into, bytes);
}
off_t seekIn(void* file, off_t offset, int whence) {
  return static_cast<MusicStream::File*>(file)->seek(offset, whence);
}

bool isOurs(long rate, int channels, int encoding) {
  return rate == MusicStream::rate && channels == 2 && encoding == MPG123_ENC_FLOAT_32;
}

// A decoder that gives stereo floats, with the encoder's silence dropped, or nothing when the file does not
// begin like music. It takes frames at any rate, so that a damaged one that claims another is passed over
// like any other damage, and says nothing of what it finds: the game tells of it in its own words.
mpg123_handle* openDecoder(MusicStream::File& file, bool peekAtEnd) {
  [[maybe_unused]] static const int initialised = mpg123_init();
  int error = MPG123_OK;
  mpg123_handle* decoder = mpg123_new(nullptr, &error);
  if (!decoder) return nullptr;
  long flags = MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_QUIET;
  if (!peekAtEnd) flags |= MPG123_NO_PEEK_END;
  mpg123_param(decoder, MPG123_FLAGS, flags, 0);
  mpg123_format_all(decoder);
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_replace_reader_handle(decoder, readFrom, seekIn, nullptr) != MPG123_OK ||
      mpg123_open_handle(decoder, &file) != MPG123_OK ||
      mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK) {
    mpg123_delete(decoder);
    return nullptr;
  }
  return decoder;
}

bool decodesAsOurs(mpg123_handle* decoder) {
  long rate = 0;
  int channels = 0, encoding = 0;
  return mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK &&
         isOurs(rate, channels, encoding);
}

} // namespace

MusicStream::MusicStream(std::filesystem::path file, bool loop, std::shared_ptr<FeederBell> bell)
    : MusicStream(std::vector{std::move(file)}, loop, std::move(bell)) {}

MusicStream::MusicStream(std::vector<std::filesystem::path> places, bool loop,
                         std::shared_ptr<FeederBell> bell)
    : places_(places.empty() ? std::vector<std::filesystem::path>(1) : std::move(places)), loop_(loop),
      readerDecodes_(!bell), bell_(std::move(bell)), decoded_(2 * 2 * framesPerMp3Frame),
      ring_(2 * ringFrames) {}

MusicStream::~MusicStream() { closeDecoder(); }

std::shared_ptr<MusicStream> MusicStream::open(const std::filesystem::path& file, bool loop) {
  auto stream = std::make_shared<MusicStream>(file, loop, nullptr);
  stream->fill();
  if (stream->isDrained()) return nullptr;
  return stream;
}

std::optional<std::size_t> MusicStream::lengthOf(const std::filesystem::path& path) {
  int error = 0;
  const auto file = File::open(std::span(&path, 1), error);
  if (!file) return std::nullopt;
  mpg123_handle* decoder = openDecoder(*file, true);
  if (!decoder) return std::nullopt;
  const off_t frames =
      decodesAsOurs(decoder) && mpg123_scan(decoder) == MPG123_OK ? mpg123_length(decoder) : 0;
  mpg123_delete(decoder);
  if (frames <= 0) return std::nullopt;
  return static_cast<std::size_t>(frames);
}

std::string MusicStream::troubleWords() const {
  switch (trouble()) {
  case Trouble::none: return {};
  case Trouble::notFound: return "no such file";
  case Trouble::unreadable: return fmt::format("cannot be read ({})", std::strerror(error_));
  case Trouble::notMusic: return "not music";
  case Trouble::endsEarly:
    return fmt::format("ends at {:.2f} s of its {:.2f} s, and is not played round again",
                       static_cast<double>(sinceStart_) / rate, static_cast<double>(length_) / rate);
  }
  return {};
}

void MusicStream::closeDecoder() {
  if (decoder_) mpg123_delete(decoder_);
  decoder_ = nullptr;
  file_.reset();
}

bool MusicStream::start(bool afresh) {
  sinceStart_ = 0;
  inDamage_ = pastDamage_ = false;
  lastFault_ = -1;
  if (!afresh && decoder_ && mpg123_seek(decoder_, 0, SEEK_SET) >= 0) return true;
  closeDecoder();
  file_ = File::open(places_, error_);
  if (file_) decoder_ = openDecoder(*file_, false);
  if (!decoder_) {
    if (file_) error_ = file_->error();
    file_.reset();
    return false;
  }
  ours_ = decodesAsOurs(decoder_);
  // A loop cut short keeps the length it began with: the file as it is now may say less.
  if (length_ == 0) length_ = static_cast<std::size_t>(std::max<off_t>(mpg123_length(decoder_), 0));
  return true;
}

void MusicStream::fill() {
  asked_.store(false, std::memory_order_relaxed);
  if (ended_.load(std::memory_order_relaxed)) return;
  if (!std::exchange(tried_, true) && !start(true)) return end();
  for (;;) {
    const std::size_t room = ringFrames - (decodedEnd_ - read_.load(std::memory_order_acquire));
    if (room == 0) {
      // With all the music it can hold ready, it can wait for the storage longest.
      file_->readAhead();
      return;
    }
    const std::size_t wanted = std::min(room, decoded_.size() / 2);
    std::size_t bytes = 0;
    const int result = mpg123_read(decoder_, decoded_.data(), wanted * 2 * sizeof(float), &bytes);
    const std::size_t got = bytes / (2 * sizeof(float));
    if (got > 0 && ours_) {
      append(std::span(decoded_).first(2 * got));
      if (std::exchange(inDamage_, false)) pastDamage_ = true;
    }
    if (!take(result)) return;
  }
}

bool MusicStream::take(int result) {
  switch (result) {
  case MPG123_OK: release(false); return true;
  case MPG123_NEW_FORMAT: {
    const bool was = std::exchange(ours_, decodesAsOurs(decoder_));
    if (was && !ours_) fault();
    return true;
  }
  case MPG123_DONE: return goOnAfterPass();
  default: {
    // Past damage the decoder looks for the next good frame, a little further at each try, for as long as the
    // file lasts. Where it no longer moves on, there is nothing more to find.
    const long at = static_cast<long>(mpg123_tell_stream(decoder_));
    if (at == lastFault_) return goOnAfterPass();
    lastFault_ = at;
    fault();
    return true;
  }
  }
}

void MusicStream::fault() {
  fadeOutTail();
  fadingIn_ = fadeInFrames;
  inDamage_ = true;
}

bool MusicStream::goOnAfterPass() {
  // The decoder ends a pass that the file cuts short as it ends a whole one; the length that the encoder
  // wrote down, and the damage passed on the way, tell them apart. Damage with nothing good after it is the
  // end of what the file holds.
  const bool whole = sinceStart_ >= length_ || pastDamage_;
  if (whole && sinceStart_ > 0) playedWhole_.store(true, std::memory_order_release);
  if (!whole) fadeOutTail();
  if (!loop_ || sinceStart_ == 0) {
    end();
    return false;
  }
  if (whole) {
    // Straight on from the last sample to the first, as the piece was written to.
    if (start(false)) return true;
  } else if (file_ && file_->shrank()) {
    // Cut under the loop as it played: once more from the file as it is now.
    fadingIn_ = fadeInFrames;
    if (start(true)) return true;
  } else {
    // It ends short as its file now is, and would only do so again and again.
    end(Trouble::endsEarly);
    return false;
  }
  // The file has gone from under the loop since.
  fadeOutTail();
  end();
  return false;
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
  if (!all) until = decodedEnd_ - std::min(decodedEnd_ - written, heldBack);
  if (until > written) written_.store(until, std::memory_order_release);
}

void MusicStream::fadeOutTail() {
  const std::size_t from = written_.load(std::memory_order_relaxed);
  // The decoder gives silence for a frame that it cannot make out before it says so: the fade ends where
  // that silence begins.
  std::size_t count = decodedEnd_ - from;
  while (count > 0 && ring_[2 * ((from + count - 1) % ringFrames)] == 0 &&
         ring_[2 * ((from + count - 1) % ringFrames) + 1] == 0)
    --count;
  for (std::size_t frame = 0; frame < count; ++frame) {
    const float gain = 1 - ease(frame + 1, count);
    const std::size_t slot = 2 * ((from + frame) % ringFrames);
    ring_[slot] *= gain;
    ring_[slot + 1] *= gain;
  }
  release(true);
}

void MusicStream::end(Trouble trouble) {
  release(true);
  if (decodedEnd_ == 0) notMusic_.store(true, std::memory_order_release);
  if (trouble == Trouble::none && !decoder_) {
    // It could not be opened: the system says why, or else it is no music.
    if (error_ == ENOENT || error_ == ENOTDIR)
      trouble = Trouble::notFound;
    else if (error_ != 0)
      trouble = Trouble::unreadable;
    else if (decodedEnd_ == 0)
      trouble = Trouble::notMusic;
  }
  if (trouble == Trouble::none && decodedEnd_ == 0) trouble = Trouble::notMusic;
  closeDecoder();
  trouble_.store(trouble, std::memory_order_release);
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
