#include "texts/textImages.h"

#include "common/atlas.h"

#include <algorithm>
#include <cmath>

namespace dravel::cook {
namespace {

// The game hangs a text image from this far above the label's position, however tall it is.
constexpr int textImageRise = 14;

// Empty design units on each side, which keep the picture off its neighbours in a line.
constexpr int sideBearing = 1;

// In design units below the image's top. Large letters would reach above that, and so stand lower.
int baselineDepth(const TextStyle& style, const Typeface& typeface) {
  const int likeTheFont = textImageRise - (style.lineHeight - style.baseline);
  return std::max(likeTheFont, int(std::ceil(style.em * typeface.size * typeface.ascent + style.outline)));
}

} // namespace

Image drawTextImage(const Text& text, const TextSlot& slot, const PicturedLanguage& language, int scale) {
  Lettering lettering(language.typeface, *slot.style, scale);
  text.requireLetters(lettering);
  text.requireFit(lettering.width(text.words) / scale, slot.room);

  const auto ink = lettering.draw(text.words);
  const int baseline =
      (baselineDepth(*slot.style, language.typeface) + slot.drop(language.name, scale)) * scale;
  const int top = std::max(0, baseline + ink.top);
  // Even sides keep a centred picture on whole pixels, and so sharp.
  const auto even = [](int pixels) { return pixels + pixels % 2; };
  Image image(even(ink.image.width() + 2 * sideBearing * scale), even(top + ink.image.height()));
  image.paste(ink.image, sideBearing * scale, top);
  return image;
}

void writeTextImages(const Translation& translation, const std::vector<TextSlot>& slots,
                     const PicturedLanguage& language, int scale, const std::filesystem::path& dataFolder) {
  std::vector<Frame> menu, inGame;
  for (const TextSlot& slot : slots) {
    menu.push_back({slot.name + ".png", drawTextImage(translation.text(slot), slot, language, scale)});
    if (slot.inGame) inGame.push_back(menu.back());
  }
  const auto folder = scaleFolder(dataFolder, scale);
  packAtlas(menu).write(folder, "text_" + language.name);
  packAtlas(inGame).write(folder, "text_" + language.name + "_quit");
}

} // namespace dravel::cook
