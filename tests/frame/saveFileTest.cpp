#include "support/solutions.h"
#include "support/testStage.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

namespace dravel {
namespace {

Profile veteran() {
  Profile profile{.musicOn = 0, .numberTarrins = 1, .linesDrawnTotal = 4321};
  for (int level = 1; level <= 5; ++level) profile.levelCompleted({1, level}, 2, 1000 * level);
  return profile;
}

TEST(SaveGame, IsFortyNumbersAndReadsBack) {
  std::string fresh = "1/n1/n3/n0/n0/n0/n0/n0/n1/n1/n";
  for (int zero = 0; zero < 30; ++zero) fresh += "0/n";
  EXPECT_EQ(formatSaveGame({}), fresh);
  EXPECT_EQ(formatSaveGame({.levelStars = {0, 3}, .levelScores = {0, 99}}), fresh)
      << "locked levels are written as 0";
  EXPECT_EQ(parseSaveGame("/n" + formatSaveGame(veteran()) + "7/n7/n"), veteran());
}

TEST(SaveGame, ABadValueTakesItsDefaultAndTheOthersKeepTheirPlaces) {
  for (const std::string bad : {"", "x", "-1", "1.5", "nan", "99999999999999999999"}) {
    const Profile expected{.soundOn = 0, .musicOn = 0, .numberMutationsTotal = 7};
    EXPECT_EQ(parseSaveGame("0/n0/n" + bad + "/n7"), expected) << bad;
  }
  EXPECT_EQ(parseSaveGame("2/n1/n3/n0/n0/n0/n0/n0/n4/n16/n4/n"), Profile{});
}

// Levels 1 to `last` finished in turn.
Profile finishedUpTo(int last) {
  Profile profile;
  for (int number = 1; number <= last; ++number)
    profile.levelCompleted({(number - 1) / 5 + 1, (number - 1) % 5 + 1}, 1 + number % 3, 100 * number);
  return profile;
}

// As the save file holds the profile, but for one field.
std::string withField(const std::string& saved, std::size_t field, const std::string& value) {
  auto pieces = stringSplit(saved, "/n");
  pieces.at(field - 1) = value;
  std::string text;
  for (const auto piece : pieces) text.append(piece).append("/n");
  return text;
}

std::string withField(const Profile& profile, std::size_t field, const std::string& value) {
  return withField(formatSaveGame(profile), field, value);
}

TEST(SaveGame, ADamagedUnlockLosesNoFinishedLevel) {
  const Profile all = finishedUpTo(15), thirteen = finishedUpTo(13);
  const Profile fromScoreOnly{
      .numberChaptersUnlocked = 2, .numberLevelsUnlocked = 6, .levelScores = {10, 0, 0, 0, 20}};
  std::string unsplit = formatSaveGame(all);
  unsplit.erase(unsplit.find("/n"), 2);
  const std::tuple<std::string, std::string, Profile> cases[] = {
      {"levels 3", withField(all, 10, "3"), all},
      {"levels 1", withField(all, 10, "1"), all},
      {"levels 99", withField(thirteen, 10, "99"), thirteen},
      {"levels x", withField(thirteen, 10, "x"), thirteen},
      {"levels 0", withField(thirteen, 10, "0"), thirteen},
      {"chapters x", withField(thirteen, 9, "x"), thirteen},
      {"chapters 1", withField(thirteen, 9, "1"), thirteen},
      {"a score alone", withField(fromScoreOnly, 10, ""), fromScoreOnly},
  };
  for (const auto& [damage, text, saved] : cases) {
    const Profile loaded = parseSaveGame(text);
    const Profile again = parseSaveGame(formatSaveGame(loaded));
    EXPECT_EQ(again.levelStars, saved.levelStars) << damage;
    EXPECT_EQ(again.levelScores, saved.levelScores) << damage;
    EXPECT_EQ(loaded.numberLevelsUnlocked, saved.numberLevelsUnlocked) << damage;
    EXPECT_EQ(loaded.numberChaptersUnlocked, (loaded.numberLevelsUnlocked - 1) / 5 + 1) << damage;
  }
  // A lost separator or an empty first field moves every value after it; what the levels still show stays.
  for (const std::string& shifted : {unsplit, "/n/n" + formatSaveGame(all)}) {
    const Profile loaded = parseSaveGame(shifted);
    EXPECT_EQ(loaded.numberLevelsUnlocked, 15) << shifted;
    EXPECT_EQ(parseSaveGame(formatSaveGame(loaded)), loaded) << shifted;
  }
}

TEST(SaveGame, TheChaptersOpenFollowTheLevelsOpen) {
  // Levels 1 to 4 finished, but the chapters say 2: finishing 1-5 must still open 2-1.
  Profile profile = parseSaveGame(withField(withField(finishedUpTo(4), 9, "2"), 10, "5"));
  EXPECT_EQ(profile.numberChaptersUnlocked, 1);
  profile.levelCompleted({1, 5}, 2, 500);
  EXPECT_EQ(profile.numberLevelsUnlocked, 6);
  EXPECT_EQ(profile.numberChaptersUnlocked, 2);
  // The chapters unreadable and levels 11: chapter 3 is open, and 3-1 opens 3-2.
  profile = parseSaveGame(withField(withField(finishedUpTo(10), 9, "x"), 10, "11"));
  EXPECT_EQ(profile.numberChaptersUnlocked, 3);
  profile.levelCompleted({3, 1}, 2, 500);
  EXPECT_EQ(profile.numberLevelsUnlocked, 12);
}

TEST(Profile, KeepsTheBestAndOpensOnlyWhatComesNext) {
  Profile profile = veteran();
  EXPECT_EQ(profile.numberChaptersUnlocked, 2);
  EXPECT_EQ(profile.numberLevelsUnlocked, 6);
  profile.levelCompleted({1, 5}, 1, 9000);
  profile.levelCompleted({1, 2}, 3, 1);
  EXPECT_EQ(profile.numberLevelsUnlocked, 6);
  EXPECT_EQ(profile.levelStars, (Profile::PerLevel{2, 3, 2, 2, 2}));
  EXPECT_EQ(profile.levelScores, (Profile::PerLevel{1000, 2000, 3000, 4000, 9000}));
  profile.deleteGameProgress();
  EXPECT_EQ(profile, Profile{.musicOn = 0});
}

struct SaveFileTest : testing::Test, TestStage {
  SaveFile file{folder.path(), log};
};

TEST_F(SaveFileTest, AFullDiskLeavesTheOldFileWhole) {
  file.saveGame(veteran());
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit cramped{50, roomy.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &cramped);
  file.saveGame({});
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(warnings.str(), "Could not open file for writing\n");
  EXPECT_EQ(file.loadGame(), veteran());
}

TEST_F(SaveFileTest, TwoGamesSavingToOneFolderLoseNoProgressAndLeaveAWholeFile) {
  const Profile other{.numberTarrins = 2};
  file.saveGame(other);
  std::vector<pid_t> savers;
  for (const Profile& profile : {veteran(), other}) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int save = 0; save < 300; ++save) {
        file.saveGame(profile);
        if (!warnings.str().empty()) _exit(1);
      }
      _exit(0);
    }
    savers.push_back(saver);
  }
  const auto whole = testing::AnyOf(formatSaveGame(other), formatSaveGame(veteran()),
                                    formatSaveGame(mergeProgress(other, veteran())));
  for (int saving = 2, status = 0; saving > 0;) {
    EXPECT_THAT(readFile(folder.path() / "savegame16.txt").value_or("none"), whole);
    for (const pid_t saver : savers) {
      if (waitpid(saver, &status, WNOHANG) != saver) continue;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
      --saving;
    }
  }
  EXPECT_EQ(file.loadGame().levelScores, veteran().levelScores);
}

