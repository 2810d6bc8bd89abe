#include "support/menuGame.h"
#include "support/solutions.h"
#include "support/testStage.h"

#include <gmock/gmock.h>

#include <csignal>
#include <numeric>
#include <thread>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravel {
namespace {

Profile veteran() {
  Profile profile{.musicOn = 0, .numberTarrins = 1, .linesDrawnTotal = 4321};
  for (int level = 1; level <= 5; ++level) profile.levelCompleted({1, level}, 2, 1000 * level);
  return profile;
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
  auto pieces = splitFields(saved, "/n");
  pieces.at(field - 1) = value;
  std::string text;
  for (const auto piece : pieces) text.append(piece).append("/n");
  return text;
}

std::string withField(const Profile& profile, std::size_t field, const std::string& value) {
  return withField(formatSaveGame(profile), field, value);
}

TEST(SaveGame, IsFortyNumbersAndReadsBack) {
  std::string fresh = "1/n1/n3/n0/n0/n0/n0/n0/n1/n1/n";
  for (int zero = 0; zero < 30; ++zero) fresh += "0/n";
  EXPECT_EQ(formatSaveGame({}), fresh);
  EXPECT_EQ(formatSaveGame({.levelStars = {0, 3}, .levelScores = {0, 99}}), fresh)
      << "locked levels are written as 0";
  EXPECT_EQ(parseSaveGame(formatSaveGame(veteran()) + "7/n7/n"), veteran());
  EXPECT_EQ(readSaveGame(formatSaveGame(veteran(), 12345)).erasure, 12345);
  EXPECT_EQ(readSaveGame(formatSaveGame(veteran())).erasure, 0);
}

TEST(SaveGame, ATotalStopsAtTheLargestThatItCanBeReadBackAs) {
  const Profile::Count most = std::numeric_limits<std::int32_t>::max();
  Profile profile{.linesDrawnTotal = most - 1};
  profile.linesDrawnTotal += 8; // two wins of four lines
  EXPECT_EQ(parseSaveGame(formatSaveGame(profile)).linesDrawnTotal, most);
}

TEST(SaveGame, ABadValueTakesItsDefaultAndTheOthersKeepTheirPlaces) {
  for (const std::string bad : {"", "x", "-1", "1.5", "nan", "99999999999999999999"}) {
    const Profile expected{.soundOn = 0, .musicOn = 0, .numberMutationsTotal = 7};
    EXPECT_EQ(parseSaveGame("0/n0/n" + bad + "/n7"), expected) << bad;
  }
  EXPECT_EQ(parseSaveGame("2/n1/n3/n0/n0/n0/n0/n0/n4/n16/n4/n"), Profile{});
  // The first field too: the others stay where they are, and nothing moves a level down.
  Profile quiet = veteran();
  quiet.soundOn = 0;
  EXPECT_EQ(parseSaveGame(withField(quiet, 1, "")), veteran());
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
  // A lost separator, or two fields too many in front, moves every value after it; what the levels still
  // show stays.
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

// What a save hands to the file is the game's profile whole, a level played before it was open included.
TEST(SaveGame, ASaveOnItsWayToTheFileKeepsEveryValue) {
  SaveChange change{.profile = veteran(), .since = {finishedUpTo(3), 77}, .erasing = 12345};
  change.profile.levelCompleted({2, 2}, 3, 2200);
  change.won.add(7, 3, 2200);
  change.won.add(1, 1, 10);
  EXPECT_EQ(readSaveChange(formatSaveChange(change)), change);
  change.erasing = 0;
  EXPECT_EQ(readSaveChange(formatSaveChange(change)), change);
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
  const auto written = file.saveGame({});
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written.saved);
  EXPECT_EQ(written.error, std::errc::file_too_large);
  EXPECT_EQ(file.loadGame().profile, veteran());
}

TEST_F(SaveFileTest, TwoGamesSavingToOneFolderLoseNoProgressAndLeaveAWholeFile) {
  const Profile other{.numberTarrins = 2};
  file.saveGame(other);
  std::vector<pid_t> savers;
  for (const Profile& profile : {veteran(), other}) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int save = 0; save < 300; ++save)
        if (!file.saveGame(profile).saved) _exit(1);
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
  EXPECT_EQ(file.loadGame().profile.levelScores, veteran().levelScores);
}

