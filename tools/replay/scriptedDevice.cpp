/*
 * Models sound as end times on the stage's clock: a sound plays while the clock is short of its
 * end, so nothing needs telling when it runs out. Loading measures a file and keeps the result,
 * which the play calls turn into an end time, while starts and early stops go to the report sink.
 * Separate helpers inspect a WAV header and keep a temporary folder.
 */
#include "replay/scriptedDevice.h"

#include "engine/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace dravel {

int ScriptedAudio::playingEffects() const {
  return static_cast<int>(
      std::ranges::count_if(effectEnds_, [this](double end) { return stage_.clock() < end; }));
}

// A sound that is not looped must have been through loadEffect, or at() throws. One without a
// length ends at once.
double ScriptedAudio::endOf(const std::string& name, bool loop) const {
  return loop ? std::numeric_limits<double>::infinity() : stage_.clock() + lengths_.at(name).value_or(0);
}

bool ScriptedAudio::playStream(const SoundFile& file, bool loop) {
  // Failing here leaves the music already playing as it was.
  if (!loadEffect(file)) return false;
  report_("music " + file.name);
  music_ = file.name;
  musicEnds_ = endOf(file.name, loop);
  return true;
}

// Only a sound that plays is told of as stopped.
void ScriptedAudio::stopStream() {
  if (isStreamPlaying()) report_("stop " + music_);
  musicEnds_ = 0;
}

void ScriptedAudio::stopEffect(int id) {
  // Ids count from 1, so id 1 is slot 0, and an id out of range throws.
  double& end = effectEnds_.at(id - 1);
  if (stage_.clock() < end) report_("stop " + effectNames_.at(id - 1));
  end = 0;
}

bool ScriptedAudio::loadEffect(const SoundFile& file) {
  const auto [length, isNew] = lengths_.try_emplace(file.name);
  // A failure is kept too, as an empty length, so that name is not looked for again.
  if (isNew) {
    const auto there = std::ranges::find_if(file.places, [](const auto& place) { return fileExists(place); });
    if (there != file.places.end()) length->second = lengthOf_(*there);
  }
  return length->second.has_value();
}

std::optional<int> ScriptedAudio::playEffect(const std::string& name, bool loop) {
  // Told even when every channel is busy and nothing is returned.
  report_("sound " + name);
  auto* const channel =
      std::ranges::find_if(effectEnds_, [this](double end) { return end <= stage_.clock(); });
  if (channel == effectEnds_.end()) return std::nullopt;
  *channel = endOf(name, loop);
  effectNames_.at(channel - effectEnds_.begin()) = name;
  return static_cast<int>(channel - effectEnds_.begin()) + 1;
}

bool hasNoChannels(const std::filesystem::path& sound) {
  // The chunks of a WAV file, each a name and a length, until the one that describes the samples.
  std::ifstream file(sound, std::ios::binary);
  const auto word = [&](int bytes) {
    std::uint32_t value = 0;
    for (int byte = 0; byte < bytes; ++byte)
      value |= static_cast<std::uint32_t>(file.get() & 0xff) << (8 * byte);
    return value;
  };
  std::string name(4, ' ');
  if (!file.read(name.data(), 4) || name != "RIFF") return false;
  word(4);
  if (!file.read(name.data(), 4) || name != "WAVE") return false;
  while (file.read(name.data(), 4)) {
    const std::uint32_t length = word(4);
    if (name == "fmt ") {
      word(2); // the encoding
      const std::uint32_t channels = word(2);
      return file && channels == 0;
    }
    // Chunks are padded to an even size: a length of 5 skips 6 bytes.
    file.seekg(length + (length & 1), std::ios::cur);
  }
  return false;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "dravel-XXXXXX";
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace dravel
