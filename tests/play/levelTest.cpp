// A level from its first gate to its last: rooms, deaths, the pause menu, the partner and the room pictures.
#include "support/seeingRenderer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Where the buttons are at 1136x640, from the bottom-left corner.
constexpr Point pauseButton{528, 290};
// Script strings count from the centre of the screen instead, which is (284, 160) at this display.
// This button, at (471.5, 291), is therefore tapped in scripts as "187 131", and the pause button
// as "244 130".
constexpr Point partnerButton{471.5, 291};
constexpr Point backButton{51, 282};
// What a slot does depends on the menu that is open. In the pause menu the left one asks about
// leaving, the middle one opens the sound and music switches and the right one retries the room.
// Among the switches, left is music and middle is sound.
constexpr Point leftSlot{199, 160};
constexpr Point middleSlot{284, 160};
constexpr Point rightSlot{369, 160};
constexpr Point noButton{199, 114};
constexpr Point yesButton{369, 114};

// Must stay above the maps that use it: they copy it while globals are initialised, which happens
// in the order of definition within a file.
const std::string floorRow = " ############################";
// The wall between S and F keeps the hero in, so a level in this room does not end by itself while
// a test works on its menus.
const RoomMap pen{{10, "# S    #    F"}, {11, floorRow}};
// Flat ground from S to F with one pickup on the way: left alone, the hero finishes with
// everything collected.
const RoomMap stroll{{10, "  S  o           F"}, {11, floorRow}};
// Unless a line is drawn over the gap, the hero takes the pickup and then falls, so this room
// yields a death at a repeatable time.
const RoomMap cliff{{10, "  S  o                  F"}, {11, " #######              ####"}};

// Takes the pending events and keeps those that are not about audio, such as analytics, scores and
// achievements. The match is by prefix, so a new kind of audio event needs its prefix added here,
// or exact comparisons of the result will fail.
std::vector<std::string> reportsOf(TestGame& game) {
  auto events = game.takeEvents();
  std::erase_if(events, [](const std::string& event) {
    return event.starts_with("sound") || event.starts_with("music") || event.starts_with("stop");
  });
  return events;
}

// Gate digits pair up across rooms: 2 leads to the 3 in the next room, and 4 to the 5 after that.
// The second room is entered at its right end, which is why the hero then walks with dir -1.
TEST(Level, IsPlayedToItsEndWithADeathARetryAPauseATransformationAndARescue) {
  TestGame game = TestGame::inRooms({{{10, "  S  o        o        2"}, {11, " #######            ######"}},
                                     {{10, "  4        c     o     s  3"}, {11, floorRow}},
                                     {{10, "# 5 o  #   o  F"}, {11, floorRow}}});
  game.run("until collected 1; until heroState 3; until heroState -1");
  EXPECT_EQ(game["collected"], 0);
  EXPECT_EQ(game["steps"], 0);
  EXPECT_LT(game["bonus"], 1990) << "the bonus is not given back";

  // Bridges the gap in the first room. The stroke is 168 units long and becomes 7 pieces.
  game.run("stroke -100 -8 68 -8; until collected 2");
  game.press(pauseButton);
  game.press(rightSlot);
  EXPECT_EQ(game["collected"], 0);
  EXPECT_EQ(game["pieces"], 0);
  // Down from 3: the fall cost one life and the retry from the menu another.
  EXPECT_EQ(game["lives"], 1);

  game.run("stroke -100 -8 68 -8; until collected 1");
  game.press(pauseButton);
  const double x = game["x"];
  // A stroke under the pause menu must neither move the hero nor add to the 7 pieces of the
  // bridge.
  game.run("wait 100; stroke -100 -100 0 -100");
  EXPECT_EQ(game["x"], x);
  EXPECT_EQ(game["pieces"], 7);
  game.press(backButton);
  // The hero stands in the gate for 75 frames before the room changes: after 74 it is still room
  // 1, and one more frame makes it room 2.
  game.run("until heroState 4; wait 74");
  EXPECT_EQ(game["room"], 1);
  game.wait(1);
  EXPECT_EQ(game["room"], 2);
  EXPECT_EQ(game["dir"], -1);
  // Two bridges of 7 pieces. The one wiped by the retry still counts towards the saved total,
  // although the room's own count went back to 0.
  EXPECT_EQ(game.saved().linesDrawnTotal, 14);

  game.run("until form 3; until kills 1; until room 3; until collected 4");
  EXPECT_EQ(game["form"], 0);
  // The fifth pickup lies behind the wall, so the partner ends the level with 4 of 5 collected,
  // which is worth two stars.
  game.press(partnerButton);
  EXPECT_EQ(game.saved().numberTarrins, 2);
  game.takeEvents();
  game.run("until playState 2");
  // Worked out as soon as play is over, from the live bonus and step count, before the next screen
  // comes up.
  const auto score = std::lround(4 * 200 + 250 + 500 + game["bonus"] - 10 * game["steps"]);
  game.run("until screen 9 6");

  EXPECT_THAT(reportsOf(game), testing::ElementsAre("analytics FINISHED_LEVEL_1_WITH_LIVES",
                                                    "analytics FINISHED_LEVEL_2_WITH_STARS",
                                                    fmt::format("score chapter01 {}", score)));
  EXPECT_EQ(game.saved().levelStars[0], 2);
  EXPECT_EQ(game.saved().levelScores[0], score);
  EXPECT_EQ(game.saved().numberLevelsUnlocked, 2);
  EXPECT_THAT(game.resources().missing(), testing::IsEmpty());
}

