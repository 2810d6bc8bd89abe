// A player who mashes the display with three fingers must not crash the game, leak from it or get stuck in
// it.
#include "support/menuGame.h"

namespace dravel {
namespace {

using namespace places;

constexpr Place partner{1, 1, {-96, -29}};
constexpr Place tutorialPlay{0.5, 0.2};

// Touches at random would seldom hit a button, so most of them aim at one.
constexpr Place targets[] = {back,           back,         titlePlay,     menuPrivacy,     menuMoreGames,
                             menuShop,       menuSubmenu,  menuPlay,      menuPlay,        instructions,
                             openSettings,   moreGames,    rate,          achievements,    scores,
                             privacy,        credits,      nextPage,      music,           effects,
                             deleteProgress, no,           yes,           previousChapter, nextChapter,
                             level1,         level2,       level4,        level5,          places::pause,
                             partner,        tutorialPlay, completeRetry, completeLevels,  completeNext,
                             gameOverLevels, gameOverRetry};

// Plays in rounds: a burst of random deeds, then a walk back to the menu, where the counts of one
// round can be compared with the next. Each instance has its own game and generator, so the seed
// fixes its choices.
class Monkey {
public:
  // The seed also picks the setting: seed 4 gets the 1136 by 640 display, as 4 % 3 is 1, and "ru",
  // as it is even.
  Monkey(unsigned seed, const BuildFlags& flags)
      : random_(seed),
        game_({.display = std::array{Size{480, 320}, Size{1136, 640}, Size{2048, 1536}}[seed % 3],
               .flags = flags,
               .language = seed % 2 == 0 ? "ru" : "en",
               .profile =
                   Profile{.numberTarrins = 9999, .numberChaptersUnlocked = 3, .numberLevelsUnlocked = 12}}) {
  }

  // The limit is looked at only between rounds, so the last round may run past it.
  void play(double frames) {
    std::optional<std::pair<double, double>> atTheMenu;
    while (game_["frame"] < frames) {
      mash();
      ASSERT_TRUE(findTheWayHome()) << game_.state();
      const std::pair alive(game_["nodes"], game_["textures"]);
      // The first round is compared with itself and sets the mark. From then on a single node or
      // texture more, or fewer, at the menu fails the run.
      ASSERT_EQ(alive, atTheMenu.value_or(alive));
      atTheMenu = alive;
      game_.takeEvents();
    }
    EXPECT_EQ(game_.warnings.str(), "");
  }

private:
  int below(int limit) { return static_cast<int>(random_() % limit); }
  // Runs from -0.1 to 1.099 on both axes, a little past either end of 0 to 1.
  Place anywhere() { return {below(1200) / 1000.0 - 0.1, below(1200) / 1000.0 - 0.1}; }
  Place target() { return below(5) == 0 ? anywhere() : targets[below(std::size(targets))]; }

  // Menus soon lead back to themselves, so half of the rounds begin inside a level.
  void mash() {
    if (below(2) == 0) {
      // Index counts open levels from 0 across chapters. With five levels a chapter, index 7
      // starts chapter 2, level 3. At least one level must be open, as below divides by its limit.
      const int index = below(static_cast<int>(game_["unlocked"]));
      game_.app().startLevel(index / constants::numberLevels + 1, index % constants::numberLevels + 1);
    }
    for (int deeds = 0; deeds < 300; ++deeds) {
      act();
      if (game_.app().level()) {
        // Tested after each deed, so the burst stops at the first one that leads into a locked
        // level.
        ASSERT_LE(game_.levelNumber(), game_["unlocked"]);
      }
    }
  }

  void act() {
    switch (below(8)) {
    // The phase ignores what the finger did before, so it may move or end without having begun, or
    // stay down until findTheWayHome lifts it.
    case 0: game_.touch(static_cast<Touch::Phase>(below(3)), target(), 1 + below(3)); break;
    case 1: game_.run(below(2) == 0 ? "suspend" : "resume"); break;
    case 2: game_.passGate(); break;
    case 3: game_.wait(below(80)); break;
    case 4: scribble(); break;
    // Five, six and seven land here, which makes tapping three deeds in eight.
    default:
      for (int taps = 1 + below(4); taps > 0; --taps) {
        game_.tap(target(), below(6) == 0 ? 2 : 1);
        game_.wait(below(3));
      }
    }
  }

  void scribble() {
    const Point from = game_.app().level() ? Point{game_["x"], game_["y"] - 5} : Point{};
    // From 80 left to 79 right and from 40 above to 39 below the base point.
    const auto offset = [this] { return Point{below(160) - 80.0, below(80) - 40.0}; };
    game_.stroke(std::array{from + offset(), from + offset(), from + offset()});
  }

  // Presses what a calm player would, screen by screen.
  bool findTheWayHome() {
    // The same three finger numbers that act uses, so none is still held when the buttons are
    // pressed.
    for (int finger = 1; finger <= 3; ++finger) game_.touch(Touch::Phase::ended, {0, 0}, finger);
    for (int tries = 0; tries < 30; ++tries) {
      game_.closePage();
      game_.wait(60);
      // The menu screen alone is not enough, as another layer of buttons may still lie open over
      // it.
      if (game_.screen() == State::menu && game_.buttonLevel() == ButtonLevels::screen) return true;
      for (const Place place : wayOutOf(game_.screen())) game_.press(place);
    }
    return false;
  }

  std::vector<Place> wayOutOf(State screen) {
    switch (screen) {
    case State::splashScreen: return {titlePlay};
    // Pressed in this order with no look at the screen in between, so pause has to come before
    // quit, and quit before yes.
    case State::game: return {tutorialPlay, back, back, places::pause, quit, yes};
    case State::levelcomplete: return {completeLevels};
    case State::gameover: return {gameOverLevels};
    default: return {game_.buttonLevel() == ButtonLevels::confirmation ? no : back};
    }
  }

  std::mt19937 random_;
  MenuGame game_;
};

void letLoose(unsigned firstSeed, unsigned monkeys, double framesEach) {
  for (unsigned seed = firstSeed; seed < firstSeed + monkeys; ++seed) {
    SCOPED_TRACE(seed);
    // The two lowest bits of the seed set the flags, so four seeds in a row cover the four pairs.
    // Odd seeds have lives and are also the ones that play in "en".
    Monkey(seed, {.haveLives = (seed & 1) != 0, .plumo = (seed & 2) != 0}).play(framesEach);
  }
}

TEST(Monkey, BreaksNothing) { letLoose(0, 4, 25'000); }

// Two million frames. Ask for it with --gtest_also_run_disabled_tests.
TEST(Monkey, DISABLED_BreaksNothingAllDay) { letLoose(4, 20, 100'000); }

} // namespace
} // namespace dravel
