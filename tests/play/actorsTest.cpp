// The forms' powers and the things that the hero meets, through real frames.
#include "actors/fallingObject.h"
#include "support/solutions.h"
#include "support/testGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

using testing::Contains;

// Column 0 stays empty and the floor fills the 28 columns after it.
const std::string floorRow = " ############################";

// Each case is written for a hero who runs right, and is also played in the mirror.
class BothWays : public testing::TestWithParam<int> {
protected:
  // The room is taken by value, so turning it round leaves the caller's map as it was.
  TestGame start(RoomMap room, Size display = {1136, 640}) {
    for (auto& [row, cells] : room) {
      // Pad before reversing: a short row turned round unpadded would start at the left edge, not
      // end at the right one.
      cells.resize(numCols, ' ');
      if (dir < 0) std::ranges::reverse(cells);
    }
    return TestGame::inRooms({room}, {.display = display});
  }
  // Mirroring the room negates x, so past column 14 means x > xOf(14) one way and x < -xOf(14) the
  // other.
  void runPast(TestGame& game, double column) const {
    game.run(fmt::format("until x {} {} 500", dir > 0 ? '>' : '<', xOf(column) * dir));
  }

  const int dir = GetParam();
};
INSTANTIATE_TEST_SUITE_P(, BothWays, testing::Values(1, -1));

TEST_P(BothWays, OnlySparkhulkPassesAFence) {
  for (const char form : {' ', 'k', 's'}) {
    // A blank form leaves an empty cell where the pickup would lie, so he arrives at the fence
    // with no power.
    TestGame game = start({{9, "         |"}, {10, fmt::format("  S {}    |", form)}, {11, floorRow}});
    if (form == 's') {
      runPast(game, 14);
      EXPECT_EQ(std::ranges::count(game.takeEvents(), "sound audio/sfx/sparkulk_immunity2.wav"), 1);
    } else {
      game.run("until heroState 2 250");
      // The fence takes away his run and throws him straight up, whichever way he came.
      EXPECT_EQ(game.hero().speed, (Point{0, 12}));
    }
  }
}

TEST_P(BothWays, SkyrendKicksAWallInFromTheAirOnly) {
  for (const bool gap : {true, false}) {
    // The gap is in column 9, right before the wall in column 10, so he is off the ground when he
    // meets it. On the whole floor he meets it running, and must turn back with all three blocks
    // standing.
    TestGame game = start({{7, "          #"},
                           {8, "          W"},
                           {9, "          W"},
                           {10, "  S k     W"},
                           {11, gap ? " ######## ###################" : floorRow}});
    if (gap)
      runPast(game, 14);
    else
      game.run(fmt::format("until dir {} 300", -dir));
    EXPECT_EQ(game["walls"], gap ? 3 : 0);
    EXPECT_EQ(game.services().profile.numberWallsDestroyedTotal, game["walls"]);
  }
}

TEST_P(BothWays, VaultrokButtsTheBlockFromUnderGravok) {
  // The floor ends after column 8, below the near end of the ceiling, so the jump off its end
  // carries him up into the blocks that Gravok stands on.
  TestGame game = start({{5, "          G"}, {6, "        CCCCC"}, {10, "  S v"}, {11, " ########"}});
  game.run("until kills 1 300");
  EXPECT_THAT(game.takeEvents(), testing::IsSupersetOf({"sound audio/sfx/vaultrok_jump_00.wav",
                                                        "sound audio/sfx/ceiling_crush.wav",
                                                        "sound audio/sfx/gravok_die_02.wav"}));
}

TEST_P(BothWays, OnlyGlobberFitsThroughATunnel) {
  for (const char form : {' ', 'g'}) {
    // Row 10 is the only opening between the blocks and the floor, one tile high.
    TestGame game =
        start({{8, "        ###"}, {9, "        XXX"}, {10, fmt::format("  S {}", form)}, {11, floorRow}});
    if (form == 'g')
      runPast(game, 14);
    else
      game.run(fmt::format("until dir {} 200", -dir));
  }
}