TEST(Level, NoGateTakesHimEarlyOrLeadsBack) {
  // The gate lies between the hero and the right-hand wall. The script wants him to turn at that
  // wall first and be taken on his way back, so the gate he passes just after setting off must
  // leave him alone.
  TestGame game =
      TestGame::inRooms({{{10, "# S  2  #"}, {11, floorRow}}, {{10, "# 3     #   F"}, {11, floorRow}}});
  game.run("until dir -1 160; until heroState 4 100; until room 2");
  // A last number in "until" is a limit in frames, and running past it throws. Here the throw is
  // the pass: walled in with gate 3, he walks to and fro for 600 frames without being taken.
  EXPECT_THROW(game.run("until heroState 4 600"), ScriptError);

  TestGame revisiting =
      TestGame::inRooms({{{10, "# S o2  #"}, {11, floorRow}}, {{10, "# 3     #   F"}, {11, floorRow}}},
                        {.flags = {.canVisitPreviousRooms = true}});
  // With the flag set, gate 3 does lead back. He then has 400 frames to walk over the place of the
  // pickup he took, and the count must stay at 1.
  revisiting.run("until room 2; until room 1; wait 400");
  EXPECT_EQ(revisiting["collected"], 1) << "the room is as he left it";
}

TEST(LevelEnd, StarsAndScore) {
  // The arguments go in as total, then collected. 12 of 20 (60%) earns one star, 13 of 20 (65%)
  // two, and 19 of 20 is still two. A level with nothing to collect counts as fully collected.
  for (const auto& [collected, total, stars] :
       {std::tuple{12, 20, 1}, {13, 20, 2}, {19, 20, 2}, {20, 20, 3}, {0, 0, 3}})
    EXPECT_EQ(calculateNumberStarsGained({total, collected}), stars) << collected;
  EXPECT_EQ(calculateLevelResult({9, 2, 1, 0, 1, 45.6}, 600).score, 900);
  // At 10 points a step, 999 steps outweigh everything earned, and the score stops at 0 instead of
  // going negative.
  EXPECT_EQ(calculateLevelResult({9, 2, 0, 0, 0, 999}, 600).score, 0);
}

TEST(LevelEnd, AchievementsComeAtEveryEndThatTheProgressProvesThemAndTalliesStopAtTheirGoal) {
  for (const int chapter : {1, 3}) {
    Profile profile{
        .linesDrawnTotal = 199, .numberChaptersUnlocked = chapter, .numberLevelsUnlocked = chapter * 5};
    // Leaves just the last level of the chapter open. For chapter 3 the first 14 of 15 levels have
    // three stars, so finishing this one completes both the chapter and its stars.
    std::fill_n(profile.levelStars.begin(), chapter * 5 - 1, 3);
    TestGame game = TestGame::inRooms({stroll}, {.level = LevelChoice{chapter, 5}, .profile = profile});
    const std::string finished = fmt::format("achievement chap{} 100", chapter);
    game.run("stroke 0 90 72 90; until screen 9");
    const auto first = reportsOf(game);
    EXPECT_THAT(first, IsSupersetOf<std::string>({finished, fmt::format("achievement chap{}all 100", chapter),
                                                  "achievement pickup 100", "achievement meters 200"}));
    // The tally starts at 199, so the first new piece reaches the goal of 200, and further pieces
    // must not be reported.
    EXPECT_THAT(first, Not(Contains("achievement meters 201")));
    // A game killed after its save but before its records: what the save proves comes again.
    game.app().startLevel(chapter, 5);
    // Screen 9 is still up from the first run, so without waiting for screen 6 the second wait
    // would be met at once.
    game.run("until screen 6; until screen 9");
    EXPECT_THAT(reportsOf(game), IsSupersetOf<std::string>({finished, "achievement meters 200"}));
  }
  // Chapter 2 is open, so chapter 1 was finished, whichever level ends.
  Profile opened{.numberChaptersUnlocked = 2, .numberLevelsUnlocked = 6, .levelStars = {1, 1, 1, 1, 1}};
  TestGame game = TestGame::inRooms({stroll}, {.level = LevelChoice{1, 1}, .profile = opened});
  game.run("stroke 0 90 72 90; until screen 9");
  EXPECT_THAT(reportsOf(game), Contains("achievement chap1 100"));
}

