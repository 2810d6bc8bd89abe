/*
 * Cuts text into lines or words and decodes UTF-8. The two splitters return views into the
 * caller's text, which must outlive them, while the decoder returns letters of its own. Empty text
 * gives an empty result from all three.
 */
#include "engine/text.h"

#include <algorithm>
#include <bit>

namespace dravel {

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a further newline, the rest is the last line. A closing newline adds no empty line:
    // "a\n" gives one line, "a\n\nb" gives three.
    const auto length = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return lines;
}

std::vector<std::string_view> splitWords(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(blanks); start != std::string_view::npos;) {
    const auto stop = text.find_first_of(blanks, start);
    words.push_back(text.substr(start, stop - start));
    start = text.find_first_not_of(blanks, stop);
  }
  return words;
}

std::u32string decodeUtf8(std::string_view text) {
  const auto leadingOnes = [&](std::size_t at) {
    return std::countl_one(static_cast<unsigned char>(text[at]));
  };
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) {
    const int length = leadingOnes(at);
    // Keeps the value bits of the leading byte. For C3 A9 the length is 2, 0xC3 & 0x1F is 3, and 3
    // << 6 | 0x29 gives 0xE9.
    char32_t letter = static_cast<unsigned char>(text[at++]) & (0x7FU >> length);
    int read = 1;
    // Stops before a byte that does not continue the letter, so the letter after a cut-off
    // sequence is still read.
    for (; read < length && at < text.size() && leadingOnes(at) == 1; ++read)
      letter = letter << 6 | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    letters.push_back(whole ? letter : U'\uFFFD');
  }
  return letters;
}

} // namespace dravel
