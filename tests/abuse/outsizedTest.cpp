// Pictures that claim to be larger than any device could hold, and drawing that reaches far beyond the
// display.
#include "platform/sdlRenderer.h"
#include "platform/window.h"
#include "support/testStage.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

constexpr Color red{255, 0, 0};

// A whole BMP of width × height pixels, all red, or only its headers when it has no pixels.
std::string bmp(std::int32_t width, std::int32_t height, bool withPixels) {
  const std::int32_t rowLength = (width * 3 + 3) / 4 * 4;
  const std::int32_t pixelLength = withPixels ? rowLength * height : 0;
  std::string file;
  const auto put = [&file](std::int64_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file += static_cast<char>((value >> (8 * byte)) & 0xff);
  };
  file += "BM";
  put(54 + pixelLength, 4);
  put(0, 4);
  put(54, 4);
  for (const std::int64_t value : {40, width, height}) put(value, 4);
  put(1, 2);  // plane
  put(24, 2); // bits a pixel
  for (const std::int64_t value : {0, pixelLength, 2835, 2835, 0, 0}) put(value, 4);
  for (std::int32_t row = 0; withPixels && row < height; ++row) {
    for (std::int32_t column = 0; column < width; ++column) file += std::string("\0\0\xff", 3);
    file.resize(file.size() + static_cast<std::size_t>(rowLength - width * 3), '\0');
  }
  return file;
}

// The start of a baseline JPEG of that size, with nothing to decode after it.
std::string jpegHeader(int width, int height) {
  std::string file("\xff\xd8\xff\xc0\0\x11\x08", 7);
  for (const int side : {height, width})
    file += {static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
  file += std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
  return file;
}

class Outsized : public testing::Test {
protected:
  // A real PNG of that size, all red.
  std::string png(Size size) {
    const auto picture = renderer->renderToImage(size, [&] {
      renderer->draw(nullptr,
                     {.corners = {Point{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}},
                      .color = red});
    });
    return renderer->encodePng(*picture);
  }

  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::headless();
  TestStage bench{renderer.get()};
};

TEST_F(Outsized, OnlyAPngIsDecodedAndOnlyOnceItsHeaderShowsItSmallEnough) {
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"small.png", png({2, 2}), nullptr},
      {"bitmap.png", bmp(2, 2, true), "not a picture"},
      {"hugeBitmap.png", bmp(30000, 30000, false), "not a picture"},
      {"hugePhoto.png", jpegHeader(30000, 30000), "not a picture"},
      {"huge.png", pngHeader(30000, 30000), "too large a picture"},
  };
  for (const auto& [name, content, fault] : cases) {
    bench.write(name, content);
    EXPECT_EQ(bench.stage.textures().load(name)->image() == nullptr, fault != nullptr) << name;
    if (fault) {
      EXPECT_THAT(bench.warnings.str(), testing::HasSubstr(std::string(name) + ": " + fault));
    }
  }
  EXPECT_EQ(bench.resources.missing().size(), std::size(cases) - 1);
}

TEST_F(Outsized, AnIconIsMadeSmallEnoughForAnyWindowSystem) {
  const std::tuple<std::string, std::string, Size, std::string_view> cases[] = {
      {"large.png", png({2048, 2048}), {256, 256}, ""},
      {"wide.png", png({1000, 250}), {256, 64}, ""},
      {"small.png", png({48, 48}), {48, 48}, ""},
      {"bitmap.png", bmp(2, 2, true), {}, "not a picture"},
      {"hugePhoto.png", jpegHeader(30000, 30000), {}, "not a picture"},
      {"huge.png", pngHeader(30000, 30000), {}, "too large a picture"},
  };
  for (const auto& [name, content, size, fault] : cases) {
    bench.write(name, content);
    const Icon icon = loadIcon(bench.folder.path() / name);
    EXPECT_EQ(icon.fault, fault) << name;
    const Size made =
        icon.pixels ? Size{static_cast<double>(icon.pixels->w), static_cast<double>(icon.pixels->h)} : Size{};
    EXPECT_EQ(made, size) << name;
    if (!icon.pixels) continue;
    Color corner;
    SDL_GetRGB(*static_cast<const Uint32*>(icon.pixels->pixels), icon.pixels->format, &corner.red,
               &corner.green, &corner.blue);
    EXPECT_EQ(corner, red) << name;
  }
}

// SDL's software renderer crashed on this one: a piece of drawn line that runs off the right of a 2048 by
// 1536 display, to where a finger went far beyond it, over a frame that lies far down and right in its atlas.
TEST(OutsizedDrawing, APieceOfLineThatRunsFarOffTheDisplayIsDrawnUpToItsEdge) {
  // The renderer of a machine with no graphics card, and of the replay wherever there is no display.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const auto renderer = SdlRenderer::headless();
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  const TemporaryFolder folder;
  const SdlSurface art(SDL_CreateRGBSurfaceWithFormat(0, 1731, 2482, 32, SDL_PIXELFORMAT_RGBA32));
  const SDL_Rect frame{1702, 2224, 6, 12}; // with a clear edge above and below, so that it is drawn blended
  SDL_FillRect(art.get(), &frame, SDL_MapRGBA(art->format, 255, 0, 0, 255));
  const auto file = folder.path() / "art.png";
  ASSERT_EQ(IMG_SavePNG(art.get(), file.c_str()), 0);
  const auto atlas = renderer->loadImage(file, Sampling::smooth);
  const auto shot = renderer->renderToImage({2048, 1536}, [&] {
    renderer->draw(
        atlas.get(),
        {.corners = {Point{1023.26, 395.98}, {17409.26, 756.02}, {17408.74, 780.02}, {1022.74, 419.98}},
         .texels = {Point{1703, 2224}, {1707, 2224}, {1707, 2236}, {1703, 2236}}});
  });
  const std::string png = renderer->encodePng(*shot);
  const SdlSurface pixels(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
  ASSERT_TRUE(pixels);
  const auto isRed = [&](int x, int y) {
    const auto* pixel = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 3;
    return pixel[0] > 200 && pixel[1] < 50 && pixel[2] < 50;
  };
  // The middle of the line is 408 pixels down at its start and 22 more at the display's right edge.
  EXPECT_TRUE(isRed(1030, 408));
  EXPECT_TRUE(isRed(2047, 430));
  EXPECT_FALSE(isRed(2047, 400));
  EXPECT_FALSE(isRed(1000, 408));
}

} // namespace
} // namespace dravel