TEST(Lives, RunOutOnlyInTheEditionThatHasThem) {
  TestGame game = TestGame::inRooms({cliff}, {.flags = {.haveLives = true}});
  game.run("until lives 0");
  game.press(pauseButton);
  game.press(rightSlot);
  EXPECT_EQ(game["playState"], 3) << "there is no retry without a life";
  game.press(backButton);
  game.run("until playState 999; until screen 8 6; until buttonLevel 0 9");
  EXPECT_THAT(game.takeEvents(), Contains("analytics FAILED_LEVEL_1"));

  // The same room without the flag: at 0 lives the hero still falls and is put back at the start.
  TestGame standard = TestGame::inRooms({cliff});
  standard.run("until lives 0; until heroState 3; until heroState -1");
}

TEST(PauseMenu, SwitchesAreSavedAndLeavingAsksFirst) {
  TestGame game = TestGame::inRooms({pen});
  game.run("until buttonLevel 0");
  for (const Point button : {pauseButton, middleSlot, leftSlot, middleSlot}) game.press(button);
  // Compares the whole profile, so the two switches must be saved and nothing else may have
  // changed.
  EXPECT_EQ(game.saved(), (Profile{.soundOn = 0, .musicOn = 0}));
  game.press(leftSlot);
  EXPECT_THAT(game.audio().playingMusic(), HasSubstr("chapter1_edit"));

  for (const Point button : {backButton, leftSlot, backButton, noButton}) game.press(button);
  EXPECT_EQ(game["playState"], 3);
  for (const Point button : {leftSlot, yesButton}) game.press(button);
  game.run("until screen 4 12; until buttonLevel 0 27");
}

TEST(PauseMenu, OpensOnlyForAPressThatEndsOnItsButton) {
  TestGame game = TestGame::inRooms({stroll}, {.display = {1024, 768}});
  // The finger goes down on the button but lifts elsewhere, so no menu opens. The next stroke
  // leaves the button straight upwards and returns without having drawn, which still counts as a
  // press.
  game.run("wait 80; stroke 216 152 100 100 0 60; wait 10");
  EXPECT_EQ(game["playState"], 1);
  EXPECT_EQ(game["buttonLevel"], 0);
  game.run("stroke 216 152 216 200 216 152; wait 10");
  EXPECT_EQ(game["buttonLevel"], 1) << "a press that slid off and came back is still a press";

  // Here the button lies inside the area where lines are drawn.
  TestGame drawing = TestGame::inRooms({stroll}, {.display = {1024, 768}});
  drawing.run("wait 80; stroke 216 152 150 100 216 152; wait 10");
  EXPECT_EQ(drawing["buttonLevel"], 0) << "a finger that drew came back to the button";
  EXPECT_GT(drawing["pieces"], 0);
}

// The restart after a death comes from a timer, and so does a press's action. A press released just before
// the restart still opens the menu, and the restart waits for the pause to end.
TEST(PauseMenu, APressReleasedJustBeforeADeathsRestartOpensTheMenu) {
  // A first run finds the frame of the restart. This relies on the same room and script taking the
  // same number of frames each time.
  TestGame probe = TestGame::inRooms({cliff});
  probe.run("until heroState 3; until heroState -1");
  const int restart = static_cast<int>(probe["frame"]);

  for (const int early : {3, 2, 1, 0}) {
    SCOPED_TRACE(testing::Message() << "released " << early << " frames before the restart");
    TestGame game = TestGame::inRooms({cliff});
    game.run("until heroState 3");
    game.run(
        fmt::format("wait {}; down 244 130; up 244 130", restart - early - static_cast<int>(game["frame"])));
    // Proves that the button took the press. Otherwise a menu that stayed shut could not be told
    // from a missed tap.
    EXPECT_THAT(game.takeEvents(), Contains("sound audio/sfx/btn_press.wav"));
    game.wait(2);
    EXPECT_EQ(game["buttonLevel"], 1);
    // Released before the restart, the press pauses the game with the hero still in his death (3).
    // Released on the restart's own frame, it finds him already back at the start (-1).
    EXPECT_EQ(game["heroState"], early > 0 ? 3 : -1);
    game.press(backButton);
    game.run("until heroState -1 3");
  }
}

