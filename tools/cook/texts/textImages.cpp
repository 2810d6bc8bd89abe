#include "texts/textImages.h"

#include "common/atlas.h"

namespace dravel::cook {
namespace {

// The game hangs a text image's canvas from this far above the label's position, however tall it is.
constexpr int textImageRise = 14;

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

    const int fontBaseline = textImageRise - (slot.style->lineHeight - slot.style->baseline);
    menu.push_back(
        {slot.name, lettering.draw(text.words), (fontBaseline + slot.drop(language.name, scale)) * scale});
    if (slot.inGame) inGame.push_back(menu.back());
  }
  return {packTextImages(menu, scale), packTextImages(inGame, scale)};
}

} // namespace dravel::cook
