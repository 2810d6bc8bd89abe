// The game's sound device on the game's own files: music read as it plays, damaged or cut short under it,
// files that hold no sound, and the last moment before the device closes.
#include "feederInStep.h"
#include "frame/sounds.h"
#include "frame/zorvanaudio.h"
#include "platform/desktop.h"
#include "platform/localServices.h"
#include "platform/sdlAudio.h"
#include "replay/scriptedDevice.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace dravel {
namespace {

constexpr std::size_t millisecond = SoundMixer::rate / 1000;

std::filesystem::path musicFile(sounds::Music music) {
  return findDataFolder() / (std::string(music.path) + ".mp3");
}

TEST(StreamedMusic, ComesRoundToItsFirstSampleStraightAfterItsLast) {
  std::vector<sounds::Music> loops{sounds::musicGame.begin(), sounds::musicGame.end()};
  loops.push_back(sounds::musicMenuLoop);
  for (const auto loop : loops) {
    SCOPED_TRACE(loop.path);
    FeederInStep feeder;
    const auto length = MusicStream::lengthOf(musicFile(loop));
    ASSERT_TRUE(length);
    const auto once = feeder.open(musicFile(loop), false);
    const auto played = feeder.read(*once, *length + SoundMixer::rate);
    EXPECT_EQ(played.size(), 2 * *length) << "all of it, and not a sample of the encoder's silence";
    EXPECT_TRUE(once->isDrained());

    // Read in pieces of a device's buffer, as the mixer reads it, across the seam.
    const auto looped = feeder.open(musicFile(loop), true);
    const auto heard = feeder.read(*looped, *length + SoundMixer::rate);
    ASSERT_EQ(heard.size(), 2 * (*length + SoundMixer::rate)) << "a loop never runs short";
    const std::span again = std::span(heard).subspan(played.size());
    EXPECT_TRUE(std::ranges::equal(again, std::span(played).first(again.size())));
    EXPECT_TRUE(std::ranges::equal(std::span(heard).first(played.size()), played));
  }
}

// Where the music stops in the middle of itself, and whether it starts again, in what a stream gives.
struct Break {
  std::size_t from;   // the first frame that is not as the whole file has it
  std::size_t silent; // the first frame of silence after it
  float before;       // the largest step from a sample to the next in the millisecond before the silence
  float after;        // and in the millisecond after it
};

std::optional<Break> firstBreak(std::span<const float> heard, std::span<const float> whole) {
  std::size_t from = 0;
  while (from < std::min(heard.size(), whole.size()) / 2 && heard[2 * from] == whole[2 * from] &&
         heard[2 * from + 1] == whole[2 * from + 1])
    ++from;
  std::size_t silent = from;
  while (2 * silent + 1 < heard.size() && (heard[2 * silent] != 0 || heard[2 * silent + 1] != 0)) ++silent;
  if (2 * silent + 1 >= heard.size()) return std::nullopt;
  const auto largestStep = [&](std::size_t first, std::size_t last) {
    float largest = 0;
    for (std::size_t sample = std::max<std::size_t>(2 * first, 2); sample < std::min(2 * last, heard.size());
         ++sample)
      largest = std::max(largest, std::abs(heard[sample] - heard[sample - 2]));
    return largest;
  };
  return Break{from, silent, largestStep(silent - millisecond, silent + 1),
               largestStep(silent, silent + millisecond)};
}

// A copy of the menu's theme, the one heard longest, to be spoiled.
std::filesystem::path copyOfTheMenuTheme(const TemporaryFolder& folder) {
  const auto copy = folder.path() / "theme.mp3";
  std::filesystem::copy_file(musicFile(sounds::musicMenuLoop), copy);
  return copy;
}

// A second of the looped theme, and then as much as it gives of `seconds` more once its file is cut to
// `bytes` as it plays.
std::vector<float> heardAcrossACut(FeederInStep& feeder, MusicStream& music,
                                   const std::filesystem::path& theme, std::uintmax_t bytes,
                                   std::size_t seconds) {
  auto heard = feeder.read(music, SoundMixer::rate);
  std::filesystem::resize_file(theme, bytes);
  const auto more = feeder.read(music, seconds * SoundMixer::rate);
  heard.insert(heard.end(), more.begin(), more.end());
  return heard;
}

TEST(StreamedMusic, FadesOverDamageInTheMiddleOfATheme) {
  const TemporaryFolder folder;
  const auto theme = copyOfTheMenuTheme(folder);
  const auto size = std::filesystem::file_size(theme);
  {
    std::fstream file(theme, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(size / 2));
    std::minstd_rand noise(7);
    for (int byte = 0; byte < 4000; ++byte) file.put(static_cast<char>(noise()));
  }
  FeederInStep feeder;
  const auto length = *MusicStream::lengthOf(musicFile(sounds::musicMenuLoop));
  const auto whole = feeder.read(*feeder.open(musicFile(sounds::musicMenuLoop), false), length);
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looped" : "once");
    const auto damaged = feeder.open(theme, loop);
    const auto heard = feeder.read(*damaged, length + SoundMixer::rate);
    const auto broken = firstBreak(heard, whole);
    ASSERT_TRUE(broken) << "the music stops dead at frame " << heard.size() / 2;
    EXPECT_NEAR(static_cast<double>(broken->from) / static_cast<double>(length), 0.5, 0.05);
    EXPECT_LT(broken->silent - broken->from, SoundMixer::rate / 10) << "it stops where the damage is";
    EXPECT_LT(broken->before, 1e-3F) << "it fades out";
    EXPECT_LT(broken->after, 1e-3F) << "and back in";
    // All but the damaged frames, which are far less than a second.
    EXPECT_GT(heard.size(), 2 * (length - SoundMixer::rate));
    EXPECT_EQ(damaged->isDrained(), !loop);
  }
}