TEST(SaveFile, TwoGamesOnOneStorageKeepEachOthersProgressTillItIsDeleted) {
  const TemporaryFolder storage;
  TestGame first({.storage = storage.path()});
  TestGame second({.level = LevelChoice{1, 1}, .storage = storage.path()}); // on a new game
  first.services().profile = finishedUpTo(15);
  first.services().saveGame();
  ASSERT_EQ(first.saved().numberLevelsUnlocked, 15); // before the second game deletes it, and not after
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

// Another process that takes the storage folder and holds it, as a game halted in the middle of its save
// would, until it is killed or a minute has passed.
pid_t holdFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int held[2];
  EXPECT_EQ(pipe(held), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0 || flock(descriptor, LOCK_EX) != 0) _exit(1);
    (void)!write(held[1], "h", 1);
    sleep(60);
    _exit(0);
  }
  char answer = 0;
  EXPECT_EQ(read(held[0], &answer, 1), 1) << "the folder could not be held";
  close(held[0]);
  close(held[1]);
  return holder;
}

bool isRunning(pid_t process) { return waitpid(process, nullptr, WNOHANG) == 0; }

// The changes that games which could not wait for the folder any longer left beside the file.
std::vector<std::string> changesLeftBeside(const std::filesystem::path& file) {
  std::vector<std::string> left;
  for (const auto& entry : entriesOf(file.parent_path()))
    if (isTaggedName(entry.path().filename().string(), file.filename().string(), ".change"))
      left.push_back(readFile(entry.path()).value_or(""));
  return left;
}

