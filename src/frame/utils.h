// Searching and cutting texts, and the game's texts in the player's language.
#pragma once

#include "engine/resources.h"

#include <map>

namespace dravel {

// Like `find`, but each dot of the pattern is a one-letter wildcard.
std::size_t findPattern(std::string_view text, std::string_view pattern);

// Empty pieces between two separators are kept; those before the first and after the last are not.
std::vector<std::string_view> stringSplit(std::string_view text, std::string_view separator);
// For records of fields, where a field's place says what it is: every piece keeps its place, an empty one
// before the first separator too. Only the end of the text after the last separator is no piece.
std::vector<std::string_view> splitFields(std::string_view text, std::string_view separator);

class GameStrings {
public:
  GameStrings(const std::string& file, Resources& resources, const Log& log);

  // A key without a text is reported, after the file that lacks it. Nothing falls back to another language.
  std::optional<std::string> getGameString(const std::string& key) const;

private:
  std::string file_;
  Resources& resources_;
  std::map<std::string, std::string> gameStrings_;
};

} // namespace dravel