// Pressed as he comes to the gate, where the game may not be paused: the button does not wait for the finger
// to lift before it goes dark, so it never promises what it cannot do.
TEST(PauseMenu, ItsButtonGoesDarkUnderARestingFingerOnceItCannotBePressed) {
  // Declared before the game, which is given a pointer to it, so that it is destroyed after the
  // game.
  SeeingRenderer eyes;
  TestGame game = TestGame::inRooms({stroll}, {.renderer = &eyes});
  const AnimationRef lit =
      game.services().graphics.loadSheet("Menu_01").animation("pause_btn_pressed_down.png");
  const auto looksPressed = [&] {
    return std::ranges::any_of(eyes.look(game),
                               [&](const auto& seen) { return SeeingRenderer::shows(seen, lit); });
  };
  game.run("wait 80; down 244 130; wait 1");
  EXPECT_TRUE(looksPressed());
  game.run("until heroState 4");
  EXPECT_FALSE(looksPressed());
  game.run("up 244 130; wait 10");
  EXPECT_EQ(game["buttonLevel"], 0);
}

TEST(PauseMenu, LeavingJustBeforeADeathIsOverStillLeaves) {
  TestGame game = TestGame::inRooms({cliff});
  game.run("until heroState 3; wait 98");
  for (const Point button : {pauseButton, leftSlot, yesButton}) game.press(button);
  game.run("until screen 4 12");
}

// A crawlet walks into the hero while he stands in the gate, before the level moves on.
const std::vector<RoomMap> ambush{{{10, "  S  o     2           c"}, {11, floorRow}},
                                  {{10, "  3     F"}, {11, floorRow}}};

TEST(Level, AHeroKilledInTheGateTriesTheRoomAgainAsItWas) {
  TestGame game = TestGame::inRooms(ambush);
  // The crawlet has to reach him within 60 frames, inside the 75 he spends in the gate before the
  // room changes.
  game.run("until heroState 4; until heroState 2 60; until heroState -1 200");
  EXPECT_EQ(game["room"], 1) << "a dead hero went on into the next room";
  EXPECT_EQ(game["collected"], 0);
  game.run("until collected 1"); // the pickup of the failed attempt is back

  TestGame rescued = TestGame::inRooms(ambush);
  rescued.run("until heroState 4; until heroState 2 60");
  rescued.press(partnerButton);
  rescued.run("until room 2 300; until heroState 1 200");
  EXPECT_EQ(rescued["rescues"], 2);
}

TEST(Partner, IsNotSpentForNothing) {
  // Plays each script in a fresh game that starts with 3 rescues unless the profile says
  // otherwise: 2 means the partner was spent, 3 that the touch was refused. The closing wait gives
  // a press time to act, since its action comes from a timer.
  const auto rescuesAfter = [](std::string_view script, const TestSetup& setup = {}) {
    TestGame game = TestGame::inRooms({stroll}, setup);
    game.run(script);
    game.run("wait 10");
    return game["rescues"];
  };
  EXPECT_EQ(rescuesAfter("wait 80; tap 187 131"), 2);
  EXPECT_EQ(rescuesAfter("wait 20; tap 187 131"), 3) << "the hero has not set off";
  EXPECT_EQ(rescuesAfter("wait 80; stroke 100 50 187 131"), 3) << "a stroke ended on the button";
  EXPECT_EQ(rescuesAfter("wait 80; stroke 187.5 131 100 60 0 60"), 3) << "a stroke left the button";
  EXPECT_EQ(rescuesAfter("wait 80; stroke 187.5 131 120 60 60 60 120 60 187.5 131"), 3)
      << "the finger drew before it came back to the button";
  EXPECT_EQ(rescuesAfter("wait 80; stroke 187.5 131 195 135 187.5 131"), 2) << "it shook but drew nothing";
  EXPECT_EQ(rescuesAfter("wait 40; stroke 187.5 131 187.5 100 100 60 -100 60 187.5 131"), 3)
      << "the button refused the touch-down, while the hero waited, and the finger lifted over it later";
  EXPECT_EQ(rescuesAfter("until heroState 4; tap 187 131"), 3) << "he stands in the gate";
  EXPECT_EQ(rescuesAfter("until x > 22; tap 187 131; wait 6; until heroState 6 0"), 2)
      << "he would have reached the gate before the partner came, but a press holds the room";
  EXPECT_EQ(rescuesAfter("wait 80; tap 187 131", {.flags = {.plumo = true}}), 3);
  // With no rescues left the press must not interrupt play, and the count must not drop below 0.
  EXPECT_EQ(rescuesAfter("wait 80; tap 187 131; wait 6; until playState 1 0",
                         {.profile = Profile{.numberTarrins = 0}}),
            0);
}