TEST_P(BothWays, ACrawletKillsOrIsKilledByForm) {
  struct Meeting {
    char form;
    bool survives;
    bool shoots = false;
  };
  // Only the first entry names its type, which is enough for the list to take the rest as meetings
  // too. Skyrend dies here because he meets the crawlet on the ground; the next test brings him
  // down on it from the air.
  for (const auto& [form, survives, shoots] :
       {Meeting{' ', false}, {'k', false}, {'v', true}, {'s', true, true}, {'g', true, true}}) {
    SCOPED_TRACE(form);
    TestGame game = start({{10, fmt::format("  S {}              c", form)}, {11, floorRow}}, {480, 320});
    game.run(survives ? "until kills 1 500" : "until heroState 2 400");
    EXPECT_EQ(game.hero().isAlive(), survives);
    EXPECT_EQ(game.services().profile.numberShotsTotal > 0, shoots);
  }
}

TEST_P(BothWays, SkyrendKicksFoesFromTheAir) {
  for (const char foe : {'c', 'G'}) {
    // The ledge ends after column 4 and the foe waits two rows below it in column 8, so he comes
    // at it falling.
    TestGame game =
        start({{10, "  Sk"}, {11, " ####"}, {13, fmt::format("        {}", foe)}, {14, "        #"}});
    game.run("until kills 1 200");
    EXPECT_EQ(game.services().profile.numberKicksTotal, 1) << foe;
    EXPECT_TRUE(game.hero().isAlive()) << foe;
  }
}

TEST_P(BothWays, AShotFliesOnThroughGravok) {
  TestGame game = start({{10, "  Ss        G  c"}, {11, " ############  #"}});
  game.run("until kills 1 200");
  EXPECT_NO_THROW(game.run("until kills 2 12")) << "sooner than a second shot could";
}

// Vaultrok's hops chatter where a line meets a block in the solutions of these two levels.
TEST(Vaultrok, HisJumpSoundDoesNotStutter) {
  for (const LevelChoice level : {LevelChoice{2, 4}, {2, 5}}) {
    TestGame game({.level = level});
    std::vector<double> jumps; // frames
    // Taking the events also clears them, so each jump is counted once, under the frame at which
    // it was taken.
    const auto listen = [&] {
      for (const std::string& event : game.takeEvents())
        if (event.ends_with(fmt::format("{}.wav", sounds::sfxGametavovaultrok_jump_01.path)))
          jumps.push_back(game["frame"]);
    };
    // Frame by frame, so that each sound is heard in its own frame.
    for (const std::string& command : solutionOf(level, 2)) {
      // Only the plain form, such as "until dir -1", is stepped here. Any other command runs
      // whole, and its sounds all get the frame it ended on.
      if (const auto words = splitWords(command); words[0] == "until" && words.size() == 3) {
        for (int frame = 0; game[words[1]] != parseNumber<double>(words[2]).value(); ++frame) {
          ASSERT_LT(frame, 3600) << command;
          game.wait(1);
          listen();
        }
      } else {
        game.run(command);
        listen();
      }
    }
    EXPECT_EQ(game["screen"], 9);
    // With no jumps the loop below would compare nothing and pass.
    EXPECT_THAT(jumps, testing::Not(testing::IsEmpty()));
    for (std::size_t at = 1; at < jumps.size(); ++at)
      EXPECT_GE(jumps[at] - jumps[at - 1], 3) << "at frame " << jumps[at] << " of " << level.levelNumber();
  }
}

TEST(Crawlet, WalksFasterOnSharperDisplays) {
  // It comes three tiles, less half of each box, to meet a hero who is still waiting at the gate.
  for (const auto& [display, speed] : {std::pair{Size{480, 320}, 0.5}, {{1136, 640}, 1}, {{2048, 1536}, 2}}) {
    TestGame game = TestGame::inRooms({{{10, "  S  c"}, {11, floorRow}}}, {.display = display});
    // The level's first frame has already run when the game is handed over, so the count starts
    // one earlier.
    const double entered = game["frame"] - 1;
    game.run("until heroState 2");
    // 48 - 12 - 9 leaves 27 to walk: 54 frames at 0.5, 27 at 1, and 13.5 at 2, which rounds up to
    // 14 as they meet within a frame.
    EXPECT_EQ(game["frame"] - entered, std::ceil((48 - 12 - 9) / speed));
  }
}

