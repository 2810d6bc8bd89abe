// The cooked music and effects, heard through the decoders that the game uses.

#include "loudness.h"
#include "platform/musicStream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace dravel::cook {
namespace {

constexpr int rate = 44100;
using Samples = std::span<const float>;

// The level of the mean square, where full scale is 0: a steady 0.5 gives about -6. The tiny start
// keeps silence from reaching the logarithm of zero. The samples must not be empty.
double decibels(Samples samples) {
  double energy = 1e-12;
  for (const float sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / samples.size());
}

// Slides a window of a twentieth of a second along in quarter steps. A sound shorter than the
// window yields -200.
double loudestMoment(Samples samples) {
  constexpr std::size_t window = rate / 20;
  double loudest = -200;
  for (std::size_t at = 0; at + window <= samples.size(); at += window / 4)
    loudest = std::max(loudest, decibels(samples.subspan(at, window)));
  return loudest;
}

// A click is a sharper bend in the wave than any near it.
float sharpestBend(Samples samples) {
  // The second difference is 0 on a straight slope, however steep, while a jump such as 0, 0, 1
  // gives 1.
  float sharpest = 0;
  for (std::size_t i = 2; i < samples.size(); ++i)
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  return sharpest;
}

// Where a sound is first heard.
std::size_t onset(Samples samples) {
  // If nothing passes the threshold, the result is the number of samples, which leaves an empty
  // rest.
  const auto first = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.01F; });
  return static_cast<std::size_t>(first - samples.begin());
}

// How alike two waves are, lined up where each is first heard: 1 for the same wave at any level.
double likeness(Samples one, Samples other) {
  one = one.subspan(onset(one));
  other = other.subspan(onset(other));
  // Compares two seconds at most.
  const std::size_t length = std::min({one.size(), other.size(), std::size_t{2 * rate}});
  double both = 0, oneEnergy = 1e-12, otherEnergy = 1e-12;
  for (std::size_t i = 0; i < length; ++i) {
    both += one[i] * other[i];
    oneEnergy += one[i] * one[i];
    otherEnergy += other[i] * other[i];
  }
  // Dividing by both energies cancels the levels. The result is negative for a wave turned upside
  // down, so callers take its absolute value.
  return both / std::sqrt(oneEnergy * otherEnergy);
}

class CookedSounds : public testing::Test {
protected:
  static void SetUpTestSuite() {
    // The dummy driver lets the tests run without sound hardware, and it must be chosen before the
    // device is opened.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    // Mix_LoadWAV converts to the format of the open device, so this call is what makes the chunks
    // below mono floats at `rate`.
    ASSERT_EQ(Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << SDL_GetError();
    for (const auto& file : std::filesystem::recursive_directory_iterator(DRAVEL_COOKED_AUDIO)) {
      if (file.is_directory()) continue;
      // Keyed by bare file name, so names must differ across folders too.
      auto& samples = sounds[file.path().filename()];
      if (file.path().extension() == ".mp3") {
        // Music is read as it plays, in stereo, and heard here as the sum of both sides.
        const auto music = MusicStream::open(file.path(), false);
        ASSERT_TRUE(music) << file;
        std::vector<float> piece(2 * 4096);
        // `read` counts single floats, left and right in turn, hence the steps of two.
        for (std::size_t read; (read = music->read(piece)) > 0;)
          for (std::size_t at = 0; at < read; at += 2) samples.push_back((piece[at] + piece[at + 1]) / 2);
        continue;
      }
      Mix_Chunk* chunk = Mix_LoadWAV(file.path().c_str());
      ASSERT_TRUE(chunk) << file << SDL_GetError();
      const auto* first = reinterpret_cast<const float*>(chunk->abuf);
      // alen is in bytes. The samples are copied out before the chunk that owns them is freed.
      samples.assign(first, first + chunk->alen / sizeof(float));
      Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    ASSERT_FALSE(sounds.empty());
  }

  // Filled once for the whole suite, since decoding everything for each test would be slow; the
  // tests just read it.
  static inline std::map<std::string, std::vector<float>> sounds;

  // In seconds; for music, bars times beats over tempo.
  const std::map<std::string, double> loops{
      {"main_menu_edit4_40pc.mp3", 32 * 4 * 60.0 / 108},
      {"chapter1_edit_40pc_vol.mp3", 48 * 3 * 60.0 / 162},
      {"chapter2_edit_40pc_vol.mp3", 32 * 4 * 60.0 / 116},
      {"chapter3_edit_40pc_vol.mp3", 32 * 4 * 60.0 / 132},
      {"draw_loop.wav", 1.6},
      {"number_countup_loop.wav", 0.4},
      {"number_countdown_loop.wav", 0.4},
  };
};

TEST_F(CookedSounds, NoneIsFaintClippedCutOffOrACopy) {
  for (auto one = sounds.begin(); one != sounds.end(); ++one)
    for (auto other = std::next(one); other != sounds.end(); ++other)
      EXPECT_LT(std::abs(likeness(one->second, other->second)), 0.8) << one->first << " and " << other->first;
  for (const auto& [name, samples] : sounds) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(loudestMoment(samples), -16, 8);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.89) << "a decibel under full scale";
    // A loop has to run on into its own beginning, so it need not start or end in silence.
    if (loops.contains(name)) continue;
    EXPECT_LT(std::abs(samples.front()), 0.01);
    EXPECT_LT(decibels(Samples(samples).last(rate / 100)), -50);
  }
}

TEST_F(CookedSounds, LoopsKeepTimeAndMeetWithoutAClick) {
  for (const auto& [name, seconds] : loops) {
    SCOPED_TRACE(name);
    const Samples loop = sounds.at(name);
    // Chapter 1, for example, has 48 bars of 3 beats at 162 a minute: 53.33 seconds, or 2352000
    // samples.
    EXPECT_NEAR(loop.size(), seconds * rate, 1); // an MP3's padding would show here

    // The stretches on both sides leave out the four samples of the seam. Its bends are thus
    // measured against what the music does nearby, and a bright passage may bend more at the seam
    // than a calm one.
    const Samples before = loop.last(rate / 20).first(rate / 20 - 2), after = loop.subspan(2, rate / 20);
    const std::array seam{loop.end()[-2], loop.end()[-1], loop[0], loop[1]};
    EXPECT_LT(sharpestBend(seam), 1.5 * std::max(sharpestBend(before), sharpestBend(after)));
    if (name.ends_with(".mp3")) {
      // A fade at either end would leave a dip at the seam even where there is no click.
      EXPECT_NEAR(decibels(loop.first(rate / 200)), decibels(loop.last(rate / 200)), 8);
      EXPECT_NEAR(loudness(loop, rate), -22.6, 1) << "as loud as the jingles";
    }
  }
}

TEST_F(CookedSounds, TheJinglesAreEquallyLoud) {
  // Sorted by loudness, so the first is the softest and the last the loudest.
  std::map<double, std::string> jingles;
  for (const auto& [name, samples] : sounds)
    if (name.ends_with(".mp3") && !loops.contains(name)) jingles.emplace(loudness(samples, rate), name);
  // A jingle that goes missing would otherwise escape the comparison.
  ASSERT_EQ(jingles.size(), 7);
  EXPECT_LT(jingles.rbegin()->first - jingles.begin()->first, 1)
      << jingles.begin()->second << " and " << jingles.rbegin()->second;
}

} // namespace
} // namespace dravel::cook