TEST(Partner, SavesAFallingHeroAndRestartsARoomThatLeadsNowhere) {
  TestGame game = TestGame::inRooms(
      {{{10, "  S         2"}, {11, " ###       ###"}}, {{10, "# 3   #  4"}, {11, floorRow}}});
  game.run("until heroState 3");
  game.press(partnerButton);
  game.run("until room 2; until heroState 1");
  EXPECT_EQ(game["lives"], 3);
  game.press(partnerButton);
  // Gate 4 would need a third room, and there are just two. The partner still comes (6), but the
  // hero starts room 2 again. A limit of 0 means the condition must hold already.
  game.run("until heroState 6 0; until heroState -1; until playState 1 0; until room 2 0");
}

TEST(Tutorial, HoldsTheFourLevelsThatIntroduceAForm) {
  for (const LevelChoice level : {LevelChoice{1, 2}, {1, 3}, {2, 1}, {2, 4}}) {
    TestGame game = TestGame::inRooms({pen}, {.level = level, .language = "ar"});
    // One tap is not enough to start play: 100 frames later the level is still held and the bonus
    // is still the full 2000, so no time was charged for reading. The second tap starts it.
    game.run("tap 0 -96; wait 100");
    EXPECT_EQ(game["playState"], 0);
    EXPECT_EQ(game["bonus"], 2000);
    game.run("tap 0 -96; until playState 1 6");
    EXPECT_THAT(game.resources().missing(), testing::IsEmpty());
  }
}

TEST(Level, LeavesNothingBehind) {
  TestGame game = TestGame::inRooms({{{10, "  S s o    c     F"}, {11, floorRow}}});
  game.run("until screen 9");
  const auto left = std::pair(game["nodes"], game["textures"]);
  game.app().startLevel(1, 4);
  game.run("until screen 6; stroke 0 50 100 50; until screen 9");
  // The second run also draws a line, yet must end with the same number of nodes and textures as
  // the first. A difference means that something from a level outlived it.
  EXPECT_EQ(std::pair(game["nodes"], game["textures"]), left);
}

TEST(RoomPictures, AreMadeOnceForEachDisplayAndVersionAndAgainWhenTorn) {
  const TemporaryFolder storage;
  // Each call plays no frames: it sets up a two-room level, counts the pictures rendered and drops
  // the game, so only the storage folder carries over to the next call.
  const auto picturesMade = [&](const RoomMap& room, Size display = {1136, 640}) {
    return TestGame::inRooms({room, pen}, {.display = display, .storage = storage.path()})
        .blindRenderer.imagesRendered;
  };
  EXPECT_EQ(picturesMade(stroll), 2);
  EXPECT_EQ(picturesMade(stroll), 0);

  // Relies on the calls above having made exactly one folder, since it takes the first entry
  // found. Moving it below the other display or the other room could pick the wrong set.
  const auto folder = std::filesystem::directory_iterator(storage.path() / "rooms")->path();
  // Cut to 5 bytes, the picture is no longer readable. It alone is made again, and the other
  // room's is reused.
  std::filesystem::resize_file(folder / "bakeFile1_1_1.png", 5);
  EXPECT_EQ(picturesMade(stroll), 1);
  EXPECT_EQ(picturesMade(stroll), 0);
  EXPECT_EQ(picturesMade(stroll, {1024, 768}), 2);
  // Both pictures are made although the second room is the same as before: a change to one room
  // renews the whole set.
  EXPECT_EQ(picturesMade(cliff), 2);
  // /dev/null is not a folder, so nothing can be created beneath it and saving is bound to fail.
  EXPECT_EQ(TestGame::inRooms({stroll}, {.storage = "/dev/null/nowhere"}).blindRenderer.imagesRendered, 1)
      << "one that cannot be written is shown from memory";
}

} // namespace
} // namespace dravel
