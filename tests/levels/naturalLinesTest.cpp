// Measures the lines a young player draws where a room's picture invites them, rather than the lines its
// solution knows: the tries in levels/natural, played on the game's own rules.
//
// Each try opens with `until room N`. The room is entered as the player enters it, by the level's solution,
// and the try's own lines are played there. It works when Tavo then leaves that room by its exit, or ends the
// level, within 45 seconds and without once being hurt. A try that leaves a second obstacle of its room to
// the solution's line for it carries that line itself.
#include "support/solutions.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace dravel {
namespace {

struct Try {
  LevelChoice level;
  int room = 0;
  int line = 0; // in its file, for reading a failure
  std::vector<std::string> commands;
};

// The level's tries; none if it has no file.
std::vector<Try> triesOf(const LevelChoice& level) {
  const std::string file = fmt::format("{}/levels/natural/{}-{}.replay", DRAVEL_SOURCE_DIR,
                                       level.currentChapter, level.currentLevel);
  std::vector<Try> tries;
  const auto script = readFile(file);
  if (!script) return tries;
  for (int number = 0; const auto line : splitLines(*script)) {
    ++number;
    const auto words = splitWords(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    if (words.size() == 3 && words[0] == "until" && words[1] == "room")
      tries.push_back({level, parseNumber<int>(words[2]).value(), number, {}});
    else if (tries.empty())
      throw std::runtime_error(fmt::format("{}:{}: a try opens with \"until room N\"", file, number));
    else
      tries.back().commands.push_back(fmt::format("{}", fmt::join(words, " ")));
  }
  return tries;
}

// Nothing if the try works; otherwise what went wrong.
std::optional<std::string> play(const Try& attempt) {
  TestGame game({.level = attempt.level});
  const auto solution = solutionOf(attempt.level, game.services().graphics.textureScalar);
  for (const std::string& command : solution) {
    if (game["screen"] != 6 || (game["room"] == attempt.room && game["playState"] == 1)) break;
    game.run(command);
  }
  if (game["screen"] != 6 || game["room"] != attempt.room) return "the solution never reaches the room";
  game.takeEvents();

  const auto through = [&] {
    return game["screen"] == 9 || (game["screen"] == 6 && game["room"] > attempt.room);
  };
  for (const std::string& command : attempt.commands) {
    try {
      game.run(command);
    } catch (const ScriptError&) {
      return fmt::format("stuck at \"{}\"", command);
    }
    if (tellsOfHurt(game.takeEvents())) return fmt::format("hurt by \"{}\"", command);
    if (through()) return std::nullopt;
  }
  for (int frame = 0; frame < 45 * frameRate && !through(); ++frame) {
    game.wait(1);
    if (tellsOfHurt(game.takeEvents())) return fmt::format("hurt, {:.0f} {:.0f}", game["x"], game["y"]);
  }
  if (!through()) return fmt::format("still in the room at {:.0f} {:.0f}", game["x"], game["y"]);
  return std::nullopt;
}

// DRAVEL_NATURAL_LEVELS=1-3,2-4 measures only those levels, while their rooms are being shaped.
std::vector<LevelChoice> levelsToMeasure() {
  const char* asked = std::getenv("DRAVEL_NATURAL_LEVELS");
  std::vector<LevelChoice> levels;
  for (const LevelChoice& level : everyLevel())
    if (!asked || std::string_view(asked).find(fmt::format("{}-{}", level.currentChapter,
                                                           level.currentLevel)) != std::string_view::npos)
      levels.push_back(level);
  return levels;
}

TEST(NaturalLines, NineInTenWorkAndHalfInEveryRoom) {
  std::vector<Try> tries;
  for (const LevelChoice& level : levelsToMeasure())
    std::ranges::move(triesOf(level), std::back_inserter(tries));
  ASSERT_FALSE(tries.empty());

  // Each try is a game of its own, so they share out over the machine's cores.
  std::vector<std::optional<std::string>> failures(tries.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned worker = 0; worker < std::max(1u, std::thread::hardware_concurrency()); ++worker)
    workers.emplace_back([&] {
      for (std::size_t at; (at = next++) < tries.size();) {
        try {
          failures[at] = play(tries[at]);
        } catch (const std::exception& error) {
          failures[at] = error.what();
        }
      }
    });
  workers.clear();

  struct Figures {
    int lines = 0;
    int works = 0;
  };
  std::map<std::tuple<int, int, int>, Figures> rooms;
  Figures whole;
  for (std::size_t at = 0; at < tries.size(); ++at) {
    const Try& attempt = tries[at];
    Figures& room = rooms[{attempt.level.currentChapter, attempt.level.currentLevel, attempt.room}];
    ++room.lines;
    ++whole.lines;
    if (!failures[at]) {
      ++room.works;
      ++whole.works;
    }
  }

  fmt::print("room     lines  works  share\n");
  for (const auto& [key, figures] : rooms) {
    const auto [chapter, level, room] = key;
    fmt::print("{}-{} {}    {:5}  {:5}  {:4.0f} %\n", chapter, level, room, figures.lines, figures.works,
               100.0 * figures.works / figures.lines);
  }
  fmt::print("all      {:5}  {:5}  {:4.0f} %\n", whole.lines, whole.works, 100.0 * whole.works / whole.lines);
  for (std::size_t at = 0; at < tries.size(); ++at)
    if (failures[at])
      fmt::print("  fails: {}-{}.replay:{}: {}\n", tries[at].level.currentChapter,
                 tries[at].level.currentLevel, tries[at].line, *failures[at]);

  // Nine lines in ten overall, three in four in every room of the first chapter, where a player learns the
  // game, and half in every other room.
  EXPECT_GE(whole.works * 10, whole.lines * 9);
  for (const auto& [key, figures] : rooms) {
    const auto [chapter, level, room] = key;
    const int share = chapter == 1 ? 75 : 50;
    EXPECT_GE(figures.works * 100, figures.lines * share) << chapter << "-" << level << " room " << room;
  }
}

} // namespace
} // namespace dravel
