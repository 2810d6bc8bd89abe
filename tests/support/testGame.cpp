/*
 * Builds a whole game on a temporary folder and drives it by script. The rooms of a setup become
 * level text, which is written to the folder with the setup's other files and its profile before
 * the replay opens them. The bench owns the folder, the streams and the blind renderer, and the
 * replay is handed references to them. Pictures are reduced to their sizes, so loading can succeed
 * or fail without any pixels. Once the constructor is done, the services exist and commands can
 * run.
 */
#include "support/testGame.h"

#include "engine/files.h"
#include "engine/text.h"
#include "platform/desktop.h"
#include "replay/state.h"

#include <fmt/core.h>

namespace dravel {
namespace {

struct BlankImage final : Image {
  explicit BlankImage(Size extent) : extent(extent) {}
  Size size() const override { return extent; }
  Size extent;
};

using Legend = std::map<char, int>;

// Takes one layer off the drawing. A mark that this legend lacks, a row that is too short and a
// row left out all give 0, so one room can serve every layer. The line breaks fall right only if
// `everyCell` finishes a row before it starts the next.
std::string layerOf(const RoomMap& room, const Legend& legend) {
  std::string text;
  for (const auto [col, row] : everyCell) {
    const auto line = room.find(row);
    const char mark = line != room.end() && col <= std::ssize(line->second) ? line->second[col - 1] : ' ';
    text += std::to_string(legend.contains(mark) ? legend.at(mark) : 0) + (col == numCols ? '\n' : ' ');
  }
  return text;
}

ReplayOptions optionsFor(const TestSetup& setup, const TestBench& bench) {
  return {{setup.display, setup.language, setup.platform, bench.storage, bench.folder.path() / "data"},
          setup.flags,
          setup.level};
}

// Every jingle and effect lasts a second.
std::optional<double> oneSecond(const std::filesystem::path& /*file*/) { return 1; }

} // namespace

std::string levelFileOf(const std::vector<RoomMap>& rooms) {
  Legend gates{{'S', startGateNumber}, {'F', finalGateNumber}};
  // A digit stands for the gate of its own number: '7' becomes 7.
  for (char digit = '2'; digit <= '9'; ++digit) gates[digit] = digit - '0';
  const std::pair<const char*, Legend> layers[] = {
      {"backgrounds", {}},
      {"information", gates},
      {"dangers", {{'c', 1}, {'G', 2}}},
      {"objects", {{'o', 1}, {'k', 2}, {'s', 3}, {'v', 4}, {'g', 5}}},
      {"platforms", {{'-', 2}, {'#', 8}, {'C', 32}, {'W', 36}, {'X', 40}, {'|', 56}}},
  };
  std::string text = fmt::format("numberRooms {}\n", rooms.size());
  for (int number = 0; const RoomMap& room : rooms) {
    text += fmt::format("room{}\n", ++number);
    for (const auto& [name, legend] : layers) text += fmt::format("{}\n{}", name, layerOf(room, legend));
  }
  return text;
}

std::string pngHeader(double width, double height) {
  // The length is given because the literal holds null bytes, and the first of them would
  // otherwise end it. Each side follows as four bytes, highest first: 1136 is 0x470 and becomes 00
  // 00 04 70.
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const double side : {width, height})
    for (const int shift : {24, 16, 8, 0})
      header += static_cast<char>((static_cast<std::uint32_t>(side) >> shift) & 0xff);
  return header;
}

std::unique_ptr<Image> BlindRenderer::loadImage(const std::filesystem::path& file, Sampling /*sampling*/) {
  const std::string whole = readFile(file).value_or("");
  if (whole.starts_with('\x89')) {
    const auto size = pngSize(file);
    // The header alone would also match a file cut short after it, so the whole content is
    // compared.
    if (size && whole == encodePng(BlankImage(*size))) return std::make_unique<BlankImage>(*size);
    // A real one, from the data folder.
    return whole.ends_with("IEND\xae\x42\x60\x82") ? std::make_unique<BlankImage>(Size{1, 1}) : nullptr;
  }
  // A missing or unreadable file arrives here as empty text and gives null. The closing word
  // proves that the text is complete, as in "100 50 end".
  std::istringstream content(whole);
  Size size;
  std::string ending;
  if (!(content >> size.width >> size.height >> ending) || ending != "end") return nullptr;
  return std::make_unique<BlankImage>(size);
}

std::unique_ptr<Image> BlindRenderer::renderToImage(Size size, const std::function<void()>& paint) {
  ++imagesRendered;
  // Run for its side effects, as none of what it paints is kept.
  paint();
  return std::make_unique<BlankImage>(size);
}

std::string BlindRenderer::encodePng(const Image& image) {
  return pngHeader(image.size().width, image.size().height) + "end";
}

TestBench::TestBench(const TestSetup& setup)
    : storage(setup.storage.empty() ? folder.path() / "storage" : setup.storage) {
  const auto write = [](const std::filesystem::path& file, std::string_view content) {
    if (!replaceFile(file, content, Durability::cache))
      throw std::runtime_error("cannot write " + file.string());
  };
  if (!setup.rooms.empty()) {
    const std::string level = levelFileOf(setup.rooms);
    for (int chapter = 1; chapter <= constants::numberChapters; ++chapter)
      for (int number = 1; number <= constants::numberLevels; ++number)
        write(folder.path() / "data" / levelFileName({chapter, number}), level);
  }
  // Written after the rooms, so that a file given by name replaces the level they made there.
  for (const auto& [name, content] : setup.files) write(folder.path() / "data" / name, content);
  if (setup.profile) write(storage / "savegame16.txt", formatSaveGame(*setup.profile));
}

TestGame::TestGame(const TestSetup& setup)
    : TestBench(setup),
      Replay(optionsFor(setup, *this), {findDataFolder(), setup.renderer ? *setup.renderer : blindRenderer,
                                        oneSecond, output, warnings}) {
  while (!app().services()) wait(1);
}

TestGame TestGame::inRooms(std::vector<RoomMap> rooms, TestSetup setup) {
  setup.rooms = std::move(rooms);
  if (!setup.level) setup.level = {1, 1};
  return TestGame(setup);
}

void TestGame::run(std::string_view script) {
  for (const auto line : splitLines(script)) {
    // The comment is cut off before the split, so a semicolon inside it starts no command.
    for (const auto command : stringSplit(line.substr(0, line.find('#')), ";")) {
      try {
        runLine(command);
      } catch (const ScriptError& error) {
        // Adds the command and the state of the game, since one script may hold many commands.
        throw ScriptError(fmt::format("{}: {}\n{}", command, error.what(), state()));
      }
    }
  }
}

// Scripts measure from the centre: with the centre at (284, 160), a press at (454, 45) becomes
// "tap 170 -115".
void TestGame::press(Point units) {
  const Point at = units - services().graphics.centre();
  run(fmt::format("tap {} {}; wait 6", at.x, at.y));
}

double TestGame::operator[](std::string_view name) {
  const auto value = field(name);
  const auto number = value ? numberIn(*value) : std::nullopt;
  if (!number) throw ScriptError(fmt::format("no number called {} in {}", name, state()));
  return *number;
}

Profile TestGame::saved() {
  // Without this the file could still lack a save that was asked for but not yet written.
  finishWrites();
  return parseSaveGame(readFile(storage / "savegame16.txt").value_or(""));
}

} // namespace dravel
