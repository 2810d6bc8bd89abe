// The hero among lines and blocks, through real frames. Figures are in design units.
#include "support/testGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

// He starts in column 3, and the ledge ends after column 8.
const RoomMap ledge{{10, "  S"}, {11, " #######"}};
constexpr double floorY = topOf(11);
constexpr double ledgeEnd = xOf(8.5);

class HeroAtEachScale : public testing::TestWithParam<Size> {};
INSTANTIATE_TEST_SUITE_P(, HeroAtEachScale,
                         testing::Values(Size{480, 320}, Size{1136, 640}, Size{2048, 1536}));

TEST_P(HeroAtEachScale, WaitsDropsRunsAndJumpsOffTheEnd) {
  TestGame game = TestGame::inRooms({ledge}, {.display = GetParam()});
  game.wait(74); // the level's first frame has run
  EXPECT_EQ(game["heroState"], -1);
  game.wait(1);
  EXPECT_EQ(game["heroState"], 0);
  EXPECT_EQ(game["y"], floorY + 1);
  game.run("until heroState 1 2; until heroState 0 70");

  // The top of an even column ends a pixel low.
  const Point takeOff{ledgeEnd, floorY - 1 / game.services().graphics.textureScalar};
  Point expected = takeOff;
  Point speed{2.2, 3.3};
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_NEAR(game["x"], expected.x, 1e-9) << frame;
    ASSERT_NEAR(game["y"], expected.y, 1e-9) << frame;
    game.wait(1);
    speed = {speed.x * 0.98, std::max(speed.y - 0.35, -4.5)};
    expected = expected + speed;
  }
}

TEST_P(HeroAtEachScale, DiesBelowALineThatDeepensWithTheScaleAndStartsAgain) {
  TestGame game = TestGame::inRooms({ledge}, {.display = GetParam()});
  const Graphics& graphics = game.services().graphics;
  game.run("until heroState 3");
  const double deathLine = -graphics.height / 2 - (50 + 44 * graphics.textureScalar);
  EXPECT_THAT(deathLine - game["y"], testing::AllOf(testing::Gt(0), testing::Le(4.5)));
  game.wait(61);
  EXPECT_THAT(game.audio().playingMusic(), testing::HasSubstr("death_sting"));
  game.wait(44);
  EXPECT_EQ(game["heroState"], 3);
  game.wait(1);
  EXPECT_EQ(game["heroState"], -1);
  EXPECT_THAT(game.audio().playingMusic(), testing::HasSubstr("chapter1_edit"));
}

TEST(Hero, RunsSlowerUphillAndFasterDown) {
  for (const double slope : {0.0, 0.75, -0.75}) {
    TestGame game = TestGame::inRooms({{{6, "    S"}}});
    game.run(fmt::format("stroke {} {} {} {}", xOf(5) - 4, 48 - 4 * slope, xOf(5) + 80, 48 + 80 * slope));
    game.run("until heroState 1; wait 1");
    const Point before = game.hero().pos;
    const double steps = game["steps"];
    game.wait(1);
    const double pixels = 1.75 * (1 - 0.25 * slope) * 2;
    EXPECT_NEAR(maths::distance(before, game.hero().pos), pixels, 1e-9) << slope;
    EXPECT_NEAR(game["steps"] - steps, pixels * 0.05, 1e-9) << slope;
  }
}

TEST(Hero, LandsHardFromTheTwentyFirstFrameOfAFall) {
  // Twenty frames take him 63.3 down, and the next 4.5 more.
  for (const auto& [drop, hard] : {std::pair{62, false}, {65, true}}) {
    TestGame game = TestGame::inRooms({{{4, "    S"}}});
    const double y = topOf(5) + 1 - drop;
    game.run(fmt::format("stroke -200 {} 0 {}; until heroState 1; wait 10", y, y));
    EXPECT_EQ(game["x"] == xOf(5), hard) << drop;
    EXPECT_EQ(std::ranges::count(game.takeEvents(), "sound audio/sfx/tavo_landheavy_01.wav"), hard ? 1 : 0);
    game.run(fmt::format("until x > {} 30", xOf(5) + 5));
  }
}

