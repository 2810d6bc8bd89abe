// The parts of a device that a replay listens to instead of hearing or seeing them.
#pragma once

#include "engine/device.h"

#include <array>

namespace dravel {

using EventSink = std::function<void(const std::string&)>;
// How many seconds a sound file lasts, or nothing when it is not one.
using SoundLength = std::function<std::optional<double>(const std::filesystem::path&)>;

// Sounds take as long as they really would, but by the stage's clock.
class ScriptedAudio final : public AudioDevice {
public:
  ScriptedAudio(const Stage& stage, SoundLength lengthOf, EventSink report)
      : stage_(stage), lengthOf_(std::move(lengthOf)), report_(std::move(report)) {}

  std::string playingMusic() const { return isStreamPlaying() ? music_ : ""; }
  int playingEffects() const;

  bool playStream(const SoundFile& file, bool loop) override;
  void stopStream() override;
  bool isStreamPlaying() const override { return stage_.clock() < musicEnds_; }
  bool loadEffect(const SoundFile& file) override;
  void unloadEffect(const std::string& /*name*/) override {}
  std::optional<int> playEffect(const std::string& name, bool loop) override;
  void stopEffect(int id) override;

private:
  double endOf(const std::string& name, bool loop) const;

  const Stage& stage_;
  SoundLength lengthOf_;
  EventSink report_;
  std::map<std::string, std::optional<double>> lengths_;
  std::string music_;
  double musicEnds_ = 0;
  std::array<double, channelCount> effectEnds_{};
  std::array<std::string, channelCount> effectNames_;
};

// A sound file that says it is made of no channels, which is no sound at all. The music loader that measures
// sounds divides by their number.
bool hasNoChannels(const std::filesystem::path& sound);

class ScriptedBrowser final : public Browser {
public:
  explicit ScriptedBrowser(EventSink report) : report_(std::move(report)) {}

  void open(const std::string& address) override { report_("open " + address); }

private:
  EventSink report_;
};

// A fresh folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

} // namespace dravel