TEST(StreamedMusic, ALoopCutShortAsItPlaysFadesAndComesRoundToItsStart) {
  const TemporaryFolder folder;
  const auto theme = copyOfTheMenuTheme(folder);
  FeederInStep feeder;
  const auto whole = feeder.read(*feeder.open(theme, false), 40 * SoundMixer::rate);
  const auto music = feeder.open(theme, true);
  const auto heard = heardAcrossACut(feeder, *music, theme, std::filesystem::file_size(theme) * 2 / 5, 40);
  ASSERT_EQ(heard.size(), 2 * 41 * SoundMixer::rate) << "it never ends";

  const auto broken = firstBreak(heard, whole);
  ASSERT_TRUE(broken);
  EXPECT_NEAR(static_cast<double>(broken->from) / SoundMixer::rate, 71.1 * 2 / 5, 2) << "where it was cut";
  EXPECT_LT(broken->before, 1e-3F) << "it fades out";
  EXPECT_LT(broken->after, 1e-3F) << "and back in";
  const std::span again = std::span(heard).subspan(2 * (broken->silent + 1 + MusicStream::fadeInFrames));
  const std::span start = std::span(whole).subspan(2 * MusicStream::fadeInFrames);
  ASSERT_GT(again.size(), 2 * 10 * SoundMixer::rate);
  EXPECT_TRUE(std::ranges::equal(again, start.first(again.size()))) << "from its start, as it began";
}

TEST(StreamedMusic, FadesOutAndEndsOnceItsFileCanNoLongerBeRead) {
  const TemporaryFolder folder;
  const auto theme = copyOfTheMenuTheme(folder);
  FeederInStep feeder;
  const auto whole = feeder.read(*feeder.open(theme, false), 10 * SoundMixer::rate);
  const auto music = feeder.open(theme, true);
  const auto heard = heardAcrossACut(feeder, *music, theme, 0, 20);
  EXPECT_TRUE(music->isDrained());
  EXPECT_LT(heard.size(), 2 * 10 * SoundMixer::rate) << "what was read before it went";
  const auto broken = firstBreak(heard, whole);
  ASSERT_TRUE(broken) << "it stops dead";
  EXPECT_EQ(broken->silent + 1, heard.size() / 2) << "the last sample is its silence";
  EXPECT_LT(broken->before, 1e-3F) << "it fades out";
  EXPECT_FALSE(music->isNotMusic()) << "it was";
}

