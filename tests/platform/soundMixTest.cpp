// What the player hears while each level is solved: the sounds the game asks for, in the frames it asks for
// them, summed by the game's own mixer.
#include "feederInStep.h"
#include "frame/sounds.h"
#include "loudness.h"
#include "platform/desktop.h"
#include "platform/sdlAudio.h"
#include "support/solutions.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace dravel {
namespace {

constexpr std::size_t framesPerStep = SoundMixer::rate / 30;
constexpr std::size_t millisecond = SoundMixer::rate / 1000;
const float fullScaleLess1dB = std::pow(10.0F, -1.0F / 20);
const float minus60dB = 1e-3F;

double decibels(double level) { return 20 * std::log10(std::max(level, 1e-12)); }
// As the ear hears them, both sides together.
double lufs(std::span<const float> heard) { return cook::loudness(heard, SoundMixer::rate, 2); }
// Handheld games play at this, give or take two.
constexpr double wantedLoudness = -18;

struct Call {
  long frame;
  std::string what; // as the replay tells it: "sound FILE", "music FILE" or "stop FILE"
};

// The sound calls from the start of a level to a little way into the next, past the score's count-up.
std::vector<Call> callsWhileSolving(const LevelChoice& level) {
  TestGame game({.level = level});
  std::vector<Call> calls;
  const auto record = [&](const std::string& event) {
    if (event.starts_with("sound ") || event.starts_with("music ") || event.starts_with("stop "))
      calls.push_back({game.stage().frame(), event});
  };
  for (const std::string& event : game.takeEvents()) record(event); // the level's start
  game.onEvent = record;
  for (const std::string& command : solutionOf(level, game.services().graphics.textureScalar))
    game.runLine(command);
  game.run("wait 300; tap 204 -122; wait 60");
  return calls;
}

bool loops(std::string_view file) {
  std::vector<std::string_view> looped{sounds::musicMenuLoop.path, sounds::sfxGameDrawLoop.path,
                                       sounds::numberCountupLoop.path, sounds::numberCountdownLoop.path};
  for (const auto music : sounds::musicGame) looped.push_back(music.path);
  return std::ranges::any_of(looped, [&](std::string_view path) { return file.starts_with(path); });
}

// Hands the calls to a mixer as the sound device would, each at its frame, and records the sum.
class Hearing {
public:
  explicit Hearing(const Resources& resources) : resources_(resources) {}

  std::vector<float> hear(std::span<const Call> calls, long from, long until) {
    SoundMixer mixer;
    std::map<std::string, int> effects;
    std::string music;
    std::vector<float> heard;
    const auto renderTo = [&](long frame) {
      const auto end = static_cast<std::size_t>(frame - from) * framesPerStep * 2;
      if (end <= heard.size()) return;
      const std::size_t done = heard.size();
      heard.resize(end);
      feeder_.render(mixer, std::span(heard).subspan(done));
    };
    for (const auto& [frame, what] : calls) {
      renderTo(frame);
      const std::string file = what.substr(what.find(' ') + 1);
      if (what.starts_with("music ")) {
        mixer.playMusic(musicOf(file));
        music = file;
      } else if (what.starts_with("sound ")) {
        if (const auto id = mixer.playEffect(soundOf(file), loops(file))) effects[file] = *id;
      } else if (file == music) {
        mixer.stopMusic();
      } else if (effects.contains(file)) {
        mixer.stopEffect(effects.at(file));
      }
    }
    renderTo(until);
    deepestLimit = mixer.deepestLimit();
    timesLimited = mixer.timesLimited();
    return heard;
  }

  float deepestLimit = 1;
  std::size_t timesLimited = 0;

private:
  // Music is read from its file afresh at every start, as the game reads it.
  SharedStream musicOf(const std::string& file) {
    auto music = feeder_.open(resources_.find(file).value(), loops(file));
    music->fill();
    if (music->isNotMusic()) throw std::runtime_error("cannot open " + file);
    return music;
  }

  SharedSound soundOf(const std::string& file) {
    auto& sound = sounds_[file];
    if (!sound) sound = device_->decode(resources_.find(file).value());
    if (!sound) throw std::runtime_error("cannot decode " + file);
    return sound;
  }

