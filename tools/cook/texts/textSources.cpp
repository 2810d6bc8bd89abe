/*
 * Parses the slot list, the translations and the credits rolls, and checks their texts. eachLine
 * feeds parseLines and parseCredits, and parseLines in turn feeds parseSlots and the Translation
 * constructor. The slots must be read first, since a translation is checked against their keys. A
 * Text carries its Place along, so that a later check, such as requireFit, can still point at the
 * source. The first fault found ends the work with a SourceError.
 */
#include "texts/textSources.h"

#include "common/atlas.h"
#include "frame/textImageLifts.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace dravel::cook {
namespace {

[[noreturn]] void reject(const Text& text, std::string_view fault) {
  throw SourceError(text.place, fmt::format("\"{}\" {}", text.key.empty() ? text.words : text.key, fault));
}

void applyOption(TextSlot& slot, const std::string& option, const Place& place) {
  static const std::regex drop(R"((russian|arabic)=(-?\d{1,2})(?:/(-?\d{1,2})/(-?\d{1,2}))?)");
  static const std::regex room(R"((russian|arabic)-room=(\d{1,3}))");
  if (option == "in-game") {
    slot.inGame = true;
  } else if (option.starts_with("of=")) {
    slot.key = option.substr(3);
  } else if (std::smatch match; std::regex_match(option, match, room)) {
    slot.pictureRooms[match[1]] = std::stoi(match[2]);
  } else if (std::regex_match(option, match, drop)) {
    // "russian=-4" gives every scale -4, while "russian=-4/-6/-8" gives the entries of
    // pictureScales -4, -6 and -8 in their order. The pattern holds three numbers, so a fourth
    // scale would find no group to read.
    for (std::size_t i = 0; i < pictureScales.size(); ++i)
      slot.drops[match[1]][pictureScales[i]] = std::stoi(match[match[3].matched ? 2 + i : 2]);
  } else {
    throw SourceError(place, fmt::format("unknown option \"{}\"", option));
  }
}

std::string withLineBreaks(std::string_view source) {
  std::string words;
  for (std::size_t at = 0; at < source.size(); ++at) {
    // At the last byte substr yields that byte alone, so a single backslash at the end of a text
    // stays as it is.
    const bool isBreak = source.substr(at, 2) == "\\n";
    words += isBreak ? '\n' : source[at];
    at += isBreak ? 1 : 0;
  }
  return words;
}

// Hands each line of a source to `take`, with its place, once it is known to be UTF-8.
template <class Take>
void eachLine(const std::filesystem::path& file, std::string_view source, Take take) {
  std::istringstream stream{std::string(source)};
  Place place{file};
  for (std::string line; std::getline(stream, line);) {
    // Counted before the check, so that a fault names its own line. The same Place serves the next
    // line too, so a taker must copy it.
    ++place.line;
    if (!g_utf8_validate(line.data(), gssize(line.size()), nullptr)) throw SourceError(place, "not UTF-8");
    take(line, place);
  }
}

} // namespace

// In unscaled pixels: drawTextImages adds the result to the font's baseline and then multiplies by
// the scale. A lift of 3 and a drop of 2 make 5.
int TextSlot::drop(const std::string& language, int scale) const {
  // Where a screen lifts a picture, it is drawn that much lower in its canvas, and its letters stay put.
  const int lift =
      language == "russian" || language == "arabic" ? textImageLift(name, language == "arabic", scale) : 0;
  return lift + (drops.contains(language) ? drops.at(language).at(scale) : 0);
}

int TextSlot::roomFor(const std::string& language) const {
  return pictureRooms.contains(language) ? pictureRooms.at(language) : room;
}

std::vector<Text> parseLines(const std::filesystem::path& file, std::string_view source) {
  std::vector<Text> lines;
  eachLine(file, source, [&](const std::string& line, const Place& place) {
    if (!line.empty() && line[0] != '#') lines.push_back({.words = line, .place = place});
  });
  return lines;
}

std::vector<Text> parseCredits(const std::filesystem::path& file, std::string_view source) {
  std::vector<Text> lines;
  eachLine(file, source, [&](const std::string& line, const Place& place) {
    // The game would keep a carriage return, and drop an empty first line and so number the others one lower.
    if (line.ends_with('\r')) throw SourceError(place, "ends in a carriage return");
    if (line.empty() && place.line == 1) throw SourceError(place, "is empty, and the first line");
    // One mark is cut, so ">Art" becomes "Art". Unlike in parseLines, a line that starts with # is
    // kept as a text.
    lines.push_back({.words = line.substr(line.starts_with('>') ? 1 : 0), .place = place});
  });
  return lines;
}

