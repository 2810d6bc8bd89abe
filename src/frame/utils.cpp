/*
 * Cuts texts into views at a separator, and uses that to load a table of `key=text` lines. The
 * pieces point into the text they were cut from, which must outlive them.
 */
#include "frame/utils.h"

#include <algorithm>

namespace dravel {

std::size_t findPattern(std::string_view text, std::string_view pattern) {
  const auto fits = [](char have, char want) { return want == '.' || have == want; };
  const auto* match = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), fits);
  return match == text.end() ? std::string_view::npos : static_cast<std::size_t>(match - text.begin());
}

// The separator must not be empty, or the loop would never advance, and a dot in it matches any
// letter. With a comma, ",a,,b," gives "a", "" and "b".
std::vector<std::string_view> stringSplit(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (bool first = true; !text.empty(); first = false) {
    // Without a further separator the search gives npos, which is cut down to the rest of the
    // text.
    const auto length = std::min(findPattern(text, separator), text.size());
    if (length > 0 || !first) pieces.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length + separator.size(), text.size()));
  }
  return pieces;
}

std::vector<std::string_view> splitFields(std::string_view text, std::string_view separator) {
  auto pieces = stringSplit(text, separator);
  if (text.starts_with(separator)) pieces.insert(pieces.begin(), text.substr(0, 0));
  return pieces;
}

GameStrings::GameStrings(const std::string& file, Resources& resources, const Log& log)
    : file_(file), resources_(resources) {
  const auto content = resources.read(file);
  if (!content) {
    log.debugPrint("NO GAME STRINGS FILE");
    return;
  }
  for (const auto line : stringSplit(*content, "\n")) {
    if (line.starts_with('#')) continue;
    // "k=a=b" stores "a", and "k=" gives one piece and so no entry. A repeated key keeps its last
    // text.
    if (const auto pieces = stringSplit(line, "="); pieces.size() >= 2)
      gameStrings_[std::string(pieces[0])] = pieces[1];
  }
}

std::optional<std::string> GameStrings::getGameString(const std::string& key) const {
  if (const auto found = gameStrings_.find(key); found != gameStrings_.end()) return found->second;
  resources_.reportMissing(file_ + ' ' + key, "no text for this key");
  return std::nullopt;
}

} // namespace dravel
