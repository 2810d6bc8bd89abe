// What the game needs of a sound system: one streamed track, and effects on sixteen channels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dravel {

struct SoundFile {
  std::string name; // within the data folders
  // Where it may be, the first that is there winning. Nobody has asked the disk yet.
  std::vector<std::filesystem::path> places;
};

class AudioDevice {
public:
  static constexpr int channelCount = 16;

  virtual ~AudioDevice() = default;

  // Replaces the track that plays. False when the file is not music, for a device that finds out at once.
  virtual bool playStream(const SoundFile& file, bool loop) = 0;
  virtual void stopStream() = 0;
  virtual bool isStreamPlaying() const = 0;

  // False when the file is not a sound, for a device that finds out at once. It stays loaded until it is
  // unloaded by name.
  virtual bool loadEffect(const SoundFile& file) = 0;
  virtual void unloadEffect(const std::string& name) = 0;
  // Gives an id from 1 to `channelCount`, or nothing when no channel is free.
  virtual std::optional<int> playEffect(const std::string& name, bool loop) = 0;
  virtual void stopEffect(int id) = 0;

  // What a device that opens its files away from the frames has found wrong with them since it was last
  // asked, each a line for the log.
  virtual std::vector<std::string> takeTroubles() { return {}; }
};

} // namespace dravel