TEST(SaveFile, TwoGamesOnOneStorageKeepEachOthersProgressTillItIsDeleted) {
  const TemporaryFolder storage;
  TestGame first({.storage = storage.path()});
  TestGame second({.level = LevelChoice{1, 1}, .storage = storage.path()}); // on a new game
  first.services().profile = finishedUpTo(15);
  first.services().saveGame();
  for (const std::string& command : solutionOf({1, 1}, 2)) second.run(command);

  const Profile saved = second.saved();
  EXPECT_EQ(saved.numberLevelsUnlocked, 15);
  EXPECT_EQ(saved.levelStars[0], 3);
  EXPECT_EQ(saved.levelScores[0], second.services().profile.levelScores[0]) << "the better score";
  for (std::size_t level = 1; level < saved.levelStars.size(); ++level) {
    EXPECT_EQ(saved.levelStars[level], finishedUpTo(15).levelStars[level]) << level;
    EXPECT_EQ(saved.levelScores[level], finishedUpTo(15).levelScores[level]) << level;
  }
  second.services().deleteGameProgress();
  EXPECT_EQ(second.saved(), Profile{});
}

TEST_F(SaveFileTest, ASaveSweepsAwayOnlyTheDraftsThatAKilledGameLeft) {
  const auto draft = [&](const std::string& name, std::chrono::minutes age) {
    const auto path = folder.path() / name;
    write(name, "half a save");
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    return path;
  };
  const auto abandoned = draft("savegame16.txt.0123456789abcdef.new", std::chrono::minutes(60));
  const auto writing = draft("savegame16.txt.fedcba9876543210.new", std::chrono::minutes(0));
  const auto notOurs = draft("savegame16.txt.mine.new", std::chrono::minutes(60));
  const auto otherFile = draft("records.txt.0123456789abcdef.new", std::chrono::minutes(60));
  file.saveGame(veteran());
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  for (const auto& kept : {writing, notOurs, otherFile}) EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
  EXPECT_EQ(file.loadGame(), veteran());
}

TEST(SaveFile, AStorageThatCannotBeAFolderIsToldOfAtStartUp) {
  const TemporaryFolder folder;
  replaceFile(folder.path() / "plain", "", Durability::cache);
  const std::pair<std::string, bool> cases[] = {
      {"plain", true}, {"plain/deeper", true}, {"new/folder", false}};
  for (const auto& [storage, told] : cases) {
    const TestGame game({.storage = folder.path() / storage});
    EXPECT_EQ(game.warnings.str().find(storage + ": not a folder") != std::string::npos, told)
        << storage << ": " << game.warnings.str();
  }
}

TEST_F(SaveFileTest, AKillWhileSavingLeavesTheOldFileOrTheNew) {
  const Profile other{.numberTarrins = 2};
  file.saveGame(other);
  for (int round = 0; round < 200; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    while (saver == 0) {
      file.saveGame(veteran());
      file.saveGame(other);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 20 * round));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_THAT(readFile(folder.path() / "savegame16.txt").value(),
                testing::AnyOf(formatSaveGame(other), formatSaveGame(veteran()),
                               formatSaveGame(mergeProgress(other, veteran()))));
  }
}

} // namespace
} // namespace dravel