// A loop whose file keeps ending before its length fades and ends, and says so, in place of playing its first
// moments over and over; one cut as it plays comes round once more, from the file as it then is.
TEST(StreamedMusic, ALoopThatKeepsEndingShortEndsFadedAndIsToldOnce) {
  for (const std::uintmax_t bytes : {3'000U, 20'000U}) {
    SCOPED_TRACE(bytes);
    const TemporaryFolder folder;
    const auto theme = copyOfTheMenuTheme(folder);
    FeederInStep feeder;
    const auto whole = feeder.read(*feeder.open(theme, false), 40 * SoundMixer::rate);
    const auto music = feeder.open(theme, true);
    const auto heard = heardAcrossACut(feeder, *music, theme, bytes, 20);
    EXPECT_TRUE(music->isDrained()) << "it ends";
    EXPECT_EQ(music->trouble(), MusicStream::Trouble::endsEarly);
    EXPECT_THAT(music->troubleWords(),
                testing::MatchesRegex("ends at [0-9.]+ s of its 71.1[0-9] s, and is not "
                                      "played round again"));
    const auto broken = firstBreak(heard, whole);
    ASSERT_TRUE(broken);
    EXPECT_LT(broken->before, 1e-3F) << "it fades out where the file was cut";
    EXPECT_LT(heard.size(), 2 * 12 * SoundMixer::rate)
        << "what was read ahead, and the file as it is now once";
    const auto last = std::find_if(heard.rbegin(), heard.rend(), [](float sample) { return sample != 0; });
    ASSERT_NE(last, heard.rend());
    EXPECT_LT(std::abs(*last), 1e-3F) << "and fades out at its last";
  }
}

// Damage of any length, and frames that claim another rate, are passed over to the next good frame, and the
// music after them is as the file has it. Where no good frame is left, a track ends.
TEST(StreamedMusic, GoesOnPastDamageOfAnyLengthToTheNextGoodFrame) {
  FeederInStep feeder;
  const auto length = *MusicStream::lengthOf(musicFile(sounds::musicMenuLoop));
  const auto whole = feeder.read(*feeder.open(musicFile(sounds::musicMenuLoop), false), length);
  const auto size = std::filesystem::file_size(musicFile(sounds::musicMenuLoop));
  // A frame of the file's own kind at 32 kHz, and of nothing: 576 bytes at 128 kbit/s.
  std::string otherRate(576, '\0');
  otherRate.replace(0, 4, "\xff\xfb\x98\x00");
  std::string junkFrames;
  for (int frame = 0; frame < 20; ++frame) junkFrames += otherRate;
  std::minstd_rand noise(11);
  std::string random(65536, '\0');
  for (char& byte : random) byte = static_cast<char>(noise());
  struct Damage {
    const char* what;
    std::uintmax_t at;
    std::string bytes;
  };
  const Damage cases[] = {
      {"70,000 zero bytes", 300'000, std::string(70'000, '\0')},
      {"64 KB of noise near the end", size - 80'000, random},
      {"frames at another rate", 300'000, junkFrames},
  };
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.what);
    const TemporaryFolder folder;
    const auto theme = copyOfTheMenuTheme(folder);
    {
      std::fstream file(theme, std::ios::binary | std::ios::in | std::ios::out);
      file.seekp(static_cast<std::streamoff>(damage.at));
      file.write(damage.bytes.data(), static_cast<std::streamsize>(damage.bytes.size()));
    }
    const auto once = feeder.open(theme, false);
    const auto heard = feeder.read(*once, 2 * length);
    EXPECT_TRUE(once->isDrained());
    const auto broken = firstBreak(heard, whole);
    ASSERT_TRUE(broken);
    EXPECT_LT(broken->before, 1e-3F) << "it fades out";
    EXPECT_LT(broken->after, 1e-3F) << "and back in";
    // A moment near its end is the file's own, for its damage is behind it.
    const std::span moment = std::span(heard).last(2 * 400 * millisecond).first(2 * 10 * millisecond);
    float nearest = 1;
    for (std::size_t at = whole.size() - 2 * 4 * SoundMixer::rate; at < whole.size() - moment.size();
         at += 2) {
      float largest = 0;
      for (std::size_t sample = 0; sample < moment.size() && largest < nearest; ++sample)
        largest = std::max(largest, std::abs(moment[sample] - whole[at + sample]));
      nearest = std::min(nearest, largest);
    }
    EXPECT_LT(nearest, 1e-4F) << "it went on past the damage";

    // Looped, it comes round to its start after it.
    const auto looped = feeder.open(theme, true);
    const auto twice = feeder.read(*looped, heard.size() / 2 + 10 * SoundMixer::rate);
    ASSERT_EQ(twice.size(), heard.size() + 2 * 10 * SoundMixer::rate);
    EXPECT_TRUE(std::ranges::equal(std::span(twice).subspan(heard.size(), 2 * SoundMixer::rate),
                                   std::span(whole).first(2 * SoundMixer::rate)));
  }

  // Nothing from a quarter of the way on.
  const TemporaryFolder folder;
  const auto theme = copyOfTheMenuTheme(folder);
  std::filesystem::resize_file(theme, size / 4);
  std::filesystem::resize_file(theme, size);
  const auto once = feeder.open(theme, false);
  const auto heard = feeder.read(*once, 2 * length);
  EXPECT_TRUE(once->isDrained());
  EXPECT_NEAR(static_cast<double>(heard.size()) / 2 / SoundMixer::rate, 71.1 / 4, 1);
}

