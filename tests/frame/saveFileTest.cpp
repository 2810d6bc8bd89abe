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

TEST(SaveGame, ADamagedLevelsUnlockedIsRebuiltFromTheLevelsFinished) {
  Profile farOn;
  for (int number = 1; number <= 13; ++number)
    farOn.levelCompleted({(number - 1) / 5 + 1, (number - 1) % 5 + 1}, 1 + number % 3, 100 * number);
  const auto damaged = [](const Profile& profile, const std::string& levels) {
    const std::string saved = formatSaveGame(profile);
    const auto pieces = stringSplit(saved, "/n");
    std::string text;
    for (std::size_t index = 0; index < pieces.size(); ++index)
      text.append(index == 9 ? levels : pieces[index]).append("/n");
    return text;
  };
  const Profile fromScoreOnly{
      .numberChaptersUnlocked = 2, .numberLevelsUnlocked = 6, .levelScores = {10, 0, 0, 0, 20}};
  const std::tuple<Profile, std::string, Profile::Count, Profile::Count> cases[] = {
      {farOn, "99", 14, 3},      {farOn, "x", 14, 3},     {farOn, "0", 14, 3},
      {fromScoreOnly, "", 6, 2}, {Profile{}, "16", 1, 1},
  };
  for (const auto& [profile, levels, unlocked, chapters] : cases) {
    const Profile loaded = parseSaveGame(damaged(profile, levels));
    EXPECT_EQ(loaded.numberLevelsUnlocked, unlocked) << levels;
    EXPECT_EQ(loaded.numberChaptersUnlocked, chapters) << levels;
    EXPECT_EQ(parseSaveGame(formatSaveGame(loaded)).levelStars, profile.levelStars)
        << "nothing lost by saving";
    EXPECT_EQ(parseSaveGame(formatSaveGame(loaded)).levelScores, profile.levelScores) << levels;
  }
  EXPECT_EQ(parseSaveGame(damaged(farOn, "3")).numberLevelsUnlocked, 3)
      << "a sound value is taken as it stands";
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

TEST_F(SaveFileTest, TwoGamesSavingToOneFolderLoseNoSaveAndLeaveOneOrTheOtherWhole) {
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
  for (int saving = 2, status = 0; saving > 0;) {
    EXPECT_THAT(readFile(folder.path() / "savegame16.txt").value_or("none"),
                testing::AnyOf(formatSaveGame(other), formatSaveGame(veteran())));
    for (const pid_t saver : savers) {
      if (waitpid(saver, &status, WNOHANG) != saver) continue;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
      --saving;
    }
  }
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
                testing::AnyOf(formatSaveGame(other), formatSaveGame(veteran())));
  }
}

} // namespace
} // namespace dravel
