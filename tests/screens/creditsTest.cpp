// The credits roll.
#include "support/menuGame.h"
#include "support/seeingRenderer.h"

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

} // namespace
} // namespace dravel