std::vector<TextSlot> parseSlots(const std::filesystem::path& file, std::string_view source) {
  // The key may hold spaces, as it grows until a word and a number follow it: "new game body 120
  // in-game" gives "new game", "body", "120" and the options. Spaces at the end of a line fit no
  // part, so that line is rejected.
  static const std::regex columns(R"((\S.*?) +(\w+) +(\d{1,3})((?: +\S+)*))");
  std::vector<TextSlot> slots;
  for (const Text& line : parseLines(file, source)) {
    std::smatch match;
    if (!std::regex_match(line.words, match, columns)) reject(line, "is not a key, a font and a width");
    const auto style = std::ranges::find(textStyles, match[2].str(), &TextStyle::name);
    if (style == textStyles.end()) reject(line, "names an unknown font");

    // The style points into textStyles itself and not at a copy, because cookFonts finds a font's
    // texts by comparing addresses. The slot goes in before its options are read, as they change
    // it in place.
    slots.push_back({.name = match[1], .key = match[1], .style = &*style, .room = std::stoi(match[3])});
    std::istringstream options(match[4]);
    for (std::string option; options >> option;) applyOption(slots.back(), option, line.place);
  }
  return slots;
}

void Text::requireLetters(const Lettering& lettering) const {
  // In every language the ellipsis is the one letter …, never dots in a row.
  if (words.find("..") != std::string::npos) reject(*this, "has dots in a row where the ellipsis … belongs");
  for (const char32_t letter : lettersOf(words))
    if (letter != U'\n' && !lettering.has(letter))
      reject(*this, fmt::format("needs the letter {} (U+{:04X}), which the font lacks", toUtf8(letter),
                                std::uint32_t{letter}));
}

void Text::requireOneLine() const {
  if (words.find('\n') != std::string::npos) reject(*this, "has a line break, which a font cannot show");
}

// Both lengths must be in the same units, so drawTextImages divides by the scale first. A width of
// 460.0 fits a room of 460, and 460.1 does not.
void Text::requireFit(double width, int room) const {
  if (width > room) reject(*this, fmt::format("is {:.1f} wide, but has room for {}", width, room));
}

void Text::requireFrenchTypography() const {
  const auto isAny = [](std::u32string_view marks, char32_t letter) {
    return marks.find(letter) != std::u32string_view::npos;
  };
  const std::u32string letters = lettersOf(words);
  const auto fault = [&](std::string_view what) {
    reject(*this, fmt::format("wants {}, as French writes it", what));
  };
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // Zero stands for no neighbour and equals no space, so a mark that opens a text is a fault
    // too. In "?!" the second mark is let off, since the space belongs before the first.
    const char32_t letter = letters[i], before = i > 0 ? letters[i - 1] : 0;
    const char32_t after = i + 1 < letters.size() ? letters[i + 1] : 0;
    // A narrow one where the marks are tall, and a whole one before a colon and inside the quotes.
    if (isAny(U"!?;", letter) && before != narrowNoBreakSpace && !isAny(U"!?", before))
      fault(fmt::format("a narrow no-break space before \"{}\"", toUtf8(letter)));
    if ((letter == U':' || letter == U'»') && before != noBreakSpace)
      fault(fmt::format("a no-break space before \"{}\"", toUtf8(letter)));
    if (letter == U'«' && after != noBreakSpace) fault("a no-break space after \"«\"");
    if (letter == U'\'') fault("the apostrophe ’");
  }
}

Translation::Translation(const std::filesystem::path& file, std::string_view source,
                         const std::vector<TextSlot>& slots) {
  for (const Text& line : parseLines(file, source)) {
    // Spaces around the sign are kept: "play = Go" has the key "play " with its space, which
    // matches no slot.
    const auto split = line.words.find('=');
    // The game would drop an empty text, and cut one short at a second sign.
    if (std::ranges::count(line.words, '=') != 1 || split + 1 == line.words.size())
      reject(line, "is not a key, one \"=\" and a text");
    const Text text{line.words.substr(0, split), withLineBreaks(line.words.substr(split + 1)), line.place};
    if (std::ranges::count(slots, text.key, &TextSlot::key) == 0) reject(text, "is shown nowhere");
    if (!texts_.emplace(text.key, text).second) reject(text, "is given twice");
  }
  // Together with the check for unknown keys above, this makes the keys of texts_ the same as
  // those of the slots, so text() can use at() for any slot of that list.
  for (const TextSlot& slot : slots)
    if (!texts_.contains(slot.key)) reject({.key = slot.key, .place = {file}}, "is missing");
}

std::string Translation::stringsFile() const {
  std::string file;
  for (const auto& [key, text] : texts_) file += fmt::format("{}={}\n", key, text.words);
  return file;
}

} // namespace dravel::cook
