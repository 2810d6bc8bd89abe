#include "support/menuGame.h"

namespace dravel {
namespace {

using namespace places;

TestSetup withLevelsOpen(int count) {
  return {.rooms = {stroll},
          .profile = Profile{.numberChaptersUnlocked = (count + 4) / 5, .numberLevelsUnlocked = count}};
}

// The number of the level that the button starts, if it does.
std::optional<int> enter(MenuGame& game, Place level) {
  game.tap(level);
  game.wait(45);
  return game.screen() == State::game ? std::optional(game.levelNumber()) : std::nullopt;
}

TEST(LevelSelect, OnlyOpenLevelsCanBeEntered) {
  const struct {
    int open;
    int pagesTurned;
    Place button;
    std::optional<int> entered;
  } cases[] = {
      {1, 0, level1, 1}, {1, 0, level2, {}}, {5, 0, level5, 5},   {5, 1, level1, {}},
      {6, 1, level1, 6}, {6, 1, level2, {}}, {14, 2, level4, 14}, {14, 2, level5, {}},
  };
  for (const auto& [open, pagesTurned, button, entered] : cases) {
    MenuGame game(withLevelsOpen(open));
    game.openLevelSelect();
    for (int page = 0; page < pagesTurned; ++page) game.press(nextChapter);
    EXPECT_EQ(enter(game, button), entered) << open << " open, on page " << pagesTurned + 1;
  }
}

TEST(LevelSelect, TwoQuickPressesTurnOnePageAndALevelTouchedDuringTheSlideIsOnTheNewOne) {
  MenuGame game(withLevelsOpen(15));
  game.openLevelSelect();
  for (int press = 0; press < 2; ++press) {
    game.tap(nextChapter);
    game.wait(press == 0 ? 6 : 7);
  }
  EXPECT_EQ(enter(game, level2), 7);
}

TEST(LevelSelect, AnArrowReleasedJustBeforeALevelIsChosenChangesNothing) {
  MenuGame game(withLevelsOpen(1));
  game.openLevelSelect();
  game.tap(nextChapter);
  game.wait(3);
  EXPECT_EQ(enter(game, level1), 1);
}

TEST(LevelSelect, AnArrowReleasedWhileTheScreenLeavesWorksOnTheNextVisit) {
  MenuGame game(withLevelsOpen(15));
  game.openLevelSelect();
  game.tap(back);
  game.wait(30);
  ASSERT_EQ(game.screen(), State::levelSelect);
  game.go(nextChapter, State::menu);

  game.go(menuPlay, State::levelSelect);
  game.press(nextChapter);
  EXPECT_EQ(enter(game, level2), 7);
}

} // namespace
} // namespace dravel
