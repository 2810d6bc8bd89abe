// Which of the game's seven languages the player gets, and whether its texts are set in a font or are
// pictures.
#pragma once

#include "frame/buildFlags.h"

#include <string>

namespace dravel {

enum class LanguageGroup { english, french, spanish, italian, turkish, cyrillic, arabic };

class Language {
public:
  Language(std::string_view deviceLanguage, const BuildFlags& flags);

  // Picks the title logo and the privacy page.
  LanguageGroup group() const { return group_; }
  bool isArabic() const { return arabic_; }
  bool isRussian() const { return russian_; }
  // Texts are shown as pre-rendered images.
  bool useCharacterSets() const { return characterSets_; }
  std::string stringsFile() const;

private:
  LanguageGroup group_;
  bool arabic_;
  bool russian_;
  bool characterSets_;
};

} // namespace dravel
