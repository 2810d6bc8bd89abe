// Draws through the real renderer and looks at where the pixels land.
#include "platform/sdlRenderer.h"
#include "support/testStage.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color white;

class PixelTest : public testing::Test {
protected:
  // The picture is 20 wide and 10 high: red and green above, blue and white below.
  PixelTest() {
    Node picture(bench.stage);
    for (const auto& [color, box] : {std::pair{red, Box{0, 95, 10, 5}},
                                     {green, {10, 95, 10, 5}},
                                     {blue, {0, 90, 10, 5}},
                                     {white, {10, 90, 10, 5}}})
      picture.adopt(std::make_unique<RectangleNode>(bench.stage, box, color));
    bench.write("picture.png", renderer->encodePng(*bench.stage.renderToImage(picture)));
  }

  // A sprite at the middle of the display, of a frame with those attributes.
  std::unique_ptr<Sprite> spriteOf(const std::string& attributes) {
    bench.write(
        "sheet.xml",
        R"(<TextureAtlas imagePath="picture.png" width="100" height="100"><sprite n="it" x="0" y="0" )" +
            attributes + "/></TextureAtlas>");
    const SpriteSheet sheet("sheet.xml", bench.resources, bench.stage.textures());
    auto sprite = std::make_unique<Sprite>(bench.stage, sheet.animation("it"));
    sprite->position = {50, 50};
    return sprite;
  }

  // The colours at those points of the display, as letters; "." is black.
  std::string colorsAt(std::initializer_list<Point> points) {
    const std::string png = renderer->encodePng(*bench.stage.renderToImage(bench.stage.root()));
    const SdlSurface shot(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    std::string letters;
    for (const auto [x, y] : points) {
      const auto* pixel =
          static_cast<const Uint8*>(shot->pixels) + std::lround((99 - y) * shot->pitch + x * 3);
      letters += ".RGYBMCW"[(pixel[0] > 200 ? 1 : 0) + (pixel[1] > 200 ? 2 : 0) + (pixel[2] > 200 ? 4 : 0)];
    }
    return letters;
  }

  // The corner pixels of a box, in reading order, and then the pixels just left of it and just above it.
  std::string cornersOf(const Box& box) {
    const double right = box.x + box.width - 1;
    const double top = box.y + box.height - 1;
    return colorsAt(
        {{box.x, top}, {right, top}, {box.x, box.y}, {right, box.y}, {box.x - 1, top}, {right, top + 1}});
  }

  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::headless();
  TestStage bench{renderer.get()};
};

TEST_F(PixelTest, AnchorsFlipRotationAndTint) {
  const auto sprite = spriteOf(R"(w="20" h="10")");
  EXPECT_EQ(cornersOf({50, 50, 20, 10}), "RGBW..");
  sprite->anchor = {1, 0.5};
  EXPECT_EQ(cornersOf({30, 45, 20, 10}), "RGBW..");
  sprite->xFlip = true;
  EXPECT_EQ(cornersOf({30, 45, 20, 10}), "GRWB..");

  sprite->xFlip = false;
  sprite->anchor = {0, 0};
  sprite->rotation = 90;
  EXPECT_EQ(cornersOf({50, 30, 10, 20}), "BRWG..");
  sprite->color = {255, 255, 0};
  EXPECT_EQ(cornersOf({50, 30, 10, 20}), ".RYG..");
}

TEST_F(PixelTest, TrimmedAndTurnedFrames) {
  auto sprite = spriteOf(R"(w="20" h="10" oX="3" oY="4" oW="40" oH="30")");
  EXPECT_EQ(sprite->size(), (Size{40, 30}));
  EXPECT_EQ(cornersOf({53, 66, 20, 10}), "RGBW..");
  sprite->xFlip = true;
  EXPECT_EQ(cornersOf({67, 66, 20, 10}), "GRWB..");

  sprite = spriteOf(R"(w="20" h="10" r="y")");
  EXPECT_EQ(cornersOf({50, 50, 10, 20}), "GWRB..");
}

TEST_F(PixelTest, DepthThenArrivalAndWhatChildrenInherit) {
  Stage& stage = bench.stage;
  const RectangleNode front(stage, {0, 0, 10, 10}, red, 1);
  const RectangleNode earlier(stage, {0, 0, 30, 10}, blue);
  Node parent(stage);
  parent.scale = {2, 2};
  parent.adopt(std::make_unique<RectangleNode>(stage, Box{0, 0, 10, 5}, green, 99));
  EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {25, 5}}), "RGB");
  parent.alpha = 0.1;
  EXPECT_EQ(colorsAt({{15, 5}}), "B");
  parent.alpha = 1;
  parent.isVisible = false;
  EXPECT_EQ(colorsAt({{15, 5}}), "B");
}

TEST_F(PixelTest, AHalfWrittenPictureDoesNotLoad) {
  const std::string whole = readFile(bench.folder.path() / "picture.png").value();
  bench.write("half.png", whole.substr(0, whole.size() / 2));
  EXPECT_EQ(renderer->loadImage(bench.folder.path() / "half.png", Sampling::smooth), nullptr);
}

// The top rows of a screenshot of a whole game, over a few columns, as bytes.
std::string topRowsOf(TestGame& game, int rows, int fromColumn, int columns) {
  const auto file = game.folder.path() / "shot.png";
  game.run("shot " + file.string());
  const SdlSurface shot(IMG_Load(file.c_str()));
  std::string bytes;
  for (int row = 0; row < rows; ++row)
    bytes.append(static_cast<const char*>(shot->pixels) + row * shot->pitch + fromColumn * 3,
                 static_cast<std::size_t>(columns) * 3);
  return bytes;
}

TEST(PartnerPicture, HangsBehindTheFrameOfTheRoom) {
  const auto renderer = SdlRenderer::headless();
  TestGame game = TestGame::inRooms({{{10, "  S               F"}, {11, " ############################"}}},
                                    {.renderer = renderer.get()});
  game.run("wait 80");
  // The rope hangs from above the display a little right of his feet, and the frame is 64 pixels deep there.
  const int rope = static_cast<int>(568 + 2 * game["x"]);
  const std::string before = topRowsOf(game, 60, rope - 10, 30);
  game.press({471.5, 291});
  game.run("wait 25"); // he is in the room, and his rope crosses the frame

  EXPECT_EQ(topRowsOf(game, 60, rope - 10, 30), before);
}

} // namespace
} // namespace dravel
