/*
 * Cuts text files into lines, words and finite numbers for the parsers above it. Each line keeps
 * the file and line number it came from, and the number functions take such a Place, so that a
 * malformed number raises a SourceError that points at its source.
 */
#include "pictures/sourceText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace dravel::cook {

std::vector<SourceLine> readSourceLines(const std::filesystem::path& file) {
  std::vector<SourceLine> lines;
  std::istringstream in(readFile(file));
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    // Inside a word, # belongs to a colour or names an element.
    text.resize(text.starts_with('#') ? 0 : std::min(text.find(" #"), text.size()));
    // Blank and comment lines are dropped but still counted, so a line after two comments is
    // number 3.
    if (!split(text).empty()) lines.push_back({{file, number}, text});
  }
  return lines;
}

Words split(std::string_view text, std::string_view separators) {
  Words words;
  for (auto start = text.find_first_not_of(separators); start != text.npos;) {
    const auto end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    // After the last word `end` is npos: substr has taken all that was left, and a search from
    // npos finds nothing, which ends the loop.
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::optional<std::string> cutAt(std::string& text, char separator) {
  const auto position = text.find(separator);
  if (position == text.npos) return std::nullopt;
  std::string rest = text.substr(position + 1);
  text.resize(position);
  return rest;
}

double toNumber(std::string_view word, const Place& place) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars stops at the first character it can't use, so "12px" reads as 12 and only the check
  // on `end` rejects it. It also accepts "inf" and "nan", hence isfinite.
  if (error != std::errc() || end != word.end() || !std::isfinite(number))
    throw SourceError(place, fmt::format("'{}' is not a number", word));
  return number;
}

std::vector<double> toNumbers(std::string_view text, const Place& place) {
  std::vector<double> numbers;
  for (const std::string& word : split(text, ", ")) numbers.push_back(toNumber(word, place));
  return numbers;
}

} // namespace dravel::cook
