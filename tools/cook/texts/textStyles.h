// The game's four sizes of text and the typefaces they are set in. Lengths are design units.
#pragma once

#include <array>
#include <string_view>

namespace dravel::cook {

struct TextStyle {
  std::string_view name; // as places.txt calls it
  int nominalSize;       // as the font's file is named
  int lineHeight;
  int baseline; // below the top of the line
  double em;
  int weight;
  double outline;
  double tracking; // keeps a letter's outline off the face of its neighbour
};

inline constexpr std::array textStyles{
    TextStyle{"huge", 45, 45, 36, 42, 700, 2.5, 1.6},
    TextStyle{"title", 28, 28, 22, 26, 700, 1.8, 1.1},
    TextStyle{"body", 16, 16, 13, 16, 600, 1.0, 0.7},
    TextStyle{"small", 10, 12, 10, 13, 600, 0.9, 0.7},
};
inline constexpr const TextStyle& bodyStyle = textStyles[2];

struct Typeface {
  const char* family;
  double size; // of a style's em, so that all typefaces look equally large
  bool joined; // its letters run into each other, and must not be tracked apart
  // OpenType features for its Cyrillic letters alone.
  const char* cyrillicForms = "";
};

// Its own и and й are drawn like a Latin u, as in handwriting; a child reads the printed ones, which the
// face keeps in its first stylistic set.
inline constexpr Typeface latinAndCyrillic{"Yanone Kaffeesatz", 1, false, "ss01"};
inline constexpr Typeface arabic{"Lemonada", 0.72, true};

} // namespace dravel::cook
