// Pictures of whole texts, for the languages that the game does not set from its fonts.
#pragma once

#include "texts/textSources.h"

namespace dravel::cook {

struct PicturedLanguage {
  std::string name;
  Typeface typeface;
};

// The text, padded above so that it stands as near as it can to where a font's text would.
Image drawTextImage(const Text& text, const TextSlot& slot, const PicturedLanguage& language, int scale);

// Writes the menus' atlas and the in-game one.
void writeTextImages(const Translation& translation, const std::vector<TextSlot>& slots,
                     const PicturedLanguage& language, int scale, const std::filesystem::path& dataFolder);

} // namespace dravel::cook
