/*
 * Reads a level's text in two passes: wordLines splits it into words and notes each line's number,
 * then parseLevelMap walks those lines room by room. A room is its header, then exactly 20 rows of
 * marks, then any number of `wall` and `put` lines up to the next header. The first mistake is
 * thrown as a SourceError with its place, so a level that is returned has all its rows.
 */
#include "levels/levelMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace dravel::cook {
namespace {

// Holds the same characters as Mark, so a character found here casts to one of its names.
constexpr std::string_view legend = ".#%-X^!oKHVGc@SIE";

void readRow(RoomMap& room, int row, const WordLine& line) {
  const std::string& marks = line.words[0];
  // Noted before the marks are read, since room.error looks the line up here.
  room.lineOfRow[row - 1] = line.place.line;
  if (line.words.size() != 1 || marks.size() != roomColumns)
    throw SourceError(line.place, fmt::format("room {}, row {}: expected {} characters without spaces",
                                              room.number, row, roomColumns));
  for (int col = 1; col <= roomColumns; ++col) {
    const char mark = marks[col - 1];
    if (legend.find(mark) == legend.npos)
      throw room.error({col, row}, fmt::format("'{}' is not in the legend", mark));
    room.marks[{col, row}] = static_cast<Mark>(mark);
  }
}

void readOrder(RoomMap& room, const WordLine& line) {
  const auto& words = line.words;
  // Four words name one cell and seven a range, as in `put NAME 6 9 to 2 4`.
  const bool ranged = words.size() == 7 && words[4] == "to";
  if ((words[0] != "wall" && words[0] != "put") || (words.size() != 4 && !ranged))
    throw SourceError(line.place, fmt::format("room {}: expected `wall|put NAME COLUMN ROW [to COLUMN ROW]` "
                                              "or the next room",
                                              room.number));
  const Cell from{line.number(2), line.number(3)};
  const Cell to = ranged ? Cell{line.number(5), line.number(6)} : from;
  if (!from.inRoom() || !to.inRoom())
    throw SourceError(line.place, fmt::format("room {}: that cell is outside the room", room.number));
  // The corners may come in any order: 6 9 to 2 4 becomes 2 4 to 6 9.
  const Area area{{std::min(from.col, to.col), std::min(from.row, to.row)},
                  {std::max(from.col, to.col), std::max(from.row, to.row)}};
  (words[0] == "wall" ? room.walls : room.pieces).push_back({line.place, words[1], area});
}

} // namespace

bool isPlain(Mark mark) { return mark == Mark::ground || mark == Mark::built; }

bool isGate(Mark mark) { return mark == Mark::start || mark == Mark::entry || mark == Mark::exit; }

bool isItem(Mark mark) {
  return mark == Mark::pickup || mark == Mark::skyrend || mark == Mark::sparkhulk || mark == Mark::vaultrok ||
         mark == Mark::globber;
}

Mark RoomMap::at(Cell cell) const {
  // Clamping lets callers ask for neighbours without a check, where the grid itself would throw:
  // column 0 reads column 1.
  return marks[{std::clamp(cell.col, 1, roomColumns), std::clamp(cell.row, 1, roomRows)}];
}

// The cell must be in the room, for its row indexes lineOfRow unclamped.
SourceError RoomMap::error(Cell cell, std::string_view message) const {
  return {{place.file, lineOfRow[cell.row - 1]},
          fmt::format("room {}, column {}, row {}: {}", number, cell.col, cell.row, message)};
}

std::vector<RoomMap> parseLevelMap(const std::filesystem::path& file, const std::string& text) {
  const std::vector<WordLine> lines = wordLines(file, text);
  std::vector<RoomMap> rooms;
  for (auto line = lines.begin(); line != lines.end();) {
    RoomMap& room = rooms.emplace_back();
    room.place = line->place;
    room.number = static_cast<int>(rooms.size());
    // Headers must count up from 1 without gaps, since gate numbers and seeds are built from the
    // room number.
    if (line->words != std::vector<std::string>{"room", std::to_string(room.number)})
      throw SourceError(line->place, fmt::format("expected `room {}`", room.number));
    ++line;
    const auto inThisRoom = [&] { return line != lines.end() && line->words[0] != "room"; };
    for (int row = 1; row <= roomRows; ++row) {
      if (!inThisRoom())
        throw SourceError(room.place,
                          fmt::format("room {} has {} rows, not {}", room.number, row - 1, roomRows));
      readRow(room, row, *line++);
    }
    while (inThisRoom()) readOrder(room, *line++);
  }
  if (rooms.empty()) throw SourceError({file}, "there is no room");
  return rooms;
}

int WordLine::number(std::size_t index) const {
  const std::string& word = words.at(index);
  int value = 0;
  const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both tests are needed: a number too big for an int fails outright, while `12a` reads as 12 and
  // stops early.
  if (failure != std::errc() || end != word.data() + word.size())
    throw SourceError(place, fmt::format("`{}` is not a whole number", word));
  return value;
}

std::vector<WordLine> wordLines(const std::filesystem::path& file, const std::string& text) {
  std::vector<WordLine> lines;
  std::istringstream source(text);
  int number = 0;
  for (std::string line; std::getline(source, line);) {
    // Counts blank and comment lines too, so that places match the file.
    ++number;
    std::istringstream stream(line.substr(0, line.find("//")));
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // Leaving out empty lines lets the parser read words[0] unchecked.
    if (!words.empty()) lines.push_back({{file, number}, std::move(words)});
  }
  return lines;
}

} // namespace dravel::cook