// With nothing of the music ready, the device's thread does not wait for it: the effects play on, the music
// is silent, and comes in with its fade once the feeder has caught up.
TEST(SoundMixer, PlaysTheEffectsOnWhileTheMusicHasNothingReady) {
  const auto device = SdlAudio::unheard();
  auto file = findDataFolder() / sounds::sfxGamePickup.path;
  file += ".wav";
  const auto pickup = device->decode(file);
  ASSERT_TRUE(pickup);
  const auto effectAlone = [&] {
    SoundMixer mixer;
    mixer.playEffect(pickup, false);
    std::vector<float> heard(2 * 4096);
    mixer.render(heard);
    return heard;
  }();

  FeederInStep feeder;
  const auto music = feeder.open(musicFile(sounds::musicMenuLoop), true);
  SoundMixer mixer;
  mixer.playMusic(music);
  const auto effect = mixer.playEffect(pickup, false);
  std::vector<float> heard(2 * 4096);
  mixer.render(heard);
  EXPECT_EQ(heard, effectAlone) << "the music was not read on the device's thread";
  EXPECT_TRUE(mixer.isMusicPlaying());
  mixer.stopEffect(effect.value());
  mixer.render(heard);
  EXPECT_EQ(heard.back(), 0);

  // Half a second is ready, and then the feeder is late: the music fades out before it runs dry.
  music->fill();
  std::vector<float> more(2 * (MusicStream::ringFrames + SoundMixer::rate / 2));
  mixer.render(more);
  EXPECT_EQ(music->readyFrames(), 0U);
  const std::span ready = std::span(more).first(2 * (MusicStream::ringFrames - MusicStream::fadeOutFrames));
  const auto first = std::ranges::find_if(more, [](float sample) { return sample != 0; });
  ASSERT_NE(first, more.end());
  EXPECT_LT(std::abs(*first), 1e-3F) << "it comes in with a fade";
  const auto last = std::find_if(ready.rbegin(), ready.rend(), [](float sample) { return sample != 0; });
  ASSERT_NE(last, ready.rend());
  EXPECT_LT(std::abs(*last), 1e-3F) << "it goes with a fade";
  EXPECT_GT(ready.rend() - last, static_cast<std::ptrdiff_t>(ready.size() * 9 / 10)) << "it played";
}