TEST(Hero, TurnsAtWhateverStandsInHisWay) {
  const std::string floor = " ############################";
  struct Obstacle {
    const char* what;
    std::string row;
    std::string stroke;
  };
  for (const auto& [what, row, stroke] : {Obstacle{"a step of one block", "  S      #", ""},
                                          {"a wall through the floor", "  S", "stroke -100 -20 -100 52"},
                                          {"a wall at his chest", "  S", "stroke -100 60 -100 12"}}) {
    SCOPED_TRACE(what);
    TestGame game = TestGame::inRooms({{{10, row}, {11, floor}}});
    game.run(stroke + "; until dir -1 200");
    EXPECT_NEAR(game["x"], -104, 8);
    game.run("until x < -190");
    EXPECT_EQ(game["heroState"], 1);
  }
}

// His feet stop on every tile's edge, where the tops of two tiles meet, so a line there is met as he leaves
// it.
TEST_P(HeroAtEachScale, TurnsAtAnUprightLineThoughItStandsOnATilesEdge) {
  const RoomMap floor{{10, "  S"}, {11, " ############################"}};
  for (const double x : {xOf(22) - 8, xOf(22) + 8, xOf(22) + 8.1}) {
    for (const bool drawnUp : {true, false}) {
      SCOPED_TRACE(fmt::format("at {}, drawn {}", x, drawnUp ? "up" : "down"));
      TestGame game = TestGame::inRooms({floor}, {.display = GetParam()});
      const double bottom = floorY - 20;
      const double top = floorY + 52;
      game.run(fmt::format("stroke {0} {1} {0} {2}", x, drawnUp ? bottom : top, drawnUp ? top : bottom));
      EXPECT_NO_THROW(game.run("until dir -1 400"));
      EXPECT_THAT(game["x"], testing::AllOf(testing::Lt(x), testing::Gt(x - 12)));
      EXPECT_EQ(game["heroState"], 1);
    }
  }
}

// In the dell of the first level, a ramp up that brings him back down to the step at its end. He jumps at it,
// is pushed back onto the end of the floor and bounces down from there.
TEST(Hero, NeverFallsThroughTheGroundWhereABounceStartsOnIt) {
  TestGame game({.level = LevelChoice{1, 1}});
  game.run("until y < -100; stroke -28 -104 -74 -82 -112 -24");
  const Point floorEnd{-16, -104.5};
  int framesInTheAirThere = 0;
  for (int frame = 0; frame < 20 * frameRate; ++frame) {
    game.wait(1);
    ASSERT_GE(game["y"], floorEnd.y - 0.1) << frame;
    framesInTheAirThere += game["heroState"] == 0 && game["x"] == floorEnd.x && game["y"] == floorEnd.y;
  }
  EXPECT_GT(framesInTheAirThere, 0) << "the step no longer sends him back onto the end of the floor";
  EXPECT_EQ(game["room"], 1);
}

// A shaft beside a tall wall, with a step that turns him back to it. In one narrower than he is, his box is
// always in one of its walls, and each side he hits stops the blocks pushing him out for four frames, so his
// feet stray into the rock either side of the shaft's floor.
TEST_P(HeroAtEachScale, NeverFallsThroughTheFloorOfAShaft) {
  for (const int width : {1, 2}) {
    for (const int depth : {1, 2, 3, 4}) {
      SCOPED_TRACE(fmt::format("{} wide and {} deep", width, depth));
      const std::string side = " X";
      const std::string rock = std::string(28 - width, 'X');
      RoomMap room{{10, side + "  S      #"},
                   {11, side + std::string(width, ' ') + std::string(28 - width, '#')}};
      for (int row = 5; row < 10; ++row) room[row] = side;
      for (int row = 12; row < 11 + depth; ++row) room[row] = side + std::string(width, ' ') + rock;
      room[11 + depth] = side + std::string(width, '#') + rock;
      room[12 + depth] = side + std::string(28, 'X');

      TestGame game = TestGame::inRooms({room}, {.display = GetParam()});
      const double floorY = topOf(11 + depth);
      game.run("until heroState 0");
      for (int frame = 0; frame < 15 * frameRate; ++frame) {
        game.wait(1);
        ASSERT_GE(game["y"], floorY - 1.5) << frame;
      }
    }
  }
}

TEST(Hero, TurnsWhereHisLineBendsUpIntoAWall) {
  TestGame game = TestGame::inRooms({{{6, "    S"}}});
  game.run("stroke -192 40 -96 40 -93 65; until dir -1");
  EXPECT_EQ(game["x"], -98) << "the end of the line, and a nudge";
}

