// Draws through the real renderer and looks at where the pixels land.
#include "platform/sdlRenderer.h"
#include "support/testStage.h"

#include <SDL_image.h>
#include <fmt/core.h>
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

TEST_F(PixelTest, APictureHalfOffTheDisplayShowsTheHalfOnIt) {
  const auto sprite = spriteOf(R"(w="20" h="10")");
  sprite->position = {-10, 80};
  EXPECT_EQ(cornersOf({0, 80, 10, 10}), "GGWW..");
  sprite->xFlip = true;
  EXPECT_EQ(cornersOf({0, 80, 10, 10}), "RRBB..");
  sprite->xFlip = false;
  sprite->position = {90, -5};
  EXPECT_EQ(cornersOf({90, 0, 10, 5}), "RRRR..");
}

TEST_F(PixelTest, WhatIsSeenThroughIsBlendedWhereverItLies) {
  // Opaque red on the left of the picture, nothing on the right.
  const SdlSurface half(SDL_CreateRGBSurfaceWithFormat(0, 8, 1, 32, SDL_PIXELFORMAT_RGBA32));
  for (int x = 0; x < 8; ++x)
    static_cast<Uint32*>(half->pixels)[x] = SDL_MapRGBA(half->format, 255, 0, 0, x < 4 ? 255 : 0);
  ASSERT_EQ(IMG_SavePNG(half.get(), (bench.folder.path() / "half.png").c_str()), 0);

  const RectangleNode back(bench.stage, {0, 0, 100, 100}, blue);
  Sprite sprite(bench.stage,
                createAnimation(Atlas::whole(bench.stage.textures().load("half.png"), {8, 1}), {1}));
  sprite.scale = {10, 10};
  sprite.position = {10, 50};
  for (int frame = 0; frame < 3 * FrameCache::stillFrames; ++frame)
    EXPECT_EQ(colorsAt({{12, 52}, {85, 52}}), "RB") << frame;
}

// Each change shows in the very next frame, and every frame looks just as it would drawn afresh.
TEST_F(PixelTest, WhatHeldStillIsDrawnFromAPictureUntilItChanges) {
  Stage& stage = bench.stage;
  const std::string original = readFile(bench.folder.path() / "picture.png").value();
  const auto halves = [&] {
    return createAnimation(Atlas::grid(stage.textures().load("picture.png"), 20, 10, 2), {1, 2});
  };
  const auto picture = [&](Node& tree) { return renderer->encodePng(*stage.renderToImage(tree)); };

  Node scene(stage);
  auto& back = scene.adopt(std::make_unique<RectangleNode>(stage, Box{0, 0, 100, 100}, blue));
  Node& group = scene.adopt(std::make_unique<Node>(stage));
  auto& left = group.adopt(std::make_unique<Sprite>(stage, halves()));
  auto& right = group.adopt(std::make_unique<Sprite>(stage, halves()));
  auto& front = scene.adopt(std::make_unique<RectangleNode>(stage, Box{60, 60, 20, 20}, green));
  left.position = {20, 20};
  right.position = {40, 40};
  right.scale = {2, 2};

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a position", [&] { left.position.x += 1; }},
      {"a frame", [&] { right.setFrame(2); }},
      {"a picture read anew",
       [&] {
         left.setAnimation(nullptr);
         right.setAnimation(nullptr);
         bench.write("picture.png", readFile(bench.folder.path() / "swapped.png").value());
         left.setAnimation(halves());
         right.setAnimation(halves());
       }},
      {"a parent's alpha", [&] { group.alpha = 0.5; }},
      {"a visibility", [&] { left.isVisible = false; }},
      {"a tint", [&] { front.color = white; }},
      {"a depth", [&] { back.zOrder = 1; }},
      {"a new child",
       [&] {
         group.adopt(std::make_unique<RectangleNode>(stage, Box{0, 0, 30, 30}, red));
       }},
      {"a child taken away", [&] { right.removeFromParent(); }},
  };
  {
    Node swapped(stage); // the picture with its halves changed round
    for (const auto& [color, box] : {std::pair{green, Box{0, 95, 10, 5}},
                                     {red, {10, 95, 10, 5}},
                                     {white, {0, 90, 10, 5}},
                                     {blue, {10, 90, 10, 5}}})
      swapped.adopt(std::make_unique<RectangleNode>(stage, box, color));
    bench.write("swapped.png", renderer->encodePng(*stage.renderToImage(swapped)));
  }
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const auto settle = [&] {
      for (int frame = 0; frame < 3 * FrameCache::longestWait; ++frame) picture(stage.root());
    };
    settle();
    ASSERT_GT(stage.frameCache().keptCount(), 0);
    const int pictures = stage.frameCache().pictureCount();
    change();
    EXPECT_TRUE(picture(stage.root()) == picture(scene));
    settle();
    EXPECT_GT(stage.frameCache().pictureCount(), pictures);
    EXPECT_TRUE(picture(stage.root()) == picture(scene));
  }
  bench.write("picture.png", original);
}

