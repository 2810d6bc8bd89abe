// The main menu, the sub-menu and their overlays.
#include "support/menuGame.h"
#include "support/seeingRenderer.h"

namespace dravel {
namespace {

using namespace places;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Finger 2 going from 100 to -29 travels 129 units and opens the gate; stopping at -28 makes
// exactly 128, which is not enough. Only the distance to the left counts, so the finger may leave
// the band on its way, as in the row that ends at a height of 150.
TEST(ParentalGate, OpensOnlyToASecondFingerThatSwipesFarEnoughLeftFromTheBand) {
  // The display is 320 units high, so the swipe must be longer than 128 and start within 48 of the middle.
  const struct {
    const char* gesture;
    bool opens;
    std::vector<std::string_view> flags = {};
  } cases[] = {
      {"down 100 0 2; move -29 0 2", true},
      {"down 100 0 2; move -28 0 2", false},
      {"down -100 0 2; move 100 0 2", false},
      {"down 100 50 2; move -100 0 2", false},
      {"down 100 0 1; move -200 0 1", false},
      {"down 100 0 1; move -200 0 1", true, {"canSwipeOnWindows"}},
      {"down 0 0 1; down 100 40 2; up 0 0 1; move -50 150 2; move -200 150 2", true},
      {"down 100 0 2; tap -233 122; wait 6; move -100 0 2", false}, // closed with its back button
  };
  for (const auto& [gesture, opens, flags] : cases) {
    MenuGame game({.flags = flagsOn(flags)});
    game.openMenu();
    // Drops what the way to the menu has logged, so that the count below covers the gesture alone.
    game.takeEvents();
    game.press(menuMoreGames);
    game.run(gesture);
    EXPECT_THAT(game.outwardCalls(), testing::Contains("moreGames").Times(opens ? 1 : 0)) << gesture;
  }
}

TEST(ParentalGate, TheRestingFingerPressesNothingWhenItIsLifted) {
  MenuGame game;
  game.openMenu();
  game.press(menuMoreGames);
  // Finger 1 comes down on the play button while the gate is open, and the swipe of passGate is
  // made by finger 2. When finger 1 lifts, the gate is gone and the button lies bare under it, yet
  // the touch must not count as a press.
  game.touch(Touch::Phase::began, menuPlay);
  game.passGate();
  game.touch(Touch::Phase::ended, menuPlay);
  game.wait(60);
  EXPECT_EQ(game.screen(), State::menu);
}

TEST(ParentalGate, AnOverlayOpenedRightAfterItStaysLive) {
  MenuGame game;
  game.openSubmenu();
  game.press(rate);
  game.passGate();
  // No wait stands between the swipe and this press, so the closing gate must neither swallow the
  // touch nor take the new overlay's button level away again.
  game.press(openSettings);
  EXPECT_EQ(game.buttonLevel(), ButtonLevels::overlay);
}

// Each row lists the calls in the order in which the buttons are pressed: privacy, more games,
// rate, achievements, scores. Buttons that an edition lacks are pressed as well and must add
// nothing. In the last row the two record buttons log their analytics, but no service is called.
TEST(Submenu, EachEditionOffersItsOwnWaysOut) {
  using Calls = std::vector<std::string>;
  const auto with = [](Calls calls, const Calls& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
  };
  const Calls policy{"open pages/privacy_en.html"};
  const Calls store{"analytics PRESSED_MORE_GAMES", "moreGames", "analytics PRESSED_RATE",
                    "open pages/rate.html"};
  const Calls records{"analytics PRESSED_ACH", "showAchievements", "analytics PRESSED_HIGHSCORE",
                      "showLeaderboard"};
  const struct {
    const char* platform;
    std::vector<std::string_view> flags;
    Calls calls;
  } cases[] = {
      {"iphone", {}, with(with(policy, store), records)},
      {"android", {}, with(policy, store)},
      {"iphone", {"plumo"}, with(policy, records)},
      {"android", {"plumo", "showiOSStuff"}, with(policy, {records[0], records[2]})},
  };
  for (const auto& [platform, flags, calls] : cases) {
    MenuGame game({.flags = flagsOn(flags), .platform = platform});
    game.openSubmenu();
    game.takeEvents();
    Calls made;
    for (const Place guarded : {privacy, moreGames, rate}) {
      game.press(guarded);
      // Reading the calls also takes them, so one made too early fails here and is not counted
      // again after the gate.
      EXPECT_THAT(game.outwardCalls(), IsEmpty()) << "before the gate is passed";
      game.passGate();
      game.closePage();
      made = with(made, game.outwardCalls());
    }
    for (const Place open : {achievements, scores}) {
      game.press(open);
      game.closePage();
    }
    EXPECT_THAT(with(made, game.outwardCalls()), ElementsAreArray(calls))
        << platform << testing::PrintToString(flags);
  }
}

TEST(ServicePages, SpeakThePlayersLanguage) {
  // Words that the strings lack are named, so a file of one word shows which the page asks for.
  MenuGame french({.language = "fr", .files = {{"localisation/game_fra.txt", "achievements=Succès\n"}}});
  french.openSubmenu();
  french.press(achievements);
  // Builds an entry as the list of missing resources words it: the file, a space, the key.
  const auto lacked = [](const char* key) { return "localisation/game_fra.txt " + std::string(key); };
  EXPECT_THAT(french.resources().missing(),
              testing::IsSupersetOf({lacked("ach_chap1"), lacked("ach_meters"), lacked("ach_not_yet")}));

  // The others are pictures, which are named when they are missing.
  for (const char* language : {"ru", "ar"}) {
    MenuGame game({.language = language});
    game.openSubmenu();
    for (const Place page : {achievements, scores}) {
      game.press(page);
      game.closePage();
    }
    // With both pages closed, the buttons beneath must work again.
    game.press(moreGames);
    game.passGate();
    EXPECT_THAT(game.outwardCalls(), testing::Contains("moreGames")) << language;
    EXPECT_THAT(game.resources().missing(), IsEmpty()) << language;
  }
}

// However many rows the panel holds, its rim stays 10 units deep, and the rows stand under its bright line.
TEST(ServicePages, TheFirstRowStandsUnderThePanelsRim) {
  // Seen sizes are in design units, so the same limits hold at each display size.
  for (const Size display : {Size{480, 320}, {1136, 640}, {2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << display.width << "x" << display.height);
    SeeingRenderer eyes;
    MenuGame game({.display = display, .renderer = &eyes});
    game.openSubmenu();
    game.press(achievements);
    const auto onDisplay = eyes.look(game);
    const Graphics& graphics = game.services().graphics;
    const AnimationRef slice = graphics.loadSheet("Menu_00").animation("shop_bubble2.png");
    // Glyphs share the image of their font's page, so the page that holds "A" tells the text of
    // the rows from the other pictures.
    const Image* glyphs = graphics.font3->layOut("A").glyphs.at(0).page->image();
    std::optional<SeeingRenderer::Seen> rim;
    double rowsTop = 0;
    for (const auto& seen : onDisplay) {
      if (SeeingRenderer::shows(seen, slice)) rim = seen;
      if (seen.image == glyphs) rowsTop = std::max(rowsTop, seen.centre.y + seen.height / 2);
    }
    ASSERT_TRUE(rim);
    EXPECT_EQ(rim->height, 10);
    // Heights grow upwards, so centre plus half the height is the top edge. A rim centred at 200
    // has its top at 205, and no row may reach above 198.9.
    EXPECT_LE(rowsTop, rim->centre.y + rim->height / 2 - 6.1) << "the bright line is 4.7 to 6.1 units deep";
  }
}

TEST(ServicePages, GoWithTheScreenTheyWereOpenedOver) {
  MenuGame game;
  game.openSubmenu();
  game.takeEvents();
  game.tap(scores);
  // Three frames are too few for the page to settle, so the screen is left while the page is still
  // on its way.
  game.wait(3);
  game.go(back, State::menu);
  EXPECT_THAT(game.outwardCalls(), testing::Contains("showLeaderboard"));
  game.tap(menuSubmenu);
  // If the page had stayed, it would take this touch and the main menu would remain.
  game.wait(90);
  EXPECT_EQ(game.screen(), State::submenu) << "the page lay over the main menu";
}

TEST(Menu, TheChildrensTabletEditionHasNoPartnerAndNoFurtherGames) {
  MenuGame game({.flags = flagsOn({"plumo"})});
  game.openMenu();
  // Where the buttons are absent, a press must not open the gate either, so the button level stays
  // that of the bare screen.
  for (const Place absent : {menuMoreGames, menuShop}) game.press(absent);
  EXPECT_EQ(game.buttonLevel(), ButtonLevels::screen);

  // This edition has its sub-menu button in another place than menuSubmenu.
  game.go({0.84, 0.42}, State::submenu);
  game.press(instructions);
  game.takeEvents();
  game.press(nextPage);
  // All events are read here, sounds included, as a working arrow would at least click.
  EXPECT_THAT(game.takeEvents(), IsEmpty()) << "there is no arrow to click";
}

TEST(Settings, SwitchesAreSavedAtOnceAndOutliveADeletionThatIsConfirmed) {
  const Profile veteran{
      .numberTarrins = 1, .numberChaptersUnlocked = 2, .numberLevelsUnlocked = 7, .levelStars = {3}};
  MenuGame game({.profile = veteran});
  game.openSubmenu();
  game.press(openSettings);

  game.press(music);
  EXPECT_EQ(game.saved().musicOn, 0);
  EXPECT_EQ(game.audio().playingMusic(), "");
  game.press(music);
  EXPECT_THAT(game.audio().playingMusic(), testing::HasSubstr("main_menu"));
  game.press(effects);
  EXPECT_EQ(game.saved().soundOn, 0);

  game.takeEvents();
  // Neither back nor no may delete anything, so all 7 levels must still be open.
  for (const Place place : {deleteProgress, back, no}) game.press(place);
  EXPECT_EQ(game.saved().numberLevelsUnlocked, 7);
  for (const Place place : {deleteProgress, yes}) game.press(place);
  // Progress falls back to that of a new profile, while the effects switched off above stay off.
  EXPECT_EQ(game.saved(), Profile{.soundOn = 0});
  // Deletion was asked for twice but confirmed once, and just one event is logged.
  EXPECT_THAT(game.outwardCalls(), ElementsAre("analytics PRESSED_DELETE"));

  // The first back closes the overlay alone; the second leaves the sub-menu.
  game.press(back);
  EXPECT_EQ(game.screen(), State::submenu);
  game.go(back, State::menu);
}

} // namespace
} // namespace dravel
