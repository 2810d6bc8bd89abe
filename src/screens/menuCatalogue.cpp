/*
 * Picks the shared sprite sheets, the logo's by language group, and measures pictures for layouts.
 */
#include "screens/menuCatalogue.h"

#include "frame/services.h"

namespace dravel {
namespace {

std::string_view titleLogoSheet(LanguageGroup language) {
  switch (language) {
  case LanguageGroup::french: return "Logo_f";
  case LanguageGroup::spanish: return "Logo_s";
  case LanguageGroup::italian: return "Logo_i";
  case LanguageGroup::turkish: return "Logo_t";
  case LanguageGroup::cyrillic: return "Logo_r";
  case LanguageGroup::arabic: return "Logo_a";
  case LanguageGroup::english: break;
  }
  return "Logo_e";
}

} // namespace

// Loads just the sheets; the pictures are cut by the initialisers in the class. The logo follows
// the language at this moment and stays the same for the catalogue's life.
MenuCatalogue::MenuCatalogue(const Services& services)
    : atlasImage00_(services.graphics.loadSheet("Menu_00")),
      atlasImage02_(services.graphics.loadSheet("Menu_02")),
      atlasImage03_(services.graphics.loadSheet("Menu_03")),
      atlasImage04_(services.graphics.loadSheet("Menu_04")),
      atlasImage05_(services.graphics.loadSheet("Menu_05")),
      logoAtlas_(services.graphics.loadSheet(titleLogoSheet(services.language.group()))) {}

// A missing or frameless picture gives a zero size. Otherwise the first frame's canvas counts: 300
// pixels at a textureScalar of 2 make 150 units.
Size sizeInUnits(const Graphics& graphics, const AnimationRef& image) {
  if (!image || image->frames.empty()) return {};
  const Size pixels = image->frames.front().canvas;
  return {pixels.width / graphics.textureScalar, pixels.height / graphics.textureScalar};
}

} // namespace dravel
