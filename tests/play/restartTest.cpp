// A room tried again, after a death or from the pause menu, is as it was when the hero came in.
#include "support/seeingRenderer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

constexpr Point pauseButton{528, 290};
constexpr Point retryButton{369, 160};
constexpr Point backButton{51, 282};

// Vaultrok runs down the crawlet, or butts the ceiling out from under Gravok, and then runs off the ledge.
const RoomMap crawletOnTheLedge{{10, "  S v          c"}, {11, " #################"}};
const RoomMap gravokOnTheCeiling{{5, "          G"}, {6, "        CCCCC"}, {10, "  S v"}, {11, " ########"}};

// How many pictures of the foes and of the blocks are on show, by picture file.
std::map<std::string, int> foesAndBlocksSeen(SeeingRenderer& eyes, TestGame& game) {
  std::map<std::string, int> seen;
  for (const auto& picture : eyes.look(game))
    if (picture.file.starts_with("Character_crawlet") || picture.file.starts_with("Character_gravok") ||
        picture.file.starts_with("Tilesheet"))
      ++seen[picture.file];
  return seen;
}

TEST(Restart, BringsBackTheFoesKilledAndTheBlocksBrokenInTheFailedAttempt) {
  const struct {
    const char* name;
    const RoomMap& room;
    double walls; // broken on the way
    bool byRetry;
  } cases[] = {
      {"crawlet", crawletOnTheLedge, 0, false},
      {"crawlet", crawletOnTheLedge, 0, true},
      {"gravok", gravokOnTheCeiling, 5, false},
      {"gravok", gravokOnTheCeiling, 5, true},
  };
  for (const auto& [name, room, walls, byRetry] : cases) {
    SCOPED_TRACE(testing::Message() << name << (byRetry ? " by retry" : " after a death"));
    SeeingRenderer eyes;
    TestGame game = TestGame::inRooms({room}, {.renderer = &eyes});
    game.run("until heroState -1");
    const auto atEntry = foesAndBlocksSeen(eyes, game);

    game.run("until kills 1 300; wait 30");
    EXPECT_EQ(game["walls"], walls);
    ASSERT_NE(foesAndBlocksSeen(eyes, game), atEntry) << "nothing went out of view";
    if (byRetry) {
      game.press(pauseButton);
      game.press(retryButton);
    } else {
      game.run("until heroState 3; until heroState -1 200");
    }
    EXPECT_EQ(game["kills"], 0);
    EXPECT_EQ(game["walls"], 0);
    EXPECT_EQ(foesAndBlocksSeen(eyes, game), atEntry);

    game.run("until kills 1 300; wait 30"); // as in the first attempt
    EXPECT_EQ(game["walls"], walls);
  }
}

// A crawlet's death stands still under the pause menu, and it has gone when the game goes on.
TEST(Pause, HoldsACrawletsDeathUntilThePauseIsOver) {
  SeeingRenderer eyes;
  TestGame game = TestGame::inRooms({crawletOnTheLedge}, {.renderer = &eyes});
  const auto crawlets = [&] { return foesAndBlocksSeen(eyes, game)["Character_crawlet.png"]; };
  game.run("until kills 1 300");
  game.run(fmt::format("tap {} {}; wait 2", pauseButton.x - 284, pauseButton.y - 160));
  ASSERT_EQ(game["playState"], 3);
  game.wait(60);
  EXPECT_EQ(crawlets(), 1);
  game.press(backButton);
  EXPECT_EQ(game["playState"], 1);
  EXPECT_EQ(crawlets(), 0);
}

} // namespace
} // namespace dravel
