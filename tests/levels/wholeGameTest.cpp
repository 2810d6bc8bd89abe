/*
 * Plays one script through a single game, so progress carries over from command to command, then
 * checks what was saved, reported and warned of.
 */
#include "support/solutions.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

TEST(WholeGame, IsWonByTouchesAloneWithEveryStar) {
  TestGame game;
  for (const std::string& command : wholeGameScript()) game.run(command);
  EXPECT_THAT(game.saved().levelStars, testing::Each(3));
  // Other events may come too, in any order.
  EXPECT_THAT(game.takeEvents(), testing::IsSupersetOf({"achievement chap1 100", "achievement chap2all 100",
                                                        "achievement chap3 100"}));
  EXPECT_EQ(game.warnings.str(), "");
}

} // namespace
} // namespace dravel