// A file with a header that describes a sound, and then nothing.
std::string headerOnlyWav() {
  std::string wav = "RIFF";
  const auto word = [&](std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>((value >> (8 * byte)) & 0xff);
  };
  word(36, 4);
  wav += "WAVEfmt ";
  word(16, 4);
  word(1, 2); // plain samples
  word(1, 2); // mono
  word(44100, 4);
  word(88200, 4);
  word(2, 2);
  word(16, 2);
  wav += "data";
  word(0, 4);
  return wav;
}

// The first frame of a cooked MP3 holds only what the encoder says of the rest: its length, its padding.
std::string headerOnlyMp3() {
  std::ifstream file(musicFile(sounds::musicDeath), std::ios::binary);
  std::string mp3(4, '\0');
  file.read(mp3.data(), 4);
  const auto byte = [&](int at) { return static_cast<unsigned char>(mp3[at]); };
  EXPECT_EQ(byte(0), 0xff);
  constexpr int bitRates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  const int frameBytes = 144000 * bitRates[byte(2) >> 4] / 44100 + ((byte(2) >> 1) & 1);
  mp3.resize(frameBytes);
  file.read(mp3.data() + 4, frameBytes - 4);
  return mp3;
}

// Waits, a little at a time, for the device's own threads to have done something.
bool eventually(const std::function<bool()>& isDone) {
  for (int tries = 0; tries < 2000 && !isDone(); ++tries) SDL_Delay(1);
  return isDone();
}

TEST(SoundFiles, OneWithAHeaderAndNoSamplesIsNoSound) {
  const auto audio = SdlAudio::unheard();
  const TemporaryFolder folder;
  const std::pair<const char*, std::string> files[] = {
      {"empty.wav", ""},
      {"empty.mp3", ""},
      {"header.wav", headerOnlyWav()},
      {"header.mp3", headerOnlyMp3()},
      {"tag.mp3", std::string("ID3\x04\0\0\0\0\0\0", 10)},
  };
  std::vector<std::string> told;
  const auto tell = [&] {
    const auto troubles = audio->takeTroubles();
    told.insert(told.end(), troubles.begin(), troubles.end());
    return !told.empty();
  };
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    const auto path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << content;
    for (const bool loop : {false, true}) {
      EXPECT_FALSE(MusicStream::open(path, loop));
      // The device opens a file away from the frames: it is told of as soon as it has been tried, and tried
      // again at every request.
      ASSERT_TRUE(audio->playStream({name, {path}}, loop));
      EXPECT_TRUE(eventually([&] { return !audio->isStreamPlaying(); }));
    }
    EXPECT_TRUE(eventually(tell));
    EXPECT_THAT(told, testing::ElementsAre(std::string(name) + ": not music")) << "once";
    told.clear();
    EXPECT_TRUE(audio->loadEffect({name, {path}}));
    EXPECT_TRUE(eventually([&] { return !audio->playEffect(name, true); }));
    EXPECT_TRUE(eventually(tell));
    EXPECT_THAT(told, testing::ElementsAre(std::string(name) + ": not a sound"));
    told.clear();
    EXPECT_FALSE(audio->lengthOf(path));
  }
  // And the real ones are.
  EXPECT_TRUE(audio->playStream({"death", {musicFile(sounds::musicDeath)}}, false));
  EXPECT_TRUE(audio->isStreamPlaying());
  EXPECT_TRUE(audio->lengthOf(musicFile(sounds::musicDeath)));
  auto drawLoop = findDataFolder() / sounds::sfxGameDrawLoop.path;
  drawLoop += ".wav";
  EXPECT_TRUE(audio->loadEffect({"draw", {drawLoop}}));
  EXPECT_TRUE(audio->playEffect("draw", true));
}

// The game on the real sound device, with its menu theme in a folder of its own, before the game's own.
struct MenuOnTheDevice {
  MenuOnTheDevice() = default;
  // With only these behind the folder of its own.
  explicit MenuOnTheDevice(std::vector<std::filesystem::path> others)
      : resources(withOwn(std::move(others)), log) {}

  std::vector<std::filesystem::path> withOwn(std::vector<std::filesystem::path> others) const {
    others.insert(others.begin(), folder.path());
    return others;
  }

