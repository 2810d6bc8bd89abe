// A font whose letters are pictures, described in the BMFont text format.
#pragma once

#include "engine/atlas.h"

#include <map>
#include <string>

namespace dravel {

class BitmapFont {
public:
  struct PlacedGlyph {
    Texture* page;
    Frame frame; // its canvas is as high as the line
    double x;
  };
  struct Line {
    std::vector<PlacedGlyph> glyphs;
    double width = 0;
  };

  // A font that is missing or malformed is reported, and has no letters.
  BitmapFont(std::string name, Resources& resources, Textures& textures);

  double lineHeight() const { return lineHeight_; }
  // Sets a line of UTF-8 text. Letters that the font lacks are reported and skipped.
  Line layOut(std::string_view text) const;

private:
  struct Glyph {
    int page;
    Frame frame;
    double advance;
  };

  bool parse(std::string_view description, Textures& textures);

  std::string name_;
  Resources& resources_;
  double lineHeight_ = 0;
  std::map<int, std::shared_ptr<Texture>> pages_;
  std::map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, double> kerning_;
};

using FontRef = std::shared_ptr<const BitmapFont>;

} // namespace dravel
