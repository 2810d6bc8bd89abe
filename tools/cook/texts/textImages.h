// Pictures of whole texts, for the languages that the game does not set from its fonts.
#pragma once

#include "common/atlas.h"
#include "texts/textSources.h"

namespace dravel::cook {

struct PicturedLanguage {
  std::string name, code;
  Typeface typeface;
};

struct TextAtlases {
  Atlas menu, inGame;
};

// Each picture is placed in its frame so that it stands where a font's text would.
TextAtlases drawTextImages(const Translation& translation, const std::vector<TextSlot>& slots,
                           const PicturedLanguage& language, int scale);
// The lines of the credits roll in the body's size, each named by its number. The roll shows no empty ones.
Atlas drawCreditImages(const std::vector<Text>& lines, int room, const PicturedLanguage& language, int scale);

} // namespace dravel::cook
