// A fresh game in one line, on the real cooked data, with small rooms of a test's own making.
#pragma once

#include "replay/replay.h"

#include <sstream>

namespace dravel {

// Some rows of a room, by row number, each from column 1. Rows 2 to 17 and columns 2 to 29 are in view.
//
//   #  block with a top      X  block without one     -  thin platform
//   W  wall to kick          C  ceiling to butt       |  electric tile
//   S  start gate            F  final gate            2 to 9  those gates
//   o  pickup                c  crawlet               G  Gravok
//   k  Skyrend               s  Sparkhulk             v  Vaultrok           g  Globber
using RoomMap = std::map<int, std::string>;

std::string levelFileOf(const std::vector<RoomMap>& rooms);

// In the units of scripts: the middle of a column, and the top edge of a row.
constexpr double xOf(double column) { return (column - 15.5) * 16; }
constexpr double topOf(double row) { return (10 - row) * 16 + 8; }

struct TestSetup {
  std::vector<RoomMap> rooms;       // if any, they replace all fifteen levels
  std::optional<LevelChoice> level; // to start in; otherwise the game starts at its splash screen
  Size display{1136, 640};
  BuildFlags flags;
  std::string language = "en";
  std::string platform = "iphone";
  std::optional<Profile> profile;           // what the save file holds at the start
  std::map<std::string, std::string> files; // laid over the data folder
  std::filesystem::path storage;            // a fresh folder unless given
  Renderer* renderer = nullptr;             // one that draws nothing unless given
};

// The start of a PNG file that says it holds a picture of that size, as far as the size can be read.
std::string pngHeader(double width, double height);

// For the many tests that never look at a pixel. A picture file is whole if it is what `encodePng` wrote, a
// real PNG (taken for a single pixel), or a text that gives its width, its height and "end".
class BlindRenderer final : public Renderer {
public:
  std::unique_ptr<Image> loadImage(const std::filesystem::path& file, Sampling sampling) override;
  void draw(const Image* /*image*/, const Quad& /*quad*/) override {}
  std::unique_ptr<Image> renderToImage(Size size, const std::function<void()>& paint) override;
  std::string encodePng(const Image& image) override;

  int imagesRendered = 0;
};

// Comes before the replay among the bases of `TestGame`, so that it is made first and goes last.
struct TestBench {
  explicit TestBench(const TestSetup& setup);

  TemporaryFolder folder;
  std::filesystem::path storage;
  BlindRenderer blindRenderer;
  std::ostringstream output;
  std::ostringstream warnings;
};

class TestGame : public TestBench, public Replay {
public:
  explicit TestGame(const TestSetup& setup = {});
  // Starts in level 1-1, made of these rooms.
  static TestGame inRooms(std::vector<RoomMap> rooms, TestSetup setup = {});

  // Lines of a script, parted by new lines or semicolons. Throws a `ScriptError` at one that fails.
  void run(std::string_view script);
  // Taps at a position in design units from the display's bottom-left, and waits for a button's delay.
  void press(Point units);

  // A numeric field of the state.
  double operator[](std::string_view name);
  Services& services() { return *app().services(); }
  const Character& hero() { return app().level()->hero(); }
  // What the save file holds once the saves asked for so far are written.
  Profile saved();
};

} // namespace dravel
