/*
 * Measures the kerning of a set of letters once, in ems, and bakes those letters into a page of
 * glyphs for one style and scale. Advances and kerning are rounded to whole pixels while baking,
 * and both the measuring of texts and the written description use these rounded values, so the two
 * agree.
 */
#include "texts/fontBaker.h"

#include "common/files.h"
#include "texts/lettering.h"

#include <fmt/core.h>

#include <cmath>

namespace dravel::cook {
namespace {

// In ems. The typeface has thousands of slighter pairs, which nobody would see.
constexpr double leastKerning = 0.02;

bool isDigit(char32_t letter) { return letter >= U'0' && letter <= U'9'; }

} // namespace

Alphabet::Alphabet(std::set<char32_t> wanted) : letters(std::move(wanted)) {
  const TextStyle& style = textStyles.front();
  Lettering lettering(latinAndCyrillic, style, 1);
  std::map<char32_t, double> widths;
  for (const char32_t letter : letters) widths[letter] = lettering.width(toUtf8(letter));

  for (const auto& [first, firstWidth] : widths)
    for (const auto& [second, secondWidth] : widths) {
      // Kerning between digits would undo their common advance, and a counter would shift as it
      // runs.
      if (isDigit(first) && isDigit(second)) continue;
      // What the pair measures beyond its two letters apart: 58 against 30 + 30, at an em of 40,
      // gives -0.05. Tracking cancels out, as Lettering adds it once for each letter.
      const double ems =
          (lettering.width(toUtf8(first) + toUtf8(second)) - firstWidth - secondWidth) / style.em;
      if (std::abs(ems) >= leastKerning) kerning[{first, second}] = ems;
    }
}

BakedFont::BakedFont(const Alphabet& alphabet, const TextStyle& style, int scale)
    : style_(style), scale_(scale) {
  Lettering lettering(latinAndCyrillic, style, scale);
  std::vector<Frame> frames;
  for (const char32_t letter : alphabet.letters) {
    const std::string text = toUtf8(letter);
    const double width = lettering.width(text);
    // All digits are as wide as the nought, so that a running counter does not wobble.
    const int advance = int(std::lround(isDigit(letter) ? lettering.width("0") : width));
    // Centres a narrow digit in the common advance: one 12.4 wide in an advance of 16 moves 1.8 to
    // the right. Other letters move by a quarter of a pixel at most, half of what rounding
    // changed.
    const auto ink = lettering.draw(text, (advance - width) / 2);
    // The ink's top counts from the baseline and the glyph's from the top of the line: with a
    // baseline of 30 at scale 2, an ink top of -41 becomes 19.
    glyphs_[letter] = {ink.left, style.baseline * scale + ink.top, advance};
    // A letter without ink, such as a space, still gets a pixel, so that it has a sprite and the
    // sprites stay in step with the glyphs.
    frames.push_back({text, ink.image.width() > 0 ? ink.image : Image(1, 1), false});
  }
  page_ = packAtlas(frames);

  // Rounding towards nought never pushes an outline over the next letter.
  for (const auto& [pair, ems] : alphabet.kerning)
    if (const int pixels = int(ems * style.em * scale); pixels != 0) kerning_[pair] = pixels;
}

double BakedFont::width(std::string_view text) const {
  int pixels = 0;
  char32_t previous = 0;
  for (const char32_t letter : lettersOf(text)) {
    if (const auto pair = kerning_.find({previous, letter}); pair != kerning_.end()) pixels += pair->second;
    // Throws std::out_of_range for a letter that was not baked.
    pixels += glyphs_.at(letter).advance;
    previous = letter;
  }
  // Pixels are summed first and divided once, so the rounding of each advance at this scale shows
  // in the result.
  return double(pixels) / scale_;
}

void BakedFont::write(const std::filesystem::path& dataFolder) const {
  const std::string name = fmt::format("glyphar_{}px", style_.nominalSize * scale_);
  std::string text =
      fmt::format("info face=\"glyphar\" size={} unicode=1\n"
                  "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
                  "page id=0 file=\"{}.png\"\n"
                  "chars count={}\n",
                  style_.nominalSize * scale_, style_.lineHeight * scale_, style_.baseline * scale_,
                  page_.image.width(), page_.image.height(), name, glyphs_.size());
  // Letters were drawn in ascending order from a set, and the map runs in the same order, so one
  // step in each keeps glyph and sprite together.
  auto sprite = page_.sprites.begin();
  for (const auto& [letter, glyph] : glyphs_) {
    const PixelRect rect = sprite++->rect;
    text += fmt::format(
        "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
        std::uint32_t{letter}, rect.x, rect.y, rect.width, rect.height, glyph.left, glyph.top, glyph.advance);
  }
  text += fmt::format("kernings count={}\n", kerning_.size());
  for (const auto& [pair, amount] : kerning_)
    text += fmt::format("kerning first={} second={} amount={}\n", std::uint32_t{pair.first},
                        std::uint32_t{pair.second}, amount);

  const auto folder = scaleFolder(dataFolder, scale_) / "fonts";
  // The description names its page by file name alone, so both files go into the same folder.
  writeFile(folder / (name + ".fnt"), text);
  page_.image.writePng(folder / (name + ".png"));
}

} // namespace dravel::cook
