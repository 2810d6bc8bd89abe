/*
 * Reads a table of pieces, one to a line of seven words, and rejects a line whose habitat is
 * unknown or whose rectangle leaves the sheet.
 */
#include "levels/pieceTable.h"

#include <map>

namespace dravel::cook {

Area Piece::areaAt(Cell cell) const {
  // With a height of 3 the first cell lies 2 above the given one, which stays the bottom-left
  // cell.
  const Cell first = habitat == Habitat::ceiling ? cell : cell.moved(0, 1 - height);
  return {first, first.moved(width - 1, height - 1)};
}

std::vector<Piece> parsePieceTable(const std::filesystem::path& file, const std::string& text) {
  const std::map<std::string, Habitat> habitats = {
      {"floor", Habitat::floor},         {"ceiling", Habitat::ceiling}, {"leftWall", Habitat::leftWall},
      {"rightWall", Habitat::rightWall}, {"buried", Habitat::buried},   {"air", Habitat::air}};
  std::vector<Piece> pieces;
  for (const WordLine& line : wordLines(file, text)) {
    if (line.words.size() != 7 || !habitats.contains(line.words[1]))
      throw SourceError(line.place, "expected `NAME HABITAT X Y WIDTH HEIGHT CHANCE`");
    const int x = line.number(2), y = line.number(3), width = line.number(4), height = line.number(5);
    // The sheet is as high as it is wide. Subtracting x instead of adding it to the width cannot
    // overflow.
    if (x < 0 || y < 0 || width < 1 || height < 1 || width > sheetColumns - x || height > sheetColumns - y)
      throw SourceError(line.place, "the piece lies outside the sheet");
    // Cells are numbered row by row: x 3, y 2 gives 2 * 16 + 3 = 35.
    pieces.push_back(
        {line.words[0], habitats.at(line.words[1]), y * sheetColumns + x, width, height, line.number(6)});
  }
  return pieces;
}

} // namespace dravel::cook
