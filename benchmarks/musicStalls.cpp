// What slow storage does to the sound, with the slowed reads preloaded: the game's own sound device writes
// what it plays to a file as a sound card would take it, while the menu's theme and a chapter's loop take
// turns as screens change and an effect plays every five seconds, from frames of a thirtieth of a second.
// It tells the longest time the output stood still, how far behind the clock it ended, and the longest that
// a frame spent in a call to the sound; and from what was heard, the longest silence inside a track and how
// late a track came after its change of screen.
#include "frame/sounds.h"
#include "platform/desktop.h"
#include "platform/sdlAudio.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv) try {
  using namespace dravel;
  using Clock = std::chrono::steady_clock;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 25;
  const auto heard = std::filesystem::temp_directory_path() / fmt::format("music-stalls-{}.raw", getpid());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);

  const auto data = findDataFolder();
  const auto musicOf = [&](sounds::Music music) {
    return SoundFile{std::string(music.path), {data / (std::string(music.path) + ".mp3")}};
  };
  const SoundFile themes[] = {musicOf(sounds::musicMenuLoop), musicOf(sounds::musicGame[0])};
  auto pressFile = data / sounds::sfxMenuButtonPress.path;
  pressFile += ".wav";
  const SoundFile press{"press", {pressFile}};

  double longestCall = 0, longestStill = 0;
  std::vector<std::size_t> changes; // where in the recording, in frames, each track was asked for
  std::size_t stillTwice = 0;       // times it stood still for longer than two of its buffers
  double played = 0;
  {
    SdlAudio audio;
    if (!audio.loadEffect(press)) throw std::runtime_error("no effect to play");
    const auto call = [&](const auto& what) {
      const auto start = Clock::now();
      what();
      longestCall = std::max(longestCall, std::chrono::duration<double>(Clock::now() - start).count());
    };
    const auto start = Clock::now();
    auto lastGrowth = start;
    std::uintmax_t size = 0;
    long frame = 0;
    constexpr double bufferSeconds = 1024.0 / SoundMixer::rate;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
      const auto now = Clock::now();
      const double at = std::chrono::duration<double>(now - start).count();
      if (at * 30 >= static_cast<double>(frame)) {
        // A change of screen every five seconds, and a button every half second.
        if (frame % 150 == 0) {
          std::error_code error;
          changes.push_back(std::filesystem::file_size(heard, error) / (2 * sizeof(float)));
          call([&] { audio.playStream(themes[frame / 150 % 2], true); });
        }
        if (frame % 150 == 75) call([&] { audio.playEffect("press", false); });
        call([&] { (void)audio.isStreamPlaying(); });
        ++frame;
      }
      std::error_code error;
      const auto grown = std::filesystem::file_size(heard, error);
      if (!error && grown != size) {
        const double still = std::chrono::duration<double>(now - lastGrowth).count();
        longestStill = std::max(longestStill, still);
        if (size > 0 && still > 2 * bufferSeconds) ++stillTwice;
        size = grown;
        lastGrowth = now;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    played = static_cast<double>(size) / (2 * sizeof(float) * SoundMixer::rate);
    changes.push_back(size / (2 * sizeof(float))); // where the last track stops
    audio.stopStream();
  }
  // Silence is a run of frames under -80 dB. One that begins about where a track was asked for is the gap
  // between that track and the one before; any other is a hole in the music. Where a track was asked for is
  // known only to within the device's buffers, from the length of the recording at that moment.
  std::vector<float> samples(std::filesystem::file_size(heard) / sizeof(float));
  std::ifstream(heard, std::ios::binary)
      .read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
  const std::size_t frames = samples.size() / 2;
  const auto silent = [&](std::size_t at) {
    return std::abs(samples[2 * at]) < 1e-4F && std::abs(samples[2 * at + 1]) < 1e-4F;
  };
  constexpr std::size_t before = SoundMixer::rate / 20, after = SoundMixer::rate * 3 / 20;
  std::size_t longestSilence = 0, latest = 0;
  for (std::size_t at = 0; at < frames;) {
    if (!silent(at)) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < frames && silent(at)) ++at;
    if (at == frames) break; // the end of the recording
    const auto change = std::ranges::find_if(
        changes, [&](std::size_t asked) { return start + before >= asked && start <= asked + after; });
    if (change != changes.end())
      latest = std::max(latest, at - std::min(at, *change));
    else
      longestSilence = std::max(longestSilence, at - start);
  }
  std::filesystem::remove(heard);
  // The longest that the tracks themselves are silent, as their files have them.
  std::size_t ownSilence = 0;
  for (const auto& theme : themes) {
    const auto music = MusicStream::open(theme.places.front(), false);
    std::array<float, 2> frame{};
    for (std::size_t run = 0; music && music->read(frame) > 0;) {
      run = std::abs(frame[0]) < 1e-4F && std::abs(frame[1]) < 1e-4F ? run + 1 : 0;
      ownSilence = std::max(ownSilence, run);
    }
  }
  const auto ms = [](std::size_t frames) { return static_cast<double>(frames) * 1000 / SoundMixer::rate; };
  fmt::print("output stood still for at most {:.0f} ms, {} times over two buffers; {:.2f} s behind the clock "
             "after {:.0f} s; the longest call from a frame {:.2f} ms; the longest silence inside a track "
             "{:.0f} ms (in their files {:.0f} ms); a track came at most {:.0f} ms after its change\n",
             longestStill * 1000, stillTwice, seconds - played, seconds, longestCall * 1000,
             ms(longestSilence), ms(ownSilence), ms(latest));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "music-stalls: {}\n", error.what());
  return 1;
}
