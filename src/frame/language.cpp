/*
 * Sorts the device's language into a group, then lets the test flags override it, and derives from
 * both the strings file and whether texts are pictures.
 */
#include "frame/language.h"

#include <utility>

namespace dravel {
namespace {

LanguageGroup groupOf(std::string_view deviceLanguage) {
  using enum LanguageGroup;
  constexpr std::pair<std::string_view, LanguageGroup> groups[] = {
      {"FRENCH", french},    {"SPANISH", spanish},  {"ITALIAN", italian},
      {"TURKISH", turkish},  {"TURKMEN", turkish},  {"CROATIAN", turkish},
      {"RUSSIAN", cyrillic}, {"SERBIAN", cyrillic}, {"ARABIC", arabic},
  };
  for (const auto& [name, group] : groups)
    if (name == deviceLanguage) return group;
  return english;
}

} // namespace

// Each member is worked out from those declared before it, so their order in the class matters. On
// a French device a test of Arabic turns on pictures but leaves the group French; on an English
// one the group becomes Arabic as well.
Language::Language(std::string_view deviceLanguage, const BuildFlags& flags)
    : group_(groupOf(deviceLanguage)),
      arabic_(group_ == LanguageGroup::arabic || (flags.testCharacterSets && flags.testLanguage == "arabic")),
      russian_(group_ == LanguageGroup::cyrillic ||
               (flags.testCharacterSets && flags.testLanguage == "russian")),
      characterSets_(arabic_ || russian_ || flags.testCharacterSets) {
  // The test switch only stands in for a language that has no strings file of its own.
  if (group_ != LanguageGroup::english && group_ != LanguageGroup::arabic) return;
  if (arabic_) group_ = LanguageGroup::arabic;
  if (russian_) group_ = LanguageGroup::cyrillic;
}

// Cyrillic and Arabic fall through to the English file; their game labels draw pictures by key and
// do not look up strings.
std::string Language::stringsFile() const {
  switch (group_) {
  case LanguageGroup::french: return "localisation/game_fra.txt";
  case LanguageGroup::spanish: return "localisation/game_spa.txt";
  case LanguageGroup::italian: return "localisation/game_ita.txt";
  case LanguageGroup::turkish: return "localisation/game_tur.txt";
  default: return "localisation/game_eng.txt";
  }
}

} // namespace dravel
