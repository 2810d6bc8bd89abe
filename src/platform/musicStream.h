// A piece of music read from its file as it plays: a little of it is decoded ahead of the mixer into a ring,
// and nothing of it is ever held whole. The silence that the encoder put at each end of an MP3 is left out,
// so that a loop comes round to its first sample straight after its last.
//
// Two threads share one: a feeder that opens the file and decodes, and a reader, the mixer, which only copies
// what is ready and never waits for the file. Where the file is damaged, for however long, the music fades
// out and, past the damage, back in. A loop whose file is cut as it plays comes round to its start the same
// way, but one that keeps ending before its length ends, faded, and says why.
#pragma once

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace dravel {

// Half a cosine, from 0 to 1 over `length`: it leaves and arrives flat, so that even the first sample of a
// fade is as good as silent.
inline float ease(std::size_t done, std::size_t length) {
  if (done >= length) return 1;
  return 0.5F -
         0.5F * std::cos(std::numbers::pi_v<float> * static_cast<float>(done) / static_cast<float>(length));
}

// Wakes the feeders from any thread, the device's too, without ever waiting.
class FeederBell {
public:
  void ring() {
    rings_.fetch_add(1, std::memory_order_release);
    woken_.notify_all();
  }
  std::uint32_t rings() const { return rings_.load(std::memory_order_acquire); }
  // Returns once it has been rung since `seen`, or at once if it already has. The ring is not taken under
  // the lock, so that the device never waits for it; a waiter that misses one sees it at its next look, a
  // few tens of milliseconds on.
  void waitPast(std::uint32_t seen) const {
    std::unique_lock lock(mutex_);
    while (rings() == seen) woken_.wait_for(lock, std::chrono::milliseconds(40));
  }

private:
  std::atomic<std::uint32_t> rings_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable woken_;
};

class MusicStream {
public:
  static constexpr int rate = 44100;
  // A second and a half, in stereo frames. The file is read on while the ring is full, so the music outlasts
  // storage that takes a second to answer; and the feeder is asked back long before it runs out.
  static constexpr std::size_t ringFrames = rate * 3 / 2;
  // Where the music must stop in the middle of itself, it fades as the mixer's stops do.
  static constexpr std::size_t fadeOutFrames = rate * 25 / 1000;
  static constexpr std::size_t fadeInFrames = rate * 15 / 1000;

  // Why a stream ended before its music did, or never began.
  enum class Trouble : std::uint8_t { none, notFound, unreadable, notMusic, endsEarly };

  // One for a feeder to open and decode, which the reader rings through `bell` when it wants more. Nothing
  // is read from the file here, nor asked of the disk. Without a bell, `read` decodes what it lacks on its
  // own thread.
  MusicStream(std::filesystem::path file, bool loop, std::shared_ptr<FeederBell> bell);
  // The first of `places` that is there is the file.
  MusicStream(std::vector<std::filesystem::path> places, bool loop, std::shared_ptr<FeederBell> bell);
  // One read on the caller's own thread, as a tool reads a file whole: already begun, and `read` decodes what
  // it lacks. Nothing when the file is not music, or holds not one sample of it.
  static std::shared_ptr<MusicStream> open(const std::filesystem::path& file, bool loop);
  // In frames of the music itself, without the encoder's silence. Nothing when it is not music.
  static std::optional<std::size_t> lengthOf(const std::filesystem::path& file);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // The reader's side. Copies the next stereo frames that are ready, left and right interleaved, and gives
  // how many samples it copied: fewer when the feeder is behind, or at the end of a piece that does not loop.
  std::size_t read(std::span<float> out);
  std::size_t readyFrames() const;
  // True once the piece has ended and every frame of it has been read.
  bool isDrained() const;
  bool hasEnded() const { return ended_.load(std::memory_order_acquire); }
  // True once a pass has been decoded to the length the file gives, so that a cut it was told of is over.
  bool hasPlayedWhole() const { return playedWhole_.load(std::memory_order_acquire); }

  // The feeder's side. Opens the file the first time, then decodes until the ring is full or the piece has
  // ended. Only ever called from one thread at a time.
  void fill();
  // True once the feeder has found that the file held not one sample of music.
  bool isNotMusic() const { return notMusic_.load(std::memory_order_acquire); }
  Trouble trouble() const { return trouble_.load(std::memory_order_acquire); }
  // The trouble in words, for the log, once there is one.
  std::string troubleWords() const;
  const std::filesystem::path& file() const { return places_.front(); }

  // The file beneath, read in long pieces.
  class File;

private:
  // Comes back to the start of the file, or opens it afresh; false when it cannot, and says why.
  bool start(bool afresh);
  void closeDecoder();
  // Takes what the decoder said after a read: false once the piece has ended for good.
  bool take(int result);
  // Copies decoded frames into the ring behind the held-back tail, fading them in after a fault.
  void append(std::span<const float> frames);
  // Lets the reader have all but the last fade's worth, which waits in case the music must fade out there.
  void release(bool all);
  // The music stops short: the tail that has not been let out fades to silence.
  void fadeOutTail();
  // Where the music stops mid-way: it fades out, and back in past the damage.
  void fault();
  // After the last frame the decoder could give of a pass: false once the piece has ended for good.
  bool goOnAfterPass();
  void end(Trouble trouble = Trouble::none);

  const std::vector<std::filesystem::path> places_;
  const bool loop_;
  const bool readerDecodes_;
  std::shared_ptr<FeederBell> bell_;

  // The feeder's alone.
  std::unique_ptr<File> file_;
  mpg123_handle_struct* decoder_ = nullptr;
  bool tried_ = false;         // to open the file, the first time it was filled
  std::size_t length_ = 0;     // in frames, as the file first said; 0 when it does not say
  std::size_t sinceStart_ = 0; // frames decoded since the piece last began
  std::size_t decodedEnd_ = 0; // frames put in the ring since the start, let out or not
  std::size_t fadingIn_ = 0;   // frames of a fade-in still to come
  bool inDamage_ = false;      // the decoder has failed since the last good frame
  bool pastDamage_ = false;    // this pass has found good frames after damage, and lost what lay between
  bool ours_ = true;    // the decoder's frames are at our rate: others are damage that looks like music
  long lastFault_ = -1; // where in the file the decoder last failed, so that it is not stuck there
  int error_ = 0;       // what the system said, when the file could not be opened or read
  std::vector<float> decoded_; // a piece of the file, on its way into the ring
  std::vector<float> ring_;

  // Frames let out to the reader, and frames it has read, since the start; each side moves only its own.
  std::atomic<std::size_t> written_ = 0, read_ = 0;
  std::atomic<bool> ended_ = false, notMusic_ = false, playedWhole_ = false;
  std::atomic<Trouble> trouble_ = Trouble::none;
  std::atomic<bool> asked_ = false; // the reader has rung for more since the feeder last came
};

using SharedStream = std::shared_ptr<MusicStream>;

} // namespace dravel
