// Bakes bitmap fonts: one page of glyphs and its description in the BMFont text format.
#pragma once

#include "common/atlas.h"
#include "texts/textStyles.h"

#include <map>
#include <set>

namespace dravel::cook {

using LetterPair = std::pair<char32_t, char32_t>;

// The letters that every font holds, and the kerning between them in ems.
struct Alphabet {
  explicit Alphabet(std::set<char32_t> wanted);

  std::set<char32_t> letters;
  std::map<LetterPair, double> kerning;
};

class BakedFont {
public:
  BakedFont(const Alphabet& alphabet, const TextStyle& style, int scale);

  // In design units, as the game will measure it.
  double width(std::string_view text) const;

  void write(const std::filesystem::path& dataFolder) const;

private:
  struct Glyph {
    int left, top, advance;
  };

  TextStyle style_;
  int scale_;
  std::map<char32_t, Glyph> glyphs_;
  std::map<LetterPair, int> kerning_;
  Atlas page_; // its sprites are in the order of the glyphs
};

} // namespace dravel::cook
