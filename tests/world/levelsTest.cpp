/*
 * Checks how level text is parsed, how the game carries on after a malformed level, and which
 * backdrop a level gets. The text comes from `levelFileOf`, so the parser is tested on the same
 * layout that other tests play.
 */
#include "support/testGame.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const RoomMap room{{1, "S"}, {2, "#"}};

// Changes the first match only. `from` must occur in the text, or `replace` throws.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(LevelFile, EachFaultIsGivenWithItsLine) {
  const std::string sound = levelFileOf({room});
  const std::tuple<std::string, int, const char*> cases[] = {
      {"", 1, "end of the file"},
      {replaced(sound, "numberRooms 1", "numberRooms 6"), 1, "from 1 to 5"},
      {replaced(sound, "numberRooms 1", "numberRooms 2"), 107, "room2"},
      {replaced(sound, "backgrounds\n0 ", "backgrounds\n"), 24, "\"information\""},
      {replaced(sound, "objects\n0", "objects\nacorn"), 67, "\"acorn\""},
      {replaced(sound, "platforms\n0", "platforms\n64"), 88, "from 0 to 63"},
      {replaced(sound, "dangers\n0", "dangers\n-1"), 46, "from 0 to 3"},
      {levelFileOf({{{1, "S G"}, {3, "G"}}}), 48, "second boss"},
      {levelFileOf({{{1, "F"}}}), 24, "no start gate"},
      {sound + "0\n", 108, "after the last room"},
  };
  for (const auto& [text, line, reason] : cases) {
    const auto parsed = parseLevel(text);
    ASSERT_TRUE(std::holds_alternative<LevelFault>(parsed)) << reason;
    EXPECT_EQ(std::get<LevelFault>(parsed).line, line) << reason;
    EXPECT_THAT(std::get<LevelFault>(parsed).reason, HasSubstr(reason));
  }
}

// Only level 2-3 is broken, so starting 2-4 afterwards shows that the game can still play.
TEST(Levels, AMalformedLevelIsMissingAndLeadsBackToLevelSelect) {
  TestGame game = TestGame::inRooms(
      {room}, {.level = LevelChoice{2, 3}, .files = {{"levels/level_2_3.txt", "numberRooms x"}}});
  EXPECT_THAT(game.warnings.str(), testing::MatchesRegex("[^\n]*level_2_3.txt:1: [^\n]*\n"));
  EXPECT_THAT(game.resources().missing(), ElementsAre("levels/level_2_3.txt"));
  game.run("until screen 4 1; until buttonLevel 0 30");
  game.app().startLevel(2, 4);
  game.run("until level 4 1");
}

TEST(Levels, TheBackdropsTakeTurnsButTheLastIsSavedForTheFinale) {
  TestGame game({.rooms = {room}});
  const Levels levels(game.services().resources, game.services().log);
  EXPECT_EQ(levels.find({2, 4})->theme.background, "Background_01b");
  EXPECT_EQ(levels.find({3, 4})->theme.background, "Background_02a");
  EXPECT_EQ(levels.find({3, 5})->theme.background, "Background_02b");
}

} // namespace
} // namespace dravel
