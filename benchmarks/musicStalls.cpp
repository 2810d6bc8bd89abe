// What slow storage does to the sound, with the slowed reads preloaded: the game's own sound device writes
// what it plays to a file as a sound card would take it, while the menu's theme and a chapter's loop take
// turns as screens change and an effect plays every half second, from frames of a thirtieth of a second.
// It tells the longest time the output stood still, how far behind the clock it ended, and the longest that
// a frame spent in a call to the sound.
#include "frame/sounds.h"
#include "platform/desktop.h"
#include "platform/sdlAudio.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
  std::size_t stillTwice = 0; // times it stood still for longer than two of its buffers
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
        if (frame % 150 == 0) call([&] { audio.playStream(themes[frame / 150 % 2], true); });
        if (frame % 15 == 7) call([&] { audio.playEffect("press", false); });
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
    audio.stopStream();
  }
  std::filesystem::remove(heard);
  fmt::print("output stood still for at most {:.0f} ms, {} times over two buffers; {:.2f} s behind the clock "
             "after {:.0f} s; the longest call from a frame {:.2f} ms\n",
             longestStill * 1000, stillTwice, seconds - played, seconds, longestCall * 1000);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "music-stalls: {}\n", error.what());
  return 1;
}
