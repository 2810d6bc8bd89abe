#include "texts/textImages.h"

#include "common/atlas.h"

namespace dravel::cook {
namespace {

// The game hangs a text image's canvas from this far above the label's position, however tall it is.
constexpr int textImageRise = 14;

// Where a font's line of that style has its baseline, below the top of the picture's canvas.
int fontBaseline(const TextStyle& style) { return textImageRise - (style.lineHeight - style.baseline); }

struct TextImage {
  std::string name;
  Lettering::Ink ink;
  int baseline; // pixels below the top of the canvas
};

// Large letters reach higher than the canvas does. Their frames get a negative offset and stand out of it.
Atlas packTextImages(const std::vector<TextImage>& images, int scale) {
  std::vector<Frame> frames;
  frames.reserve(images.size());
  for (const TextImage& image : images) frames.push_back({image.name + ".png", image.ink.image, false});
  Atlas atlas = packAtlas(frames);

  // Even sides keep a centred picture on whole pixels, and so sharp.
  const auto even = [](int pixels) { return pixels + pixels % 2; };
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& [picture, left, top] = images[i].ink;
    const int y = images[i].baseline + top;
    atlas.sprites[i].canvas = {scale, y, even(picture.width() + 2 * scale),
                               even(std::max(y, 0) + picture.height())};
  }
  return atlas;
}

} // namespace

TextAtlases drawTextImages(const Translation& translation, const std::vector<TextSlot>& slots,
                           const PicturedLanguage& language, int scale) {
  std::vector<TextImage> menu, inGame;
  for (const TextSlot& slot : slots) {
    const Text& text = translation.text(slot);
    Lettering lettering(language.typeface, *slot.style, scale);
    text.requireLetters(lettering);
    text.requireFit(lettering.width(text.words) / scale, slot.roomFor(language.name));

    menu.push_back({slot.name, lettering.draw(text.words),
                    (fontBaseline(*slot.style) + slot.drop(language.name, scale)) * scale});
    if (slot.inGame) inGame.push_back(menu.back());
  }
  return {packTextImages(menu, scale), packTextImages(inGame, scale)};
}

Atlas drawCreditImages(const std::vector<Text>& lines, int room, const PicturedLanguage& language,
                       int scale) {
  Lettering lettering(language.typeface, bodyStyle, scale);
  std::vector<TextImage> images;
  for (const Text& line : lines) {
    if (line.words.empty()) continue;
    line.requireLetters(lettering);
    line.requireFit(lettering.width(line.words) / scale, room);
    images.push_back(
        {std::to_string(line.place.line), lettering.draw(line.words), fontBaseline(bodyStyle) * scale});
  }
  return packTextImages(images, scale);
}

} // namespace dravel::cook
