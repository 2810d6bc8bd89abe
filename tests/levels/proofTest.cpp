// Proves that each level can be won, that it cannot be won by watching, and that it forgives a human hand.
#include "support/solutions.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace dravel {
namespace {

using testing::IsEmpty;

constexpr Size displays[] = {{480, 320}, {1136, 640}, {2048, 1536}};

std::vector<std::string> solutionFor(TestGame& game) {
  if (!game.app().level()) throw std::runtime_error(game.warnings.str());
  return solutionOf(game.app().level()->choice(), game.services().graphics.textureScalar);
}

bool heroHasDied(TestGame& game) { return tellsOfHurt(game.takeEvents()); }

// Plays the solution with every stroke a little off and a little late. Gives what went wrong, if anything.
std::optional<std::string> playShaken(const LevelChoice& level, unsigned seed) {
  std::mt19937 random(seed);
  const auto shift = [&] { return static_cast<double>(random() % 601) / 100 - 3; };
  TestGame game({.level = level});
  std::string room = "until room 1";
  for (const std::string& command : solutionFor(game)) {
    const auto words = splitWords(command);
    try {
      if (words[0] == "stroke") {
        const Point offset{shift(), shift()};
        std::vector<Point> path;
        for (std::size_t at = 1; at + 1 < words.size(); at += 2)
          path.push_back(
              Point{parseNumber<double>(words[at]).value(), parseNumber<double>(words[at + 1]).value()} +
              offset);
        game.wait(static_cast<long>(random() % 4));
        game.stroke(path);
      } else {
        game.runLine(command);
      }
    } catch (const ScriptError&) {
      return fmt::format("{} at \"{}\" after \"{}\"", heroHasDied(game) ? "died" : "stuck", command, room);
    }
    if (heroHasDied(game)) return fmt::format("died at \"{}\" after \"{}\"", command, room);
    if (command.starts_with("until room")) room = command;
  }
  return std::nullopt;
}

class LevelProof : public testing::TestWithParam<LevelChoice> {};

TEST_P(LevelProof, ItsSolutionEarnsThreeStarsOnEveryDisplay) {
  for (const Size display : displays) {
    SCOPED_TRACE(display.width);
    TestGame game({.level = GetParam(), .display = display});
    for (const std::string& command : solutionFor(game)) {
      ASSERT_THAT(command, testing::ContainsRegex("^(wait|until|stroke|tap) "));
      game.run(command);
      ASSERT_FALSE(heroHasDied(game)) << "by the end of: " << command;
    }
    const Profile& profile = game.services().profile;
    EXPECT_EQ(game["screen"], 9);
    EXPECT_EQ(profile.levelStars.at(GetParam().levelNumber() - 1), 3);
    EXPECT_GT(profile.levelScores.at(GetParam().levelNumber() - 1), 0);
    EXPECT_EQ(profile.numberTarrins, 3);
    EXPECT_THAT(game.resources().missing(), IsEmpty());
  }
}

// Plays the solution up to the first frame of play in that room, so that the room is entered as the player
// enters it: through the gate of the room before, or from the level's start. False once there is no such
// room.
bool enterRoom(TestGame& game, int room) {
  for (const std::string& command : solutionFor(game)) {
    if (game["screen"] != 6 || (game["room"] == room && game["playState"] == 1)) break;
    game.run(command);
  }
  return game["screen"] == 6;
}

TEST_P(LevelProof, NoRoomIsLeftByAPlayerWhoDrawsNothing) {
  for (const Size display : displays) {
    for (int room = 1;; ++room) {
      TestGame game({.level = GetParam(), .display = display});
      if (!enterRoom(game, room)) break;
      EXPECT_THROW(game.run("until heroState 4 1800"), ScriptError)
          << "room " << room << " at " << display.width;
    }
  }
}

// The hero waits 2.5 s at the gate; the 3.5 s of running after that must not take him into harm's way, so
// that a player who has not drawn yet has the time to read the room.
TEST_P(LevelProof, EveryRoomGivesSixSecondsToReadIt) {
  constexpr int safeFrames = 6 * frameRate;
  for (const Size display : displays) {
    for (int room = 1;; ++room) {
      TestGame game({.level = GetParam(), .display = display});
      if (!enterRoom(game, room)) break;
      game.takeEvents();
      for (int frame = 1; frame <= safeFrames; ++frame) {
        game.wait(1);
        if (heroHasDied(game)) {
          ADD_FAILURE() << "room " << room << " at " << display.width << ": he dies after " << frame
                        << " frames without a line";
          break;
        }
      }
    }
  }
}

// DRAVEL_SHAKEN_RUNS asks for more runs, to measure a level's margins more closely.
TEST_P(LevelProof, ItForgivesAShakyHand) {
  const char* asked = std::getenv("DRAVEL_SHAKEN_RUNS");
  const int runs = asked ? std::max(1, std::atoi(asked)) : 30;
  std::map<std::string, int> failures;
  int won = 0;
  for (int seed = 1; seed <= runs; ++seed) {
    const auto failure = playShaken(GetParam(), seed);
    ++(failure ? failures[*failure] : won);
  }
  fmt::print("Won {} of {} shaken runs\n", won, runs);
  for (const auto& [failure, times] : failures) fmt::print("  {} times {}\n", times, failure);
  // Four in five of every level's runs, which makes it so for the game as a whole too.
  EXPECT_GE(won * 5, runs * 4);
}

INSTANTIATE_TEST_SUITE_P(, LevelProof, testing::ValuesIn(everyLevel()), [](const auto& test) {
  return fmt::format("{}_{}", test.param.currentChapter, test.param.currentLevel);
});

} // namespace
} // namespace dravel
