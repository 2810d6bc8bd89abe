// Which device the desktop pretends to be. The game and the replay tool take these from the command line.
#pragma once

#include "engine/device.h"

namespace CLI {
class App;
}

namespace dravel {

struct DeviceOptions {
  Size display{1136, 640};
  std::string language = "en";
  std::string platform = "iphone";
  std::filesystem::path storage;
  std::filesystem::path data; // searched before the game's own data
  bool verbose = false;

  DeviceInfo info() const;
  std::vector<std::filesystem::path> dataFolders(const std::filesystem::path& own) const;
};

// Adds the device's options to `commandLine` and parses it. Gives the exit status if the program is to stop
// now: it has printed its help or its version, or one line on what is wrong.
std::optional<int> parseCommandLine(CLI::App& commandLine, DeviceOptions& options, int argc, char** argv);

} // namespace dravel
