/*
 * Tests packAtlas through what it returns: rect says where a sprite's pixels lie in the atlas, and
 * canvas holds their offset within the full frame and that frame's size.
 */
#include "common/atlas.h"

#include <gtest/gtest.h>

namespace dravel::cook {
namespace {

Image blockOn(int width, int height, PixelRect block, Pixel colour) {
  Image dot(1, 1), image(width, height);
  dot.at(0, 0) = colour;
  for (int y = 0; y < block.height; ++y)
    for (int x = 0; x < block.width; ++x) image.paste(dot, block.x + x, block.y + y);
  return image;
}

TEST(Atlas, EveryFrameCanBeRebuiltFromItsSprite) {
  std::vector<Frame> frames{{"blank", Image(8, 8)}};
  // The blocks vary in place, size and colour but stay within the 40 by 30 canvas.
  for (int i = 0; i < 30; ++i)
    frames.push_back(
        {"block", blockOn(40, 30, {i % 7, i % 4, 1 + i, 26 - i % 20}, {std::uint8_t(i), 9, 9, 200})});

  const Atlas atlas = packAtlas(frames);

  ASSERT_EQ(atlas.sprites.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& [name, rect, canvas] = atlas.sprites[i];
    Image rebuilt(canvas.width, canvas.height), expected = frames[i].image;
    rebuilt.paste(atlas.image.cropped(rect), canvas.x, canvas.y);
    // Packed sprites carry colour in their clear pixels too, so the whole-pixel comparison needs
    // the same bleed here.
    expected.bleed();
    EXPECT_TRUE(rebuilt == expected) << "frame " << i;
    EXPECT_LE(rect.width, frames[i].image.visibleBounds().width + 2) << "frame " << i;
  }
}

TEST(Atlas, StoresAPictureOnceWhereverItLiesOnItsCanvas) {
  const Pixel red{255, 0, 0, 255};
  const Atlas atlas = packAtlas(
      {{"here", blockOn(20, 20, {2, 2, 4, 4}, red)}, {"there", blockOn(20, 20, {9, 5, 4, 4}, red)}});
  EXPECT_EQ(atlas.sprites[0].rect, atlas.sprites[1].rect);
  // The block at (9, 5) is stored with a margin of one clear pixel, hence (8, 4).
  EXPECT_EQ(atlas.sprites[1].canvas, (PixelRect{8, 4, 20, 20}));
}

TEST(Atlas, FilteringNearAFrameMeetsOnlyItsOwnColour) {
  const Pixel lime{168, 255, 46, 255};
  const Atlas atlas = packAtlas({{"line", blockOn(1, 6, {0, 2, 1, 2}, lime), false}});
  const PixelRect rect = atlas.sprites[0].rect;
  // Only rows 2 and 3 are lime, yet with false the clear rows stay in the sprite.
  EXPECT_EQ(rect.height, 6);
  EXPECT_EQ(atlas.image.at(rect.x - 1, rect.y + 2), lime);
  EXPECT_EQ(atlas.image.at(rect.x + 1, rect.y + 2), lime);
  EXPECT_EQ(atlas.image.at(rect.x, rect.y + 1), (Pixel{168, 255, 46, 0}));
}

TEST(Atlas, RefusesFramesTooLargeForATexture) {
  EXPECT_THROW(packAtlas({{"wide", Image(4096, 1), false}}), std::runtime_error);
}

} // namespace
} // namespace dravel::cook