  TemporaryFolder folder;
  std::filesystem::path theme =
      folder.path() / (musicFile(sounds::musicMenuLoop).lexically_relative(findDataFolder()));
  std::ostringstream warnings;
  Log log{warnings};
  Resources resources{withOwn({findDataFolder()}), log};
  BlindRenderer renderer;
  Stage stage{{1136, 640}, renderer, resources, 1};
  std::unique_ptr<SdlAudio> sound = SdlAudio::unheard();
  StorageThread storage;
  LocalServices online{stage, log, folder.path(), storage};
  ScriptedBrowser browser{[](const std::string&) {}};
  Device device{{}, log, resources, stage, *sound, online, online, browser, storage};
  Profile profile;
  ZorvanAudio audio{device, profile};
};

// As a player who is not the machine's administrator, for whom a file's permissions hold.
class AsAPlayer {
public:
  AsAPlayer() {
    if (geteuid() == 0) {
      EXPECT_EQ(seteuid(65534), 0);
    }
  }
  ~AsAPlayer() {
    if (getuid() == 0) {
      EXPECT_EQ(seteuid(0), 0);
    }
  }
  AsAPlayer(const AsAPlayer&) = delete;
  AsAPlayer& operator=(const AsAPlayer&) = delete;
};

// Every change of screen tries the theme's file again, as it is then, and what was wrong is told once and in
// its own words.
TEST(GameMusic, ALoopThatCouldNotBeReadIsToldWhyAndStartsAgainAtTheNextScreen) {
  const auto name = musicFile(sounds::musicMenuLoop).lexically_relative(findDataFolder()).string();
  {
    MenuOnTheDevice bare(std::vector<std::filesystem::path>{});
    bare.audio.startMenuMusic();
    EXPECT_TRUE(eventually([&] { return !bare.audio.isStreamPlaying(); }));
    SDL_Delay(20);
    bare.audio.update();
    EXPECT_EQ(bare.warnings.str(), name + ": no such file\n");
    EXPECT_THAT(bare.resources.missing(), testing::ElementsAre(name));
  }
  MenuOnTheDevice game;
  std::filesystem::permissions(game.folder.path(), std::filesystem::perms::all);
  std::filesystem::create_directories(game.theme.parent_path());
  // A screen, and what the log has said by the time it has been tried.
  const auto nextScreen = [&] {
    game.audio.startMenuMusic();
    eventually([&] { return !game.audio.isStreamPlaying(); });
    SDL_Delay(20);
    game.audio.update();
    return std::exchange(game.warnings, std::ostringstream()).str();
  };

  std::ofstream(game.theme) << "not yet";
  EXPECT_EQ(nextScreen(), name + ": not music\n") << "at its first start";
  EXPECT_EQ(nextScreen(), "") << "once";

  std::filesystem::copy_file(musicFile(sounds::musicMenuLoop), game.theme,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(game.theme, std::filesystem::perms::none);
  {
    const AsAPlayer player;
    EXPECT_EQ(nextScreen(), name + ": cannot be read (Permission denied)\n");
  }
  std::filesystem::permissions(game.theme,
                               std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  game.audio.startMenuMusic(); // the first screen after it is mended
  SDL_Delay(100);
  EXPECT_TRUE(game.audio.isStreamPlaying());
  game.audio.update();
  EXPECT_EQ(game.warnings.str(), "");
}

// A theme that ends short as its file now is plays that much once, not over and over, and is told of once.
TEST(GameMusic, AThemeCutShortIsPlayedOnceAtEachScreenAndToldOfOnce) {
  MenuOnTheDevice game;
  std::filesystem::create_directories(game.theme.parent_path());
  std::filesystem::copy_file(musicFile(sounds::musicMenuLoop), game.theme);
  std::filesystem::resize_file(game.theme, 3'000);
  for (int screen = 0; screen < 2; ++screen) {
    game.audio.startMenuMusic();
    EXPECT_TRUE(eventually([&] { return !game.audio.isStreamPlaying(); })) << "it ends";
    SDL_Delay(20);
    game.audio.update();
  }
  EXPECT_THAT(game.warnings.str(),
              testing::MatchesRegex("audio/music/main_menu_edit4_40pc.mp3: ends at 0.[0-9]+ s "
                                    "of its 71.1[0-9] s, and is not played round again\n"));
}

// What the recording of the disk driver holds, as stereo frames.
std::vector<float> recorded(const std::filesystem::path& recording) {
  std::ifstream file(recording, std::ios::binary);
  std::vector<float> heard(std::filesystem::file_size(recording) / sizeof(float));
  file.read(reinterpret_cast<char*>(heard.data()),
            static_cast<std::streamsize>(heard.size() * sizeof(float)));
  return heard;
}

// An effect's first play reads nothing on the frame. Here its file is a pipe that nothing has been written to
// yet, which would hold up for good any frame that opened it; the effect starts once its bytes have come.
TEST(SdlAudio, AnEffectsFirstPlayWaitsForNoFile) {
  const TemporaryFolder folder;
  const auto recording = folder.path() / "heard.raw";
  const auto pipe = folder.path() / "press.wav";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto press = findDataFolder() / sounds::sfxMenuButtonPress.path;
  press += ".wav";
  std::ifstream pressFile(press, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(pressFile), {}};
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  std::size_t askedAt = 0, cameAt = 0;
  {
    SdlAudio audio;
    SDL_Delay(100);
    askedAt = std::filesystem::file_size(recording) / (2 * sizeof(float));
    ASSERT_TRUE(audio.loadEffect({"press", {pipe}}));
    EXPECT_TRUE(audio.playEffect("press", false)) << "it has its channel at once";
    SDL_Delay(200);
    cameAt = std::filesystem::file_size(recording) / (2 * sizeof(float));
    std::ofstream(pipe, std::ios::binary) << bytes;
    SDL_Delay(400);
  }
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

  const auto heard = recorded(recording);
  const auto first = std::ranges::find_if(heard, [](float sample) { return sample != 0; });
  ASSERT_NE(first, heard.end()) << "it was heard";
  const auto at = static_cast<std::size_t>(first - heard.begin()) / 2;
  EXPECT_GT(at, askedAt + SoundMixer::rate / 10) << "not while its file had still to come";
  EXPECT_LT(at, cameAt + SoundMixer::rate / 10) << "and as soon as it had come";
  EXPECT_LT(std::abs(*first), 1e-3F) << "with its fade";
}

TEST(SoundMixer, LoopsASoundOfNoFramesInSilence) {
  SoundMixer mixer;
  ASSERT_TRUE(mixer.playEffect(std::make_shared<DecodedSound>(), true));
  std::vector<float> heard(2 * 1024, 1);
  mixer.render(heard);
  EXPECT_THAT(heard, testing::Each(0.0F));
  EXPECT_TRUE(mixer.isSilent());
}

// Whatever plays when the game goes is heard dying away, to the end of what the device was given.
TEST(SdlAudio, FadesOutWhatPlaysBeforeItCloses) {
  const TemporaryFolder folder;
  const auto recording = folder.path() / "heard.raw";
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  {
    SdlAudio audio;
    ASSERT_TRUE(audio.playStream({"menu", {musicFile(sounds::musicMenuLoop)}}, true));
    SDL_Delay(400);
  }
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

  const auto heard = recorded(recording);
  ASSERT_GT(heard.size(), 2 * SoundMixer::rate / 4);
  const auto last = std::find_if(heard.rbegin(), heard.rend(), [](float sample) { return sample != 0; });
  ASSERT_NE(last, heard.rend());
  const auto end = heard.size() - static_cast<std::size_t>(last - heard.rbegin());
  float largestJump = 0;
  for (std::size_t at = end - 2 * millisecond * 2; at < end; ++at)
    largestJump = std::max(largestJump, std::abs(heard[at] - heard[at - 2]));
  EXPECT_LT(largestJump, 1e-3F) << "the music ends in a step";
  EXPECT_LT(std::abs(*last), 1e-3F);
}

} // namespace
} // namespace dravel