TEST_F(PixelTest, AHalfWrittenPictureDoesNotLoad) {
  const std::string whole = readFile(bench.folder.path() / "picture.png").value();
  bench.write("half.png", whole.substr(0, whole.size() / 2));
  EXPECT_EQ(renderer->loadImage(bench.folder.path() / "half.png", Sampling::smooth), nullptr);
}

// A picture as large as the display, and a bar of one colour, drawn turned and reaching far beyond it.
class FarCorners : public testing::TestWithParam<Size> {
protected:
  // The picture is red and green above, blue and white below.
  FarCorners() {
    const auto [width, height] = GetParam();
    Node picture(bench.stage);
    for (const auto& [color, box] : {std::pair{red, Box{0, height / 2, width / 2, height / 2}},
                                     {green, {width / 2, height / 2, width / 2, height / 2}},
                                     {blue, {0, 0, width / 2, height / 2}},
                                     {white, {width / 2, 0, width / 2, height / 2}}})
      picture.adopt(std::make_unique<RectangleNode>(bench.stage, box, color));
    bench.write("picture.png", renderer->encodePng(*bench.stage.renderToImage(picture)));
    RectangleNode bar(bench.stage, {0, 0, width, height}, green);
    bench.write("bar.png", renderer->encodePng(*bench.stage.renderToImage(bar)));
  }

  std::unique_ptr<Sprite> spriteOf(const std::string& file, Size size) {
    auto sprite = std::make_unique<Sprite>(
        bench.stage, createAnimation(Atlas::whole(bench.stage.textures().load(file), size), {1}));
    sprite->anchor = {0.5, 0.5};
    sprite->position = bench.stage.centre();
    return sprite;
  }

