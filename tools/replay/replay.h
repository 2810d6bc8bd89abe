// The whole game with no window and no waiting, driven by the lines of a script. It has no way to change the
// game but touches. docs/content.md describes the commands.
#pragma once

#include "app.h"
#include "platform/deviceOptions.h"
#include "platform/localServices.h"
#include "replay/scriptedDevice.h"

#include <span>
#include <utility>
#include <variant>

namespace dravel {

struct ReplayOptions {
  DeviceOptions device;
  BuildFlags flags;
  std::optional<LevelChoice> level; // to start in, skipping the menus
};

// What a replay runs on, and where it writes.
struct ReplayHost {
  std::filesystem::path dataFolder;
  Renderer& renderer;
  SoundLength soundLength;
  std::ostream& output;
  std::ostream& warnings;
};

// A line that makes no sense, or an `until` that never came true.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using FieldValue = std::variant<long, double, std::string, std::vector<std::string>>;

class Replay {
public:
  Replay(const ReplayOptions& options, const ReplayHost& host);

  void runLine(std::string_view line);

  void wait(long frames);
  // In design units from the display's centre.
  void touch(Touch::Phase phase, Point at, int finger = 1);
  void stroke(std::span<const Point> path);

  // Nothing for a level's field while no level is on show.
  std::optional<FieldValue> field(std::string_view name);
  std::string state();
  // Returns once what the game has asked to be written to its storage is written, or has failed to be, and
  // the game has heard how it went, as it would in its next frame.
  void finishWrites();
  // The outward calls since they were last taken.
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }
  // Is also told of each outward call as it is made, while the frame it is made in is on.
  EventSink onEvent;

  App& app() { return app_; }
  Stage& stage() { return stage_; }
  const Resources& resources() const { return resources_; }
  const ScriptedAudio& audio() const { return audio_; }

private:
  using Words = std::span<const std::string_view>;

  void runCommand(std::string_view command, Words arguments);
  void until(Words arguments);
  void shot(const std::filesystem::path& file);
  EventSink eventSink();

  std::ostream& output_;
  std::vector<std::string> events_;
  Log log_;
  Resources resources_;
  Stage stage_;
  ScriptedAudio audio_;
  ScriptedBrowser browser_;
  StorageThread storage_;
  LocalServices online_;
  Device device_;
  App app_;
};

} // namespace dravel
