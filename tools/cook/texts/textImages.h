// Pictures of whole texts, for the languages that the game does not set from its fonts.
#pragma once

#include "common/atlas.h"
#include "texts/textSources.h"

namespace dravel::cook {

struct PicturedLanguage {
  std::string name;
  Typeface typeface;
};

struct TextAtlases {
  Atlas menu, inGame;
};

// Each picture is placed in its frame so that it stands where a font's text would.
TextAtlases drawTextImages(const Translation& translation, const std::vector<TextSlot>& slots,
                           const PicturedLanguage& language, int scale);

} // namespace dravel::cook