TEST(Gravok, ThrowsThreeEachWayAndHisFireKills) {
  TestGame game = TestGame::inRooms(
      {{{4, "               G"}, {5, "               #"}, {14, "# S    #"}, {15, floorRow}}},
      {.display = {480, 320}});
  const double entered = game["frame"] - 1;
  std::vector<double> throws;
  // The frame limit ends the loop if he stops throwing; the list then comes out short and fails
  // below.
  while (throws.size() < 5 && game["frame"] < 500) {
    game.wait(1);
    if (std::ranges::count(game.takeEvents(), "sound audio/sfx/gravok_attack_fire.wav"))
      throws.push_back(game["frame"] - entered);
  }
  // Throws come 51 frames apart, and the round starts again after 199 frames, so the fourth falls
  // on 262 and the fifth on 313.
  EXPECT_THAT(throws, testing::ElementsAre(63, 114, 165, 199 + 63, 199 + 114));
  EXPECT_EQ(game.services().profile.numberShotsTotal, 5);

  TestGame inRange = TestGame::inRooms({{{10, "  S                  G"}, {11, floorRow}}});
  inRange.run("until heroState 2 150");
  // Gravok stands in the right half, so a death left of the middle is the fire's work, not his
  // touch.
  EXPECT_LT(inRange["x"], 0);
}

TEST(Forms, LastThreeHundredAndNinetyMovingFramesAndTheRoomFreezesMeanwhile) {
  TestGame game = TestGame::inRooms({{{10, "# S g     #"}, {11, floorRow}}});
  game.run("until playState 3");
  const double x = game["x"];
  const double bonus = game["bonus"];
  game.run("stroke 0 50 48 50");
  EXPECT_EQ(game["pieces"], 2) << "he may draw on";
  game.run("until form 5 60");
  EXPECT_EQ(game["x"], x);
  EXPECT_NEAR(game["bonus"], bonus, 1);
  // The count runs from the frame the form takes hold: after 389 more he still has it, and the
  // next one ends it.
  game.wait(389);
  EXPECT_EQ(game["form"], 5);
  game.wait(1);
  EXPECT_EQ(game["form"], 0);
  EXPECT_THAT(game.takeEvents(), Contains("sound audio/sfx/tavo_transform_back.wav"));
}

TEST(FallingObject, FallsForEverAndKillsAllButSkyrend) {
  for (const Form form : {Form::POWERUP_NONE, Form::POWERUP_SKYREND}) {
    TestGame game = TestGame::inRooms({{{10, "  S"}, {11, floorRow}}});
    // The game hands out its hero as const, but the form is set here directly, without a pickup.
    auto& hero = const_cast<Character&>(game.hero());
    hero.setPowerup(form);
    FallingObject column(game.services().graphics, hero.pos.x / 2, {10, 40}, 10, 5);
    EXPECT_EQ(column.nodeTable().front().position.y, 400 * 2);
    EXPECT_EQ(column.nodeTable().back().position.y, 816 * 2);
    // Clears the sounds of the start, so that those counted below come from the column alone.
    game.takeEvents();
    // Only the column is stepped, so the hero stays under it throughout. Its first piece must then
    // be back at its starting height, and a hero it kills must be heard once, not once a frame.
    for (int frame = 0; frame < 51; ++frame) column.update(hero, hero.collisionRectangle());
    EXPECT_EQ(column.nodeTable().front().position.y, 400 * 2);
    EXPECT_EQ(game.takeEvents().size(), form == Form::POWERUP_NONE ? 1 : 0);
    EXPECT_EQ(hero.isAlive(), form == Form::POWERUP_SKYREND);
  }
}

} // namespace
} // namespace dravel
