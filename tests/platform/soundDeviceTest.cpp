// The game's sound device on the game's own files: music read as it plays, files that hold no sound, and the
// last moment before the device closes.
#include "frame/sounds.h"
#include "platform/desktop.h"
#include "platform/sdlAudio.h"
#include "replay/scriptedDevice.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dravel {
namespace {

constexpr std::size_t millisecond = SoundMixer::rate / 1000;

std::filesystem::path musicFile(sounds::Music music) {
  return findDataFolder() / (std::string(music.path) + ".mp3");
}

std::vector<float> readAll(MusicStream& music, std::size_t frames) {
  std::vector<float> samples(2 * frames);
  samples.resize(music.read(samples));
  return samples;
}

TEST(StreamedMusic, ComesRoundToItsFirstSampleStraightAfterItsLast) {
  const auto audio = SdlAudio::unheard();
  std::vector<sounds::Music> loops{sounds::musicGame.begin(), sounds::musicGame.end()};
  loops.push_back(sounds::musicMenuLoop);
  for (const auto loop : loops) {
    SCOPED_TRACE(loop.path);
    const auto length = MusicStream::lengthOf(musicFile(loop));
    ASSERT_TRUE(length);
    const auto once = audio->openMusic(musicFile(loop), false);
    ASSERT_TRUE(once);
    const auto played = readAll(*once, *length + SoundMixer::rate);
    EXPECT_EQ(played.size(), 2 * *length) << "all of it, and not a sample of the encoder's silence";
    EXPECT_TRUE(once->isDrained());

    // Read in pieces of a device's buffer, as the mixer reads it, across the seam.
    const auto looped = audio->openMusic(musicFile(loop), true);
    std::vector<float> heard;
    for (std::vector<float> piece(2 * 1024); heard.size() < played.size() + 2 * SoundMixer::rate;)
      heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<long>(looped->read(piece)));
    ASSERT_EQ(heard.size() % 2048, 0) << "a loop never runs short";
    const std::span again = std::span(heard).subspan(played.size(), 2 * SoundMixer::rate);
    EXPECT_TRUE(std::ranges::equal(again, std::span(played).first(again.size())));
    EXPECT_TRUE(std::ranges::equal(std::span(heard).first(played.size()), played));
  }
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
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    const auto path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << content;
    for (const bool loop : {false, true}) {
      EXPECT_FALSE(audio->playStream({name, path}, loop));
      EXPECT_FALSE(audio->openMusic(path, loop));
    }
    EXPECT_FALSE(audio->loadEffect({name, path}));
    EXPECT_FALSE(audio->playEffect(name, true));
    EXPECT_FALSE(audio->lengthOf(path));
  }
  // And the real ones are.
  EXPECT_TRUE(audio->playStream({"death", musicFile(sounds::musicDeath)}, false));
  EXPECT_TRUE(audio->lengthOf(musicFile(sounds::musicDeath)));
  auto drawLoop = findDataFolder() / sounds::sfxGameDrawLoop.path;
  drawLoop += ".wav";
  EXPECT_TRUE(audio->loadEffect({"draw", drawLoop}));
  EXPECT_TRUE(audio->playEffect("draw", true));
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
    ASSERT_TRUE(audio.playStream({"menu", musicFile(sounds::musicMenuLoop)}, true));
    SDL_Delay(400);
  }
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

  std::ifstream file(recording, std::ios::binary);
  std::vector<float> heard(std::filesystem::file_size(recording) / sizeof(float));
  file.read(reinterpret_cast<char*>(heard.data()),
            static_cast<std::streamsize>(heard.size() * sizeof(float)));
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
