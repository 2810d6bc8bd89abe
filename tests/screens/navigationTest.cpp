// The ways between the screens, taken by touches alone.
#include "support/menuGame.h"

#include <fmt/core.h>

#include <random>

namespace dravel {
namespace {

using namespace places;
using testing::IsEmpty;

// Every level is a stroll but 2-2, which is lost.
TestSetup wholeGame() {
  return {.rooms = {stroll},
          .flags = flagsOn({"haveLives"}),
          .profile = Profile{.numberChaptersUnlocked = 3, .numberLevelsUnlocked = 15},
          .files = {{levelFileName({2, 2}), levelFileOf({pitfall})}}};
}

// Needs a game fresh from its start, since openSubmenu begins at the splash screen, and ends on
// the main menu.
void walkTheMenus(MenuGame& game) {
  game.openSubmenu();
  game.go(credits, State::credits);
  game.go(back, State::submenu);
  game.go(back, State::menu);
  game.press(menuShop);
  game.passGate();
  game.arriveAt(State::shop);
  game.go(back, State::menu);
  game.go(menuPlay, State::levelSelect);
  game.go(back, State::menu);
}

void play(MenuGame& game, Place button, int levelNumber, State outcome) {
  game.tap(button);
  // The number is read as soon as the level is up, because the hero walks on by himself and the
  // outcome screen follows.
  game.run("until screen 6 60");
  EXPECT_EQ(game.levelNumber(), levelNumber);
  game.arriveAt(outcome);
}

TEST(Navigation, EveryPathCanBeWalkedAndLeavesNothingBehind) {
  MenuGame game(wholeGame());
  walkTheMenus(game);
  // Counted after a first walk, so that whatever the menus load once and keep is already included.
  // The counts at the end are taken on the same screen and must be equal.
  const double nodes = game["nodes"];
  const double textures = game["textures"];

  game.go(menuPlay, State::levelSelect);
  play(game, level4, 4, State::levelcomplete);
  play(game, completeRetry, 4, State::levelcomplete);
  play(game, completeNext, 5, State::levelcomplete);
  game.go(completeNext, State::levelSelect); // which opens on the second chapter

  // On the second chapter level2 is 5 + 2 = 7, the one level with the pitfall, so it ends in a
  // game over.
  play(game, level2, 7, State::gameover);
  play(game, gameOverRetry, 7, State::gameover);
  game.go(gameOverLevels, State::levelSelect);

  play(game, level1, 1, State::levelcomplete);
  game.go(completeLevels, State::levelSelect);
  game.go(level1, State::game);
  game.quitLevel();

  // From page 1 the arrows lead to 2, 1, 2 and 3, and the last press must stay on 3. If the pages
  // wrapped round, level5 would be 5 instead of 15.
  for (const Place arrow : {nextChapter, previousChapter, nextChapter, nextChapter, nextChapter})
    game.press(arrow);
  play(game, level5, 15, State::levelcomplete);
  game.go(completeNext, State::menu);

  EXPECT_EQ(game["nodes"], nodes);
  EXPECT_EQ(game["textures"], textures);
}

TEST(Navigation, NothingIsMissingInAnyLanguageAtAnyScale) {
  for (const char* language : {"en", "fr", "es", "it", "tr", "ru", "ar"}) {
    for (const Size display : {Size{480, 320}, Size{1136, 640}, Size{2048, 1536}}) {
      SCOPED_TRACE(fmt::format("{} at {}", language, display.width));
      TestSetup setup = wholeGame();
      setup.language = language;
      setup.display = display;
      MenuGame game(setup);
      walkTheMenus(game);
      for (const State state : {State::levelcomplete, State::gameover}) {
        // Sets the outcome screens directly, as no level has to be played to see what they load.
        game.services().scenes.setCurrentState(state);
        game.wait(240);
        game.stage().draw();
      }
      EXPECT_THAT(game.resources().missing(), IsEmpty());
    }
  }
}

TEST(Navigation, TheTitleCardComesAfterTheLogosAndWaitsForPlay) {
  MenuGame game;
  game.wait(90);
  // Pressed while the logos still show, so it must neither click nor start the music.
  game.press(titlePlay);
  EXPECT_THAT(game.takeEvents(), testing::Not(testing::Contains(testing::ContainsRegex("sound|music"))));

  game.wait(600);
  EXPECT_EQ(game.screen(), State::splashScreen);
  // Ten seconds' worth of frames or more change nothing: the one event is the start of the music.
  EXPECT_THAT(game.takeEvents(), testing::ElementsAre(testing::HasSubstr("main_menu")));

  game.go(titlePlay, State::menu);
  EXPECT_THAT(game.takeEvents(), testing::Not(testing::Contains(testing::StartsWith("music"))))
      << "it plays on";
}

TEST(Navigation, PressesDuringTheMenusExitAreIgnored) {
  MenuGame game;
  game.openMenu();
  game.press(menuShop);
  game.passGate();
  for (int frame = 0; frame < 60 && game.screen() == State::menu; ++frame) {
    EXPECT_EQ(game.buttonLevel(), ButtonLevels::nothing) << "in frame " << frame;
    // A tap takes no time, so both buttons are tried in each frame until the shop appears.
    for (const Place place : {menuPlay, menuPrivacy}) game.tap(place);
    game.wait(1);
  }
  EXPECT_EQ(game.screen(), State::shop);
  game.arriveAt(State::shop);
  game.go(back, State::menu);
}

// Closes whatever is open, and goes back to the main menu.
void findTheWayOut(MenuGame& game) {
  game.wait(90);
  if (game.screen() == State::game) game.quitLevel();
  for (int presses = 0; presses < 6; ++presses) {
    // The main menu alone is not enough: an overlay on it would have another button level.
    if (game.screen() == State::menu && game.buttonLevel() == ButtonLevels::screen) return;
    // A question is answered with no, so that the way out never confirms anything.
    game.tap(game.buttonLevel() == ButtonLevels::confirmation ? no : back);
    game.wait(60);
  }
  FAIL() << "no way out of " << game.state();
}

TEST(Navigation, NoFlurryOfFingersTrapsThePlayerOrOpensALockedLevel) {
  const std::pair<std::optional<Place>, std::vector<Place>> playgrounds[] = {
      {std::nullopt, {back, menuPrivacy, menuMoreGames, menuShop, menuSubmenu, menuPlay, music}},
      {menuSubmenu,
       {back, instructions, openSettings, rate, privacy, credits, nextPage, music, deleteProgress, no, yes}},
      {menuPlay, {nextChapter, nextChapter, previousChapter, level1, level2, level5, back}},
  };
  TestSetup setup;
  setup.rooms = {stroll};
  MenuGame game(setup);
  game.openMenu();
  // Has its default seed, so each run makes the same moves and a failing round can be repeated.
  std::minstd_rand random;

  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    // Rounds take turns: 0 stays on the main menu, 1 enters the sub-menu, 2 the level selection, 3
    // the main menu again.
    const auto& [entrance, targets] = playgrounds[round % std::size(playgrounds)];
    if (entrance) game.tap(*entrance);
    game.wait(75);

    std::array<bool, 3> isDown{};
    for (int move = 0; move < 60 && game.screen() != State::game; ++move) {
      const Place place = targets[random() % targets.size()];
      // Of the remainders 0 to 4, the first three give finger 0, then 3 gives 1 and 4 gives 2.
      const int finger = std::max(0, static_cast<int>(random() % 5) - 2); // mostly the first
      // A finger that is down slides to the new place before it lifts there, so drags from one
      // button to another occur too.
      if (isDown[finger]) game.touch(Touch::Phase::moved, place, finger + 1);
      game.touch(isDown[finger] ? Touch::Phase::ended : Touch::Phase::began, place, finger + 1);
      isDown[finger] = !isDown[finger];
      game.wait(static_cast<long>(random() % 4));
    }
    // Fingers still down are lifted, or they would rest on the display into the next round, which
    // starts with isDown all false.
    for (int finger = 0; finger < 3; ++finger)
      if (isDown[finger]) game.touch(Touch::Phase::ended, back, finger + 1);

    game.wait(45);
    if (game.screen() == State::game) {
      // The setup names no profile, so the player is new and no level but the first may start.
      EXPECT_EQ(game.levelNumber(), 1);
    }
    findTheWayOut(game);
  }
}

} // namespace
} // namespace dravel