TEST(SaveFile, AFolderHeldElsewhereStopsNoFrameAndIsNeverWrittenPast) {
  const TemporaryFolder storage;
  const auto save = storage.path() / "savegame16.txt";
  const auto records = storage.path() / "records.txt";
  const pid_t holder = holdFolder(storage.path());
  {
    TestGame game({.level = LevelChoice{1, 1}, .storage = storage.path()});
    // Every gate saves, and the level's end saves and writes the best score.
    for (const std::string& command : solutionOf({1, 1}, 2)) game.run(command);
    EXPECT_EQ(game.services().profile.levelStars[0], 3);
    game.services().profile.numberTarrins = 1;
    game.services().saveGame();
    EXPECT_FALSE(fileExists(save) || fileExists(records)) << "written while another game held the folder";
  } // and it quits, waiting for the folder no longer than a quitting game does
  ASSERT_TRUE(isRunning(holder)) << "the game waited until the folder was let go";
  EXPECT_FALSE(fileExists(save) || fileExists(records)) << "written while another game held the folder";
  ASSERT_THAT(changesLeftBeside(save), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(changesLeftBeside(records), testing::Contains(testing::HasSubstr("chapter01 ")));

  // The next game finds what was left, while the folder is still held, and writes it once it is let go.
  TestGame next({.storage = storage.path()});
  EXPECT_EQ(next.services().profile.levelStars[0], 3);
  EXPECT_EQ(next.services().profile.numberTarrins, 1);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  next.services().saveGame();
  next.services().outward.reportScore("chapter02", 1);
  EXPECT_EQ(next.saved(), next.services().profile);
  EXPECT_THAT(readFile(records).value_or(""), testing::HasSubstr("chapter01 "));
  EXPECT_TRUE(changesLeftBeside(save).empty() && changesLeftBeside(records).empty());
}

bool hasDraftIn(const std::filesystem::path& folder) {
  return std::ranges::any_of(entriesOf(folder), [](const auto& entry) {
    const auto name = entry.path().filename().string();
    return isDraftName(name, "savegame16.txt") || isDraftName(name, "records.txt");
  });
}

// Another game, in a process of its own, which draws a line and saves, over and over, each best score a
// little better than the last, until it hears that it should stop.
pid_t startABusyGame(const std::filesystem::path& storage, int stop) {
  const pid_t busy = fork();
  if (busy != 0) return busy;
  // A group of its own: a stopped process in the test's group would be sent a hangup whenever that group
  // lost its last tie to the rest of the session, as happens while the tests come and go around it.
  setpgid(0, 0);
  fcntl(stop, F_SETFL, O_NONBLOCK);
  TestGame game({.storage = storage});
  char heard = 0;
  for (int round = 1; read(stop, &heard, 1) != 1; ++round) {
    ++game.services().profile.linesDrawnTotal;
    game.services().saveGame();
    game.services().outward.reportScore("chapter01", round);
    game.finishWrites();
  }
  _exit(0);
}

// Stops that game at a moment when it has read a file and not yet put what it wrote in its place.
bool stopInsideItsSave(pid_t game, const std::filesystem::path& storage) {
  for (int attempt = 0; attempt < 100'000; ++attempt) {
    int status = 0;
    kill(game, SIGSTOP);
    waitpid(game, &status, WUNTRACED);
    if (hasDraftIn(storage)) return true;
    kill(game, SIGCONT);
    std::this_thread::sleep_for(std::chrono::microseconds(attempt % 97 * 7));
  }
  return false;
}

// The other game is stopped inside its save, and this one has to quit before it goes on. When it does, it
// puts in place what it built from the file before this game won or deleted anything: and yet that is kept.
TEST(SaveFile, AGameStoppedInsideItsSaveUndoesNothingThatAnotherGameDidMeanwhile) {
  const Profile before = finishedUpTo(6);
  for (const bool deletes : {false, true}) {
    SCOPED_TRACE(deletes ? "a deletion" : "a win");
    const TemporaryFolder storage;
    std::ostringstream quiet;
    const Log log(quiet);
    SaveFile(storage.path(), log).saveGame(before);
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    const pid_t other = startABusyGame(storage.path(), stop[0]);
    ASSERT_TRUE(stopInsideItsSave(other, storage.path()));

    Profile won;
    {
      TestGame game({.level = LevelChoice{1, 1}, .storage = storage.path()});
      if (deletes) {
        game.services().deleteGameProgress();
      } else {
        for (const std::string& command : solutionOf({1, 1}, 2)) game.run(command);
      }
      won = game.services().profile;
    }
    EXPECT_EQ(write(stop[1], "s", 1), 1);
    kill(other, SIGCONT);
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game ended with " << status;
    close(stop[0]);
    close(stop[1]);

    TestGame next({.storage = storage.path()});
    const Profile& found = next.services().profile;
    if (deletes) {
      EXPECT_EQ(found.numberLevelsUnlocked, 1);
      EXPECT_EQ(found.levelStars, Profile::PerLevel{});
      EXPECT_EQ(found.levelScores, Profile::PerLevel{});
    } else {
      EXPECT_EQ(found.levelStars[0], 3);
      EXPECT_EQ(found.levelScores[0], won.levelScores[0]);
      EXPECT_EQ(found.numberLevelsUnlocked, before.numberLevelsUnlocked);
    }
    // Written as the next game saves, with the best scores of both.
    next.services().saveGame();
    next.services().outward.reportScore("chapter02", 1);
    EXPECT_EQ(next.saved(), found);
    const auto records = readFile(storage.path() / "records.txt").value_or("");
    if (!deletes) {
      EXPECT_THAT(records,
                  testing::HasSubstr(fmt::format(
                      "chapter01 {}\n", std::accumulate(won.levelScores.begin(), won.levelScores.begin() + 5,
                                                        Profile::Count{0}))));
    }
    EXPECT_TRUE(changesLeftBeside(storage.path() / "savegame16.txt").empty());
  }
}

// The player's second win of a level scores less than the first, which another game has deleted since.
TEST(SaveFile, ALevelWonAgainAfterAnotherGameDeletedTheProgressCountsAsWon) {
  const TemporaryFolder storage;
  Profile held = finishedUpTo(6);
  held.levelCompleted({1, 1}, 3, 99'999);
  TestGame game({.level = LevelChoice{1, 1}, .profile = held, .storage = storage.path()});
  TestGame other({.storage = storage.path()});
  other.services().deleteGameProgress();
  ASSERT_EQ(other.saved(), Profile{});

  for (const std::string& command : solutionOf({1, 1}, 2)) game.run(command);
  game.run("wait 60");
  const Profile saved = game.saved();
  EXPECT_EQ(saved.levelStars, (Profile::PerLevel{3}));
  EXPECT_GT(saved.levelScores[0], 0);
  EXPECT_LT(saved.levelScores[0], 99'999) << "the score of this win, not of the one deleted";
  EXPECT_EQ(saved.numberLevelsUnlocked, 2);
  EXPECT_EQ(game.services().profile, saved) << "the level select shows what the file holds";
}

TEST(SaveFile, ADeletionInAnotherGameStaysDeletedAndOnlyWhatIsWonAfterItIsKept) {
  const TemporaryFolder storage;
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  // The other game, in a process of its own, which deletes the progress from its settings once the first
  // game has read it.
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    char go = 0;
    if (read(started[0], &go, 1) != 1) _exit(1);
    using namespace places;
    MenuGame game({.storage = storage.path()});
    game.openSubmenu();
    game.press(openSettings);
    for (const Place place : {deleteProgress, yes}) game.press(place);
    _exit(game.saved() == Profile{} ? 0 : 1);
  }
  TestGame game({.level = LevelChoice{1, 1}, .profile = finishedUpTo(5), .storage = storage.path()});
  EXPECT_EQ(write(started[1], "g", 1), 1);
  int status = 0;
  waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game did not delete the progress";

  for (const std::string& command : solutionOf({1, 1}, 2)) game.run(command);
  const Profile saved = game.saved();
  EXPECT_EQ(saved.levelStars, (Profile::PerLevel{3})) << "only the level won since";
  EXPECT_EQ(saved.numberLevelsUnlocked, 2);
  EXPECT_EQ(game.services().profile, saved) << "the screens show what the file holds";
  EXPECT_EQ(TestGame({.storage = storage.path()}).services().profile, saved) << "and so does the next start";
}

// The game's second save is asked for before it has taken in what its first one wrote, and another game
// deletes the progress in between: what the first won was deleted, and what the second adds is only its own.
TEST_F(SaveFileTest, ASaveAfterADeletionAddsOnlyWhatWasWonSinceTheLastSaveThatLanded) {
  StorageThread myThread, theirThread;
  Saving mine(myThread, folder.path(), log), theirs(theirThread, folder.path(), log);
  mine.loadGame();
  theirs.loadGame();
  Profile profile{.linesDrawnTotal = 10};
  profile.levelCompleted({1, 1}, 2, 500);
  mine.saveGame(profile);
  mine.finish();
  theirs.replaceGame({});
  theirs.finish();
  profile.linesDrawnTotal = 14;
  profile.levelCompleted({1, 2}, 3, 700);
  mine.saveGame(profile);
  mine.finish();

  const Profile saved = file.loadGame().profile;
  EXPECT_EQ(saved.linesDrawnTotal, 4);
  EXPECT_EQ(saved.levelStars, (Profile::PerLevel{0, 3}));
  EXPECT_EQ(saved.levelScores, (Profile::PerLevel{0, 700}));
}

// The game deletes its progress, and before a frame has heard that the deletion landed, another game wins a
// level and this one saves a switch.
TEST_F(SaveFileTest, ASaveAfterADeletionThatLandedKeepsWhatAnotherGameWonSince) {
  StorageThread myThread, theirThread;
  Saving mine(myThread, folder.path(), log), theirs(theirThread, folder.path(), log);
  Profile profile = mine.loadGame();
  profile = finishedUpTo(5);
  mine.saveGame(profile);
  mine.finish();
  ASSERT_TRUE(mine.takeWritten(profile));
  profile.deleteGameProgress();
  mine.replaceGame(profile);
  mine.finish();

  Profile theirProfile = theirs.loadGame();
  theirProfile.levelCompleted({1, 1}, 3, 800);
  theirs.levelWon(1, 3, 800);
  theirs.saveGame(theirProfile);
  theirs.finish();

  profile.musicOn = 0;
  mine.saveGame(profile);
  mine.finish();
  EXPECT_EQ(file.loadGame().profile.levelStars, (Profile::PerLevel{3}));
  ASSERT_TRUE(mine.takeWritten(profile));
  EXPECT_EQ(profile.levelScores, (Profile::PerLevel{800}));
  EXPECT_EQ(profile.musicOn, 0);
}

TEST_F(SaveFileTest, TheLastSaveThatEndedSaysWhetherTheProgressIsKept) {
  const auto save = folder.path() / "savegame16.txt";
  for (const bool lastFails : {false, true}) {
    StorageThread thread;
    Saving saving(thread, folder.path(), log);
    saving.loadGame();
    for (const bool fails : {!lastFails, lastFails}) {
      // A folder where the file should be is in the way of a save.
      std::filesystem::remove_all(save);
      if (fails) std::filesystem::create_directory(save);
      saving.saveGame(veteran());
      saving.finish();
    }
    Profile profile;
    EXPECT_EQ(saving.takeWritten(profile), !lastFails);
    EXPECT_THAT(warnings.str(), testing::HasSubstr("Could not open file for writing: " + save.string()));
  }
}

// As on a network share without its lock service: every lock is refused, and not because another game has it.
bool refuseLocks() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(SaveFile, AFolderThatCannotBeLockedIsWrittenAsIfNobodyElseWereThere) {
  const TemporaryFolder storage;
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    if (!refuseLocks()) _exit(2);
    TestGame game({.level = LevelChoice{1, 1}, .storage = storage.path()});
    for (const std::string& command : solutionOf({1, 1}, 2)) game.run(command);
    _exit(game.saved().levelStars[0] == 3 ? 0 : 1);
  }
  // A game that waited for a lock that nobody holds would never be done.
  int status = 0;
  for (int tenths = 0; tenths < 600 && waitpid(game, &status, WNOHANG) == 0; ++tenths)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (isRunning(game)) {
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    FAIL() << "the game waited a minute for a folder that cannot be locked";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
}

TEST(SaveFile, ALinkedSaveOrRecordIsWrittenWhereTheLinkLeads) {
  const TemporaryFolder storage, elsewhere;
  for (const char* name : {"savegame16.txt", "records.txt"}) {
    replaceFile(elsewhere.path() / name, "", Durability::cache);
    std::filesystem::create_symlink(elsewhere.path() / name, storage.path() / name);
  }
  {
    TestGame game({.storage = storage.path()});
    game.services().profile = veteran();
    game.services().saveGame();
    game.services().outward.reportScore("chapter01", 700);
  }
  for (const char* name : {"savegame16.txt", "records.txt"})
    EXPECT_TRUE(std::filesystem::is_symlink(storage.path() / name)) << name;
  EXPECT_EQ(parseSaveGame(readFile(elsewhere.path() / "savegame16.txt").value_or("")), veteran());
  EXPECT_EQ(readFile(elsewhere.path() / "records.txt"), "chapter01 700\n");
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
  EXPECT_EQ(file.loadGame().profile, veteran());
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
