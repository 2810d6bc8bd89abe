/*
 * Plays the level selection screen by touch and checks what it shows and which levels it starts.
 * Each test builds a profile with some levels open, lets MenuGame walk from the splash screen to
 * the selection, and presses places on it. What is shown comes from a SeeingRenderer, whose list
 * of drawn pictures pageSeen turns into one short string per button. What can be entered comes
 * from enter, which gives the number of the level that started, or nothing if none did.
 */
#include "screens/menuCatalogue.h"
#include "support/menuGame.h"
#include "support/seeingRenderer.h"

namespace dravel {
namespace {

using namespace places;

// Five levels make a chapter, and one begun counts as open: 8 levels give (8 + 4) / 5 = 2
// chapters, 5 give 1.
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

constexpr Place level3{0.5, 0.5, {0, -87}};

// What a player reads at each of the five places of the page on show: the level's number or "L" for a lock,
// then its three star places, "*" for a star and "." for none.
std::vector<std::string> pageSeen(MenuGame& game, SeeingRenderer& eyes) {
  const Services& services = game.services();
  const MenuCatalogue menu(services);
  const auto [width, height] = sizeInUnits(services.graphics, menu.level_btn.normal);
  const std::vector<SeeingRenderer::Seen> seen = eyes.look(game);

  std::vector<std::string> places;
  for (const Place place : {level1, level2, level3, level4, level5}) {
    const Point middle = services.graphics.at(place.xShare, place.yShare) + place.offset;
    std::string button = "no button", mark = "?", stars = "...";
    for (const auto& picture : seen) {
      const Point from = picture.centre - middle;
      // A picture belongs to the button whose rectangle holds the picture's centre.
      if (std::abs(from.x) > width / 2 || std::abs(from.y) > height / 2) continue;
      if (SeeingRenderer::shows(picture, menu.level_btn.normal)) button = "";
      if (SeeingRenderer::shows(picture, menu.lock_icon)) mark = "L";
      for (const char digit : std::string_view("12345"))
        if (SeeingRenderer::shows(picture, *services.graphics.font1, std::string(1, digit))) mark = digit;
      // Stars stand a seventh of the button's width apart, the first a fifth left of its middle.
      // On a button 70 wide they lie at -14, -4 and 6, which give 0, 1 and 2. A star anywhere else
      // makes at() throw.
      if (SeeingRenderer::shows(picture, menu.level_star_small_icon))
        stars.at(std::lround((from.x + width / 5) / (width / 7))) = '*';
    }
    places.push_back(button + mark + stars);
  }
  return places;
}

TEST(LevelSelect, EachPageShowsItsLevelsLocksAndBestStars) {
  using Pages = std::array<std::vector<std::string>, 3>;
  const std::vector<std::string> allLocked(5, "L...");
  const struct {
    int open;
    Profile::PerLevel stars;
    Pages pages;
  } cases[] = {
      {1, {}, {{{"1...", "L...", "L...", "L...", "L..."}, allLocked, allLocked}}},
      {8,
       {3, 2, 1, 3, 3, 0, 2},
       {{{"1***", "2**.", "3*..", "4***", "5***"}, {"1...", "2**.", "3...", "L...", "L..."}, allLocked}}},
      {15,
       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2, 3, 2, 1},
       {{{"1***", "2***", "3***", "4***", "5***"},
         {"1***", "2***", "3***", "4***", "5***"},
         {"1*..", "2**.", "3***", "4**.", "5*.."}}}},
  };
  for (const auto& [open, stars, pages] : cases) {
    // Declared before the game, which keeps a pointer to it, and so destroyed after it.
    SeeingRenderer eyes;
    TestSetup setup = withLevelsOpen(open);
    setup.profile->levelStars = stars;
    setup.renderer = &eyes;
    MenuGame game(setup);
    game.openLevelSelect();
    for (int page = 0; page < 3; ++page) {
      if (page > 0) game.press(nextChapter);
      EXPECT_EQ(pageSeen(game, eyes), pages.at(page)) << open << " open, on page " << page + 1;
    }
  }
}

TEST(LevelSelect, OnlyOpenLevelsCanBeEntered) {
  // Buttons count on from page to page: after one turn level1 starts 5 + 1 = 6.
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
  // Level 7 is the second on page 2. Had both presses counted, it would be 12; had neither, 2.
  EXPECT_EQ(enter(game, level2), 7);
}

TEST(LevelSelect, AnArrowReleasedJustBeforeALevelIsChosenChangesNothing) {
  MenuGame game(withLevelsOpen(1));
  game.openLevelSelect();
  game.tap(nextChapter);
  game.wait(3);
  // Had the page turned, the locked level 6 would lie under the finger and nothing would start.
  EXPECT_EQ(enter(game, level1), 1);
}

TEST(LevelSelect, AnArrowReleasedWhileTheScreenLeavesWorksOnTheNextVisit) {
  MenuGame game(withLevelsOpen(15));
  game.openLevelSelect();
  game.tap(back);
  game.wait(30);
  // The arrow must be touched while the old screen is still up, or the test would prove nothing.
  ASSERT_EQ(game.screen(), State::levelSelect);
  game.go(nextChapter, State::menu);

  game.go(menuPlay, State::levelSelect);
  game.press(nextChapter);
  EXPECT_EQ(enter(game, level2), 7);
}

} // namespace
} // namespace dravel