  // The colours at those shares of the display's width and height, from its top-left corner, as letters;
  // "." is black.
  std::string colorsAt(const std::vector<Point>& shares, const Image& image) {
    const std::string png = renderer->encodePng(image);
    const SdlSurface shot(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    std::string letters;
    for (const auto [x, y] : shares) {
      const auto* pixel = static_cast<const Uint8*>(shot->pixels) +
                          std::lround(y * (shot->h - 1)) * shot->pitch + std::lround(x * (shot->w - 1)) * 3;
      letters += ".RGYBMCW"[(pixel[0] > 200 ? 1 : 0) + (pixel[1] > 200 ? 2 : 0) + (pixel[2] > 200 ? 4 : 0)];
    }
    return letters;
  }
  std::string colorsAt(const std::vector<Point>& shares) {
    return colorsAt(shares, *bench.stage.renderToImage(bench.stage.root()));
  }

  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::headless();
  TestStage bench{renderer.get(), GetParam()};
};

// The level's banners and the menu's backdrop are drawn so, filling the display.
TEST_P(FarCorners, APictureTurnedRoundShowsEachTexelWhereItBelongs) {
  const auto picture = spriteOf("picture.png", GetParam());
  const std::vector<Point> quarters{{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}};
  EXPECT_EQ(colorsAt(quarters), "RGBW");
  for (const double turn : {180.0, 540.0, -180.0}) {
    picture->rotation = turn;
    EXPECT_EQ(colorsAt(quarters), "WBGR") << turn;
  }
  picture->rotation = 179.5;
  EXPECT_EQ(colorsAt(quarters), "WBGR");
  picture->rotation = 90;
  picture->scale = {2, 2};
  EXPECT_EQ(colorsAt({{0.45, 0.45}, {0.55, 0.45}, {0.45, 0.55}, {0.55, 0.55}}), "BRWG");
}

TEST_P(FarCorners, ABarThatReachesFarOffShowsWhatLiesOnTheDisplay) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A thin bar through the centre, from the bottom-left corner of the display towards the top-right.
  const auto [width, height] = GetParam();
  const auto bar = spriteOf("bar.png", GetParam());
  bar->rotation = -maths::radiansToDegrees(std::atan2(height, width)) + 1;
  const auto stretch = [&](double length) {
    bar->scale = {length * std::hypot(width, height) / width, 8 / height};
  };
  const std::vector<Point> onAndOff{{0.45, 0.55}, {0.55, 0.45}, {0.1, 0.1}, {0.9, 0.9}};
  for (const double length : {1.0, 1e3, 1e6, 1e10}) {
    stretch(length);
    EXPECT_EQ(colorsAt(onAndOff), "GG..") << length;
  }
  // Nothing so far off can be drawn truly, but nothing is drawn where the bar is not.
  for (const double length : {1e300, inf, nan}) {
    stretch(length);
    EXPECT_EQ(colorsAt(onAndOff).substr(2), "..") << length;
  }
  stretch(1e6);
  for (const Point far : {Point{1e10, -1e10}, {-inf, 0}, {nan, nan}}) {
    bar->position = far;
    EXPECT_EQ(colorsAt(onAndOff), "....") << far.x;
  }
}

// Cut to the display one side after another, this one once had a corner more than a triangle cut four times
// can have.
TEST_P(FarCorners, ATriangleCutToTheDisplayIsCutTrue) {
  const auto [width, height] = GetParam();
  const std::array<Point, 4> corners{Point{824.169495, -1121.63025},
                                     {2296.13794, 1913.53259},
                                     {-3.13876972e+10, -3.94095002e+10},
                                     {824.169495, -1121.63025}};
  Quad quad{.color = green};
  std::ranges::transform(corners, quad.corners.begin(), [&](Point corner) {
    return Point{corner.x * width / 2048, corner.y * height / 1536};
  });
  const auto image = renderer->renderToImage(GetParam(), [&] { renderer->draw(nullptr, quad); });
  // Across the middle row, it covers from 0.68 to 0.85 of the width.
  EXPECT_EQ(colorsAt({{0.72, 0.5}, {0.82, 0.5}, {0.6, 0.5}, {0.9, 0.5}}, *image), "GG..");
}

INSTANTIATE_TEST_SUITE_P(EverySize, FarCorners,
                         testing::Values(Size{480, 320}, Size{1136, 640}, Size{2048, 1536}),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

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
  // The rope hangs from above the display a little right of his feet, and the frame is 48 pixels deep there.
  const int rope = static_cast<int>(568 + 2 * game["x"]);
  const std::string before = topRowsOf(game, 60, rope - 10, 30);
  game.press({471.5, 291});
  game.run("wait 25"); // he is in the room, and his rope crosses the frame

  const std::string after = topRowsOf(game, 60, rope - 10, 30);
  const std::size_t frameBytes = 48 * 30 * 3;
  EXPECT_EQ(after.substr(0, frameBytes), before.substr(0, frameBytes));
  EXPECT_NE(after.substr(frameBytes), before.substr(frameBytes)) << "the rope is not where it is looked for";
}

} // namespace
} // namespace dravel