  const Resources& resources_;
  FeederInStep feeder_;
  std::unique_ptr<SdlAudio> device_ = SdlAudio::unheard();
  std::map<std::string, SharedSound> sounds_;
};

// How far the wave jumps from one sample to the next within a millisecond from `at` on, either way.
float largestJump(std::span<const float> heard, std::size_t at) {
  float largest = 0;
  for (std::size_t sample = at; sample < at + 2 * millisecond && sample < heard.size(); ++sample) {
    const float before = sample >= 2 ? heard[sample - 2] : 0;
    largest = std::max(largest, std::abs(heard[sample] - before));
  }
  return largest;
}

// A sound that the game starts, with when it is stopped, if it is.
struct Played {
  std::string file;
  std::vector<Call> calls;
  bool isStopped = false;
};

std::vector<Played> eachSoundOf(std::span<const Call> calls) {
  std::vector<Played> played;
  std::map<std::string, std::size_t> open;
  std::optional<std::size_t> music;
  for (const Call& call : calls) {
    const std::string file = call.what.substr(call.what.find(' ') + 1);
    const auto close = [&](std::size_t which, const std::string& how) {
      played[which].calls.push_back({call.frame, "stop " + how});
      played[which].isStopped = true;
    };
    if (call.what.starts_with("music ")) {
      if (music) close(*music, played[*music].file);
      music = played.size();
      played.push_back({file, {call}});
    } else if (call.what.starts_with("sound ")) {
      open[file] = played.size();
      played.push_back({file, {call}});
    } else if (music && played[*music].file == file) {
      close(*std::exchange(music, std::nullopt), file);
    } else if (open.contains(file)) {
      close(open.at(file), file);
      open.erase(file);
    }
  }
  return played;
}

class SoundMix : public testing::TestWithParam<LevelChoice> {};

TEST_P(SoundMix, StaysUnderFullScaleAndNothingStartsOrStopsWithAJump) {
  const auto calls = callsWhileSolving(GetParam());
  ASSERT_THAT(calls, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(calls.front().what, testing::StartsWith("music ")) << "the level's start is heard too";
  const TestGame bench;
  Hearing hearing(bench.resources());
  const long end = calls.back().frame + 90;
  const auto heard = hearing.hear(calls, 0, end);

  EXPECT_LT(cook::truePeak(heard, 2), fullScaleLess1dB) << decibels(cook::truePeak(heard, 2)) << " dBTP";
  EXPECT_GT(decibels(hearing.deepestLimit), -3) << "the levels leave the limiter more than the odd peak";
  EXPECT_LE(hearing.timesLimited, heard.size() / 2 / (SoundMixer::rate * 10))
      << "it turns the sum down only for rare peaks, not once in ten seconds";
  EXPECT_NEAR(lufs(heard), wantedLoudness, 2) << "the level as played";

  // Each sound alone, coming out of the limiter's short delay.
  constexpr std::size_t delay = Limiter::delay * 2;
  for (const auto& [file, soundCalls, isStopped] : eachSoundOf(calls)) {
    const long start = soundCalls[0].frame;
    SCOPED_TRACE(file + " from frame " + std::to_string(start));
    const long stop = isStopped ? soundCalls[1].frame : start + 1;
    const auto alone = hearing.hear(soundCalls, start, stop + 5);
    EXPECT_LT(largestJump(alone, delay), minus60dB)
        << "at the start: " << decibels(largestJump(alone, delay)) << " dBFS";
    if (!isStopped) continue;
    const auto last = std::find_if(alone.rbegin(), alone.rend(), [](float sample) { return sample != 0; });
    ASSERT_NE(last, alone.rend());
    const std::size_t fadedAt = alone.size() - (last - alone.rbegin());
    const std::size_t lastMillisecond = fadedAt - std::min(fadedAt, 2 * millisecond);
    EXPECT_LT(largestJump(alone, lastMillisecond), minus60dB)
        << "at the stop: " << decibels(largestJump(alone, lastMillisecond)) << " dBFS";
    EXPECT_LE(fadedAt,
              delay + (static_cast<std::size_t>(stop - start) * framesPerStep + SoundMixer::fadeOut) * 2)
        << "it fades out within its fade";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SoundMix, testing::ValuesIn(everyLevel()), [](const auto& level) {
  return std::to_string(level.param.currentChapter) + "_" + std::to_string(level.param.currentLevel);
});

// Each piece of music and each effect alone, through the mixer, from its start.
std::vector<float> alone(const std::string& file, double seconds) {
  const auto device = SdlAudio::unheard();
  const auto path = findDataFolder() / file;
  FeederInStep feeder;
  SoundMixer mixer;
  if (file.ends_with(".mp3")) {
    mixer.playMusic(feeder.open(path, loops(file)));
  } else {
    mixer.playEffect(device->decode(path), false);
  }
  std::vector<float> heard(static_cast<std::size_t>(seconds * SoundMixer::rate) * 2);
  feeder.render(mixer, heard);
  return heard;
}

std::string fileOf(sounds::Music music) { return std::string(music.path) + ".mp3"; }

TEST(SoundLevels, MusicPlaysAsLoudAsAHandheldGameAndTheJinglesMatchTheLoops) {
  const auto heard = [](sounds::Music music) { return lufs(alone(fileOf(music), 60)); };
  const double menu = heard(sounds::musicMenuLoop);
  EXPECT_NEAR(menu, wantedLoudness, 2) << "the menus";
  for (int chapter = 1; chapter <= 3; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    const double loop = heard(sounds::musicGame.at(chapter - 1));
    EXPECT_NEAR(loop, wantedLoudness, 2);
    // Each jingle comes in where the loop stops.
    EXPECT_NEAR(heard(sounds::musicDeath), loop, 3) << "the death sting";
    EXPECT_NEAR(heard(sounds::musicLevelSuccess.at(chapter - 1)), loop, 3) << "success";
    EXPECT_NEAR(heard(sounds::musicGameOver.at(chapter - 1)), loop, 3) << "game over";
  }
}

// Every effect stands clearly over the music, though none towers over it as they did when it was quiet,
// and each leaves the sum room on top. The drawing and counting loops lie under it.
TEST(SoundLevels, EffectsStandClearlyOverTheMusicButNearIt) {
  const double music = lufs(alone(fileOf(sounds::musicGame[0]), 10));
  for (const auto& entry : std::filesystem::directory_iterator(findDataFolder() / "audio/sfx")) {
    const auto file = "audio/sfx/" + entry.path().filename().string();
    SCOPED_TRACE(file);
    const auto heard = alone(file, 2);
    // Its loudest moment, as the ear takes it in: four tenths of a second.
    constexpr std::size_t moment = SoundMixer::rate * 4 / 10 * 2;
    double loudest = -70;
    for (std::size_t at = 0; at + moment <= heard.size(); at += moment / 4)
      loudest = std::max(loudest, lufs(std::span(heard).subspan(at, moment)));
    EXPECT_LT(loudest - music, 6);
    if (!loops(file)) {
      EXPECT_GT(loudest - music, 3) << "heard over the music";
    }
    EXPECT_LT(decibels(cook::truePeak(heard, 2)), -3);
  }
}

TEST(SoundMixer, CopiesOfAnEffectInOneFrameSoundAsOne) {
  const auto pickup = std::make_shared<DecodedSound>();
  for (int frame = 0; frame < SoundMixer::rate / 10; ++frame)
    for (int side = 0; side < 2; ++side) pickup->append(0.5F * static_cast<float>(std::sin(frame * 0.05)));
  const auto hear = [&](int copies) {
    SoundMixer mixer;
    std::vector<float> heard(SoundMixer::rate / 5 * 2);
    for (int copy = 0; copy < copies; ++copy) mixer.playEffect(pickup, false);
    mixer.render(std::span(heard).first(framesPerStep * 2));
    mixer.playEffect(pickup, false); // a frame later is still together
    mixer.render(std::span(heard).subspan(framesPerStep * 2));
    return heard;
  };
  EXPECT_EQ(hear(3), hear(1));
}

TEST(Limiter, MeetsASuddenPeakAlreadyTurnedDownAndLetsGoAfter) {
  Limiter limiter;
  std::vector<float> heard;
  const auto feed = [&](float level, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const float sample = level * static_cast<float>(std::sin(frame * 0.3));
      heard.push_back(limiter.process({sample, -sample})[0]);
    }
  };
  feed(0.5F, SoundMixer::rate / 10);
  feed(2, SoundMixer::rate / 100);
  feed(0.5F, SoundMixer::rate);
  EXPECT_LE(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); }), Limiter::ceiling);
  EXPECT_LT(decibels(limiter.deepest()), -7);
  const auto last = std::span(heard).last(SoundMixer::rate / 10);
  EXPECT_NEAR(std::ranges::max(last), 0.5, 0.01) << "back to its own level";
}

// A wave at a quarter of the rate, half a turn off its samples, passes 3 dB over the highest of them. A
// converter plays it so, and it must not pass -1 dB there either.
TEST(Limiter, HoldsThePeaksBetweenTheSamplesUnderItsCeilingToo) {
  Limiter limiter;
  std::vector<float> heard;
  for (int frame = 0; frame < SoundMixer::rate / 2; ++frame) {
    const auto sample =
        static_cast<float>(1.1 * std::sin(std::numbers::pi / 2 * frame + std::numbers::pi / 4));
    const auto out = limiter.process({sample, -sample});
    heard.insert(heard.end(), out.begin(), out.end());
  }
  EXPECT_LT(std::ranges::max(heard), Limiter::ceiling);
  EXPECT_LT(decibels(cook::truePeak(heard, 2)), decibels(fullScaleLess1dB) - 0.3);
  EXPECT_GT(decibels(cook::truePeak(heard, 2)), decibels(Limiter::ceiling) - 0.5) << "and not far under";
}

} // namespace
} // namespace dravel
