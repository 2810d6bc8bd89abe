/*
 * Turns level files into rooms of codes and finds them by level number. The reader takes the text
 * as one run of words, so line breaks matter only for the line numbers in its faults. It stops at
 * the first fault by throwing, `parseLevel` hands that back as a value, and the constructor logs
 * it and leaves the level out. The map is filled only there, so a pointer from `find` lasts as
 * long as the `Levels` object.
 */
#include "world/levels.h"

#include "engine/files.h"
#include "engine/text.h"

#include <fmt/core.h>

namespace dravel {
namespace {

struct LayerFormat {
  std::string_view name;
  CodeLayer RoomData::*layer;
  int highestCode;
};

// The order here is the order of the sections in the file. `highestCode` must stay within 255,
// since `CodeLayer` keeps each code in a byte.
constexpr LayerFormat layerFormats[] = {
    {"backgrounds", &RoomData::backgrounds, 255}, {"information", &RoomData::information, finalGateNumber},
    {"dangers", &RoomData::dangers, 3},           {"objects", &RoomData::objects, 5},
    {"platforms", &RoomData::platforms, 63},
};

// Reads a level file word by word. It throws a `LevelFault` at the first thing that is wrong.
class LevelReader {
public:
  explicit LevelReader(std::string_view text) : lines_(splitLines(text)) {}

  std::vector<RoomData> readLevel() {
    expect("numberRooms");
    std::vector<RoomData> rooms(readNumber("the room count", 1, maxNumRooms));
    for (int number = 1; RoomData & room : rooms) {
      expect(fmt::format("room{}", number));
      for (const LayerFormat& format : layerFormats) readLayer(room, format, number);
      ++number;
    }
    if (const auto extra = nextWord(); !extra.empty())
      fail(fmt::format("found {} after the last room", quote(extra)));
    return rooms;
  }

private:
  void readLayer(RoomData& room, const LayerFormat& format, int roomNumber) {
    expect(format.name);
    // Kept so that a missing start gate is reported at the layer's heading and not at its last
    // code.
    const int firstLine = line_;
    const std::string what = fmt::format("a code of {}", format.name);
    CodeLayer& layer = room.*format.layer;
    for (const Cell cell : everyCell) {
      const int code = readNumber(what, 0, format.highestCode);
      // Tested before the code is set, so the count covers earlier cells only and the first boss
      // gets through.
      if (&layer == &room.dangers && code == bossCode && layer.count(bossCode) > 0)
        fail("a second boss in one room");
      layer.set(cell, code);
    }
    if (&layer == &room.information && roomNumber == 1 && layer.count(startGateNumber) == 0)
      throw LevelFault{firstLine, "the first room has no start gate"};
  }

  int readNumber(std::string_view what, int least, int most) {
    const auto word = nextWord();
    const auto number = parseNumber<int>(word);
    if (!number || *number < least || *number > most)
      fail(fmt::format("expected {} from {} to {}, found {}", what, least, most, quote(word)));
    // `fail` does not return, so a number is present here and the fallback is never used.
    return number.value_or(least);
  }

  void expect(std::string_view keyword) {
    if (const auto word = nextWord(); word != keyword)
      fail(fmt::format("expected {}, found {}", keyword, quote(word)));
  }

  // Empty at the end of the file.
  std::string_view nextWord() {
    // A loop, because a line may hold no words. `line_` moves on as a line is split, which makes
    // it that line's number counted from 1.
    while (word_ == words_.size()) {
      if (line_ == std::ssize(lines_)) return {};
      words_ = splitWords(lines_[line_++]);
      word_ = 0;
    }
    return words_[word_++];
  }

  static std::string quote(std::string_view word) {
    return word.empty() ? "the end of the file" : fmt::format("\"{}\"", word.substr(0, 20));
  }
  [[noreturn]] void fail(std::string reason) const {
    // `line_` is still 0 if there was no line to read.
    throw LevelFault{std::max(line_, 1), std::move(reason)};
  }

  std::vector<std::string_view> lines_;
  std::vector<std::string_view> words_;
  int line_ = 0;
  std::size_t word_ = 0;
};

// The two backdrops of a chapter take turns, but the last chapter saves its second for the finale.
Theme themeOf(const LevelChoice& level) {
  const bool second = level.currentChapter == constants::numberChapters
                          ? level.currentLevel == constants::numberLevels
                          : level.currentLevel % 2 == 0;
  // The art is numbered from 0: level 2 of chapter 1, if that is not the last chapter, gets
  // Background_00b, Background_tiles_00 and Tilesheet_00.
  const int digit = level.currentChapter - 1;
  return {fmt::format("Background_0{}{}", digit, second ? 'b' : 'a'),
          fmt::format("Background_tiles_0{}", digit), fmt::format("Tilesheet_0{}", digit)};
}

} // namespace

std::optional<GateDestination> LevelData::getExitGateDestination(int gate) const {
  // For the start gate this is 0, the code of an empty cell, which would match any room with a gap
  // in it; hence the test in the loop. Gate 12 gives 13, which the reader accepts in no file, so
  // it leads nowhere.
  const int partner = getExitPairIndex(gate);
  for (int number = 1; const RoomData& room : rooms) {
    if (gate != startGateNumber && room.information.count(partner) > 0)
      return GateDestination{number, partner};
    ++number;
  }
  return std::nullopt;
}

std::variant<std::vector<RoomData>, LevelFault> parseLevel(std::string_view text) {
  try {
    return LevelReader(text).readLevel();
  } catch (const LevelFault& fault) {
    return fault;
  }
}

std::string levelFileName(const LevelChoice& level) {
  return fmt::format("levels/level_{}_{}.txt", level.currentChapter, level.currentLevel);
}

Levels::Levels(Resources& resources, const Log& log) {
  for (int index = 0; index < constants::totalNumberLevels; ++index) {
    // If a chapter had 5 levels, index 7 would be chapter 2, level 3.
    const LevelChoice level{index / constants::numberLevels + 1, index % constants::numberLevels + 1};
    const auto path = resources.find(levelFileName(level));
    const auto text = path ? readFile(*path) : std::nullopt;
    if (!text) continue;

    auto parsed = parseLevel(*text);
    if (const auto* fault = std::get_if<LevelFault>(&parsed)) {
      log.warn(fmt::format("{}:{}: {}", path->string(), fault->line, fault->reason));
      resources.noteMissing(levelFileName(level));
    } else {
      byNumber_[level.levelNumber()] = {std::get<0>(std::move(parsed)), themeOf(level)};
    }
  }
}

const LevelData* Levels::find(const LevelChoice& level) const {
  const auto found = byNumber_.find(level.levelNumber());
  return found == byNumber_.end() ? nullptr : &found->second;
}

} // namespace dravel
