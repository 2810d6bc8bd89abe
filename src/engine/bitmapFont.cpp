/*
 * Reads a font description line by line into pages, glyphs and kerning pairs, then sets text by
 * walking its letters and adding up their advances. A Record notes any value it failed to read, so
 * parse() can read a whole line first and check once. Only a description that passes parse() keeps
 * its glyphs, and layOut() relies on that.
 */
#include "engine/bitmapFont.h"

#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace dravel {
namespace {

// One line of a description: a tag, then key=value pairs whose values may be quoted.
class Record {
public:
  explicit Record(std::string_view line) : line_(line) {}

  std::string_view tag() const { return line_.substr(0, line_.find(' ')); }
  bool isSound() const { return sound_; }

  std::string_view text(std::string_view key) {
    // A key can also turn up inside another word, as "id" does in "width", so the search goes on
    // until a match has a space before it and an equals sign after it.
    auto at = line_.find(key);
    while (at != std::string_view::npos && !isKeyAt(at, key.size())) at = line_.find(key, at + 1);
    if (at == std::string_view::npos) {
      sound_ = false;
      return {};
    }
    const auto value = line_.substr(at + key.size() + 1);
    // In "a b.png" with its quotes, the closing one is at index 8, which leaves 7 characters.
    if (value.starts_with('"')) return value.substr(1, value.find('"', 1) - 1);
    // Stopping at a carriage return keeps it out of the last value of a line that ends in CR LF.
    return value.substr(0, value.find_first_of(" \r"));
  }

  // A missing or malformed number reads as 0 and marks the record for good; later good values do
  // not clear the mark.
  int whole(std::string_view key) {
    const auto value = parseNumber<int>(text(key));
    sound_ = sound_ && value.has_value();
    return value.value_or(0);
  }
  double length(std::string_view key) { return whole(key); }
  char32_t letter(std::string_view key) { return static_cast<char32_t>(whole(key)); }

private:
  bool isKeyAt(std::size_t at, std::size_t length) const {
    return at > 0 && line_[at - 1] == ' ' && line_.substr(at + length).starts_with('=');
  }

  std::string_view line_;
  bool sound_ = true;
};

} // namespace

BitmapFont::BitmapFont(std::string name, Resources& resources, Textures& textures)
    : name_(std::move(name)), resources_(resources) {
  const auto description = resources.read(name_);
  if (!description || parse(*description, textures)) return;
  resources.reportMissing(name_, "not a font description");
  // With no glyphs, layOut() returns an empty line at once, so pages and kerning left from a
  // failed parse are never used.
  glyphs_.clear();
}

bool BitmapFont::parse(std::string_view description, Textures& textures) {
  // Pages are named relative to the description. Without a slash, rfind gives npos, which plus 1
  // wraps to 0, and the folder is empty.
  const std::string folder = name_.substr(0, name_.rfind('/') + 1);
  for (const auto line : splitLines(description)) {
    Record record(line);
    if (record.tag() == "common") {
      lineHeight_ = record.length("lineHeight");
    } else if (record.tag() == "page") {
      pages_[record.whole("id")] = textures.load(folder + std::string(record.text("file")));
    } else if (record.tag() == "char") {
      const double advance = record.length("xadvance");
      // Takes the line height read so far, so the "common" line has to come before the letters.
      glyphs_[record.letter("id")] = {record.whole("page"),
                                      {.source = {record.length("x"), record.length("y")},
                                       .size = {record.length("width"), record.length("height")},
                                       .offset = {record.length("xoffset"), record.length("yoffset")},
                                       .canvas = {advance, lineHeight_}},
                                      advance};
    } else if (record.tag() == "kerning") {
      kerning_[{record.letter("first"), record.letter("second")}] = record.length("amount");
    }
    if (!record.isSound()) return false;
  }
  // Checked at the end, so pages may follow the letters that use them. It also ensures that
  // pages_.at() in layOut() finds its entry.
  return !glyphs_.empty() &&
         std::ranges::all_of(glyphs_, [&](const auto& entry) { return pages_.contains(entry.second.page); });
}

BitmapFont::Line BitmapFont::layOut(std::string_view text) const {
  Line line;
  if (glyphs_.empty()) return line;

  char32_t previous = 0;
  for (const char32_t letter : decodeUtf8(text)) {
    if (letter < U' ') continue; // such as the carriage return that some editors leave at a line's end
    const auto found = glyphs_.find(letter);
    if (found == glyphs_.end()) {
      resources_.reportMissing(fmt::format("{} U+{:04X}", name_, std::uint32_t{letter}), "no such letter");
      continue;
    }
    // Kerning moves the pen before the letter is placed: after an advance of 10, a pair of -2 puts
    // the next letter at 8, and its own advance of 9 makes the width 17. Skipped letters leave
    // `previous` alone, so the pair spans them.
    if (const auto pair = kerning_.find({previous, letter}); pair != kerning_.end())
      line.width += pair->second;
    const Glyph& glyph = found->second;
    // The page is a bare pointer, kept alive by the font's own share in the texture, so a laid-out
    // line should not outlive the font.
    line.glyphs.push_back({pages_.at(glyph.page).get(), glyph.frame, line.width});
    line.width += glyph.advance;
    previous = letter;
  }
  return line;
}

} // namespace dravel
