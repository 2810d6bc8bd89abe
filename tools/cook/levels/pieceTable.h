// The named pieces of a chapter's background sheet, read from the table beside the drawing.
#pragma once

#include "levels/levelMap.h"

namespace dravel::cook {

inline constexpr int sheetColumns = 16;

// What a piece needs around it to be scattered.
enum class Habitat { floor, ceiling, leftWall, rightWall, buried, air };

struct Piece {
  std::string name;
  Habitat habitat = Habitat::air;
  int firstTile = 0; // its top-left cell in the sheet
  int width = 1;
  int height = 1;
  int chance = 0; // per cent of the places that suit it; 0 leaves it to the designer

  // A piece is placed by its bottom-left cell, or by its top-left one if it hangs.
  Area areaAt(Cell cell) const;
};

std::vector<Piece> parsePieceTable(const std::filesystem::path& file, const std::string& text);

} // namespace dravel::cook
