#include "replay/scriptedDevice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace dravel {

int ScriptedAudio::playingEffects() const {
  return static_cast<int>(
      std::ranges::count_if(effectEnds_, [this](double end) { return stage_.clock() < end; }));
}

double ScriptedAudio::endOf(const std::string& name, bool loop) const {
  return loop ? std::numeric_limits<double>::infinity() : stage_.clock() + lengths_.at(name).value_or(0);
}

bool ScriptedAudio::playStream(const SoundFile& file, bool loop) {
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
  double& end = effectEnds_.at(id - 1);
  if (stage_.clock() < end) report_("stop " + effectNames_.at(id - 1));
  end = 0;
}

bool ScriptedAudio::loadEffect(const SoundFile& file) {
  const auto [length, isNew] = lengths_.try_emplace(file.name);
  if (isNew) length->second = lengthOf_(file.path);
  return length->second.has_value();
}

std::optional<int> ScriptedAudio::playEffect(const std::string& name, bool loop) {
  report_("sound " + name);
  auto* const channel =
      std::ranges::find_if(effectEnds_, [this](double end) { return end <= stage_.clock(); });
  if (channel == effectEnds_.end()) return std::nullopt;
  *channel = endOf(name, loop);
  effectNames_.at(channel - effectEnds_.begin()) = name;
  return static_cast<int>(channel - effectEnds_.begin()) + 1;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "dravel-XXXXXX";
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace dravel
