// The credits roll.
#include "support/menuGame.h"
#include "support/seeingRenderer.h"

#include <fmt/core.h>

namespace dravel {
namespace {

// A finger anywhere on the roll hurries it, and lifting any finger lets it go at its own pace again.
TEST(Credits, RollFourTimesAsFastUnderAFinger) {
  SeeingRenderer eyes;
  MenuGame game({.files = {{"credits.txt", "Q\n"}}, .renderer = &eyes});
  game.openSubmenu();
  game.go(places::credits, State::credits);

  const auto heightOfTheLine = [&] {
    for (const auto& picture : eyes.look(game))
      if (SeeingRenderer::shows(picture, *game.services().graphics.font3, "Q")) return picture.centre.y;
    throw std::runtime_error("the line is not on show");
  };
  // Each step is 0.3 s long: ten ticks of the roll.
  const struct {
    const char* touches;
    double rise; // in design units
  } steps[] = {
      {"", 5},
      {"down 0 0", 20},
      {"move 100 50", 20},
      {"down -100 0 2", 20},
      {"up -100 0 2", 5}, // the first finger still rests
      {"move 50 50", 20},
      {"up 50 50", 5},
  };
  for (const auto& [touches, rise] : steps) {
    const double before = heightOfTheLine();
    game.run(touches);
    game.wait(9);
    EXPECT_NEAR(heightOfTheLine() - before, rise, 1e-9) << "after " << touches;
  }
}

TEST(Credits, EachLanguageRollsItsOwnLines) {
  SeeingRenderer eyes;
  MenuGame french({.language = "fr", .files = {{"credits_fra.txt", "Q\n"}}, .renderer = &eyes});
  french.openSubmenu();
  french.go(places::credits, State::credits);
  EXPECT_TRUE(std::ranges::any_of(eyes.look(french), [&](const auto& picture) {
    return SeeingRenderer::shows(picture, *french.services().graphics.font3, "Q");
  }));
}

// Our fonts have neither Arabic nor Cyrillic, so those rolls are pictures, one for each line that is not
// empty, whose letters stand where a font's would: each hangs from 14 units above its line.
TEST(Credits, RussianAndArabicRollPicturesOfTheirLines) {
  const struct {
    const char *language, *file, *sheet;
  } cases[] = {{"ru", "credits_rus.txt", "text_russian_credits"},
               {"ar", "credits_ara.txt", "text_arabic_credits"}};
  for (const auto& [language, file, sheetName] : cases) {
    SCOPED_TRACE(language);
    SeeingRenderer eyes;
    MenuGame game({.language = language, .files = {{file, "A\n\nC\n"}}, .renderer = &eyes});
    game.openSubmenu();
    game.tap(places::credits);
    game.run("until screen 10");

    const Graphics& graphics = game.services().graphics;
    const SpriteSheet sheet = graphics.loadSheet(sheetName);
    std::map<int, double> tops; // of the canvas of each line's picture, by the line's number
    for (const auto& picture : eyes.look(game)) {
      if (!picture.file.starts_with(sheetName)) continue;
      for (int line = 1; line <= 3; ++line) {
        const auto image =
            createAnimation(sheet.atlas(), sheet.getFramesWithTextString(fmt::format("{}.png", line), true));
        if (!SeeingRenderer::shows(picture, image)) continue;
        tops[line] =
            picture.centre.y + picture.height / 2 + image->frames.front().offset.y / graphics.textureScalar;
        EXPECT_NEAR(picture.centre.x, graphics.centre().x, 1) << line;
      }
    }
    ASSERT_THAT(tops, testing::ElementsAre(testing::Key(1), testing::Key(3)));
    EXPECT_NEAR(tops[1], 42 + 14, 1.5) << "the first line starts 42 above the bottom edge";
    EXPECT_NEAR(tops[1] - tops[3], 40, 1e-9);
    EXPECT_THAT(game.resources().missing(), testing::IsEmpty());
  }
}

} // namespace
} // namespace dravel