TEST(Hero, BouncesBackOffAWallInTheAirAndDownOffACeiling) {
  TestGame walled = TestGame::inRooms({ledge});
  walled.run(fmt::format("stroke {0} -30 {0} 66; until dir -1 200", ledgeEnd + 14));
  EXPECT_EQ(walled["heroState"], 0);
  EXPECT_EQ(walled.hero().speed.x, -1.5 * 2);

  TestGame roofed = TestGame::inRooms({{{7, "        XXXX"}, {10, "  S v"}, {11, " #######"}}});
  roofed.run("until form 4; until heroState 1; until heroState 0; wait 2");
  EXPECT_LT(roofed.hero().speed.y, 0);
  EXPECT_EQ(roofed["dir"], 1);
}

// Lines that end under a low ceiling, with a floor far below. Vaultrok's jump off the end meets the ceiling
// before he has left the end, and is knocked back down: he must drop past the line, not land on it again and
// jump into the ceiling for ever. From a steep ramp his fall passes under the end of the line.
TEST_P(HeroAtEachScale, DropsPastALineThatEndsUnderALowCeiling) {
  const RoomMap room{{6, "    S"},
                     {7, "          XXXX"},
                     {10, "       v"},
                     {11, "       v"},
                     {15, " ############################"}};
  for (const auto& [what, stroke] :
       {std::pair{"a level line", "-200 0 -20 0"},
        {"a steep ramp, knocked down as he jumps", "-200 -40 -54 -40 -24 0"},
        {"a steep ramp, knocked down a frame later", "-200 -44 -54 -44 -24 -4"}}) {
    SCOPED_TRACE(what);
    TestGame game = TestGame::inRooms({room}, {.display = GetParam()});
    game.run(fmt::format("stroke {}; until form 4; until x > -40 200", stroke));
    const double nearTheEnd = game["x"];
    EXPECT_NO_THROW(game.run("until y < -40 60"));
    EXPECT_NO_THROW(game.run(fmt::format("until heroState 1 60; until x > {} 60", nearTheEnd + 32)));
    EXPECT_NEAR(game["y"], topOf(15), 1) << "on the floor";
  }
}

TEST(Hero, IsLiftedOutOfABlockThatHasNoWalkableTop) {
  TestGame game = TestGame::inRooms({{{10, "  S"}, {11, " XXX"}}});
  for (int bounce = 0; bounce < 3; ++bounce)
    game.run(fmt::format("until y < {} ; until y {} 5", floorY, floorY + 2));
  EXPECT_EQ(game["heroState"], 0);
}

TEST(Hero, OddStrokesAreHarmless) {
  TestGame game = TestGame::inRooms({ledge});
  game.run("stroke 0 0 0 0; stroke 900 900 990 900; down 0 50; move 1e30 -1e30; wait 1; up 0 0; wait 1");
  EXPECT_EQ(game["pieces"], 1);
  for (int again = 0; again < 40; ++again) game.run("stroke -120 -8 120 -8");
  EXPECT_LE(game["pieces"], 148);
  game.run("until x > 100 600");
}

TEST(Drawing, OnlyTheFirstFingerDrawsInsideTheAreaAndUntilTheInkRunsOut) {
  TestGame game = TestGame::inRooms({{{10, "# S    #"}, {11, " #######"}}});
  game.run("down 0 0 2; move 50 0 2; wait 1; up 50 0 2; down 240 0; move 270 0; wait 1");
  EXPECT_EQ(game["pieces"], 0);
  game.run("move 236 0; move 200 0; wait 1; up 200 0");
  EXPECT_EQ(game["pieces"], 1);
  EXPECT_THAT(game.takeEvents(),
              testing::IsSupersetOf({"sound audio/sfx/draw_start.wav", "sound audio/sfx/draw_loop.wav",
                                     "sound audio/sfx/draw_stop.wav"}));
  const double nodes = game["nodes"];
  const double textures = game["textures"];
  for (int row = 0; row < 20; ++row) game.run(fmt::format("stroke 0 {0} 216 {0}", row * 5 - 100));
  EXPECT_EQ(game["pieces"], 148);
  EXPECT_EQ(game.services().profile.linesDrawnTotal, 148);
  EXPECT_EQ(game["nodes"], nodes);
  EXPECT_EQ(game["textures"], textures);
  game.wait(31);
  EXPECT_EQ(game.audio().playingEffects(), 0);
}

} // namespace
} // namespace dravel
