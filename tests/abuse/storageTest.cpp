// What a player's storage folder holds after many displays, or after someone else has been at it.
#include "engine/files.h"
#include "platform/sdlRenderer.h"
#include "support/smallDisk.h"
#include "support/solutions.h"
#include "support/testGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace dravel {
namespace {

namespace fs = std::filesystem;

const RoomMap walk{{10, "  S          F"}, {11, " ##############"}};

// Draws nothing, and notes every file that it is asked to decode.
class WatchingRenderer final : public Renderer {
public:
  std::unique_ptr<Image> loadImage(const fs::path& file, Sampling sampling) override {
    decoded.push_back(readFile(file).value_or(""));
    return blind.loadImage(file, sampling);
  }
  void draw(const Image* image, const Quad& quad) override { blind.draw(image, quad); }
  std::unique_ptr<Image> renderToImage(Size size, const std::function<void()>& paint) override {
    return blind.renderToImage(size, paint);
  }
  std::string encodePng(const Image& image) override { return blind.encodePng(image); }

  BlindRenderer blind;
  std::vector<std::string> decoded;
};

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder));
  std::ranges::sort(files);
  return files;
}

TEST(Storage, NewRoomPicturesReplaceOnlyThatLevelsPicturesOfOtherDisplays) {
  const TemporaryFolder storage;
  const auto play = [&](Size display) {
    TestGame::inRooms({walk}, {.display = display, .storage = storage.path()}).run("wait 2");
  };
  play({1136, 640});
  const fs::path rooms = storage.path() / "rooms";
  // A folder of the game's own naming that also holds another level, and things that are not the game's.
  const std::string others = "100x100-0123456789abcdef";
  const std::string planted[] = {others + "/bakeFile1_1_1.png",  others + "/bakeFile1_1_2.png.new",
                                 others + "/bakeFile1_2_1.png",  "notes/bakeFile1_1_1.png",
                                 others + "x/bakeFile1_1_1.png", "bakeFile1_1_1.png"};
  for (const std::string& file : planted) replaceFile(rooms / file, "1 1 end", Durability::cache);

  for (const Size display : {Size{1024, 768}, Size{2048, 1536}, Size{1136, 640}}) play(display);
  const auto kept = filesIn(storage.path());
  EXPECT_EQ(std::ranges::count_if(
                kept, [](const fs::path& file) { return file.filename() == "bakeFile1_1_1.png"; }),
            4)
      << "this display's, and the three that are not of the game's making";
  EXPECT_THAT(kept, testing::IsSupersetOf({fs::path("rooms") / others / "bakeFile1_2_1.png",
                                           fs::path("rooms/notes/bakeFile1_1_1.png"),
                                           fs::path("rooms") / (others + "x") / "bakeFile1_1_1.png",
                                           fs::path("rooms/bakeFile1_1_1.png")}));
  EXPECT_THAT(kept, testing::Not(testing::Contains(fs::path("rooms") / others / "bakeFile1_1_2.png.new")));
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(rooms))
    if (entry.is_directory()) folders.push_back(entry.path().filename());
  EXPECT_EQ(folders.size(), 4) << "the one in use, the one that still holds level 1-2, and two not ours";
}

TEST(Storage, ARoomPictureOfTheWrongSizeOrKindIsMadeAgainWithoutBeingDecoded) {
  const TemporaryFolder storage;
  TestGame::inRooms({walk}, {.storage = storage.path()}).run("wait 2");
  const fs::path picture =
      fs::recursive_directory_iterator(storage.path() / "rooms")->path() / "bakeFile1_1_1.png";
  ASSERT_TRUE(fileExists(picture));
  const std::string made = readFile(picture).value();
  // Headers that claim more pixels than the device could hold, with nothing after them, and a picture that
  // the renderer here would take but that is not a PNG.
  const std::string planted[] = {
      pngHeader(30000, 30000) + std::string("\x08\x06\0\0\0", 5),
      "BM" + std::string("\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\x01\0\x20\0", 28) +
          std::string(24, '\0'),
      "1136 640 end"};
  for (const std::string& other : planted) {
    replaceFile(picture, other, Durability::cache);
    WatchingRenderer renderer;
    TestGame::inRooms({walk}, {.storage = storage.path(), .renderer = &renderer}).run("wait 2");
    EXPECT_EQ(renderer.blind.imagesRendered, 1);
    EXPECT_THAT(renderer.decoded, testing::Not(testing::Contains(other)));
    EXPECT_EQ(readFile(picture), made);
  }
}

std::ptrdiff_t picturesIn(const fs::path& storage) {
  return std::ranges::count_if(filesIn(storage),
                               [](const fs::path& file) { return file.extension() == ".png"; });
}

void play(TestGame& game, const LevelChoice& level) {
  for (const std::string& command : solutionOf(level, game.services().graphics.textureScalar))
    game.run(command);
}

TEST(Storage, DraftsOfRoomPicturesThatAStoppedGameLeftAreSweptFromTheFolderInUse) {
  const TemporaryFolder storage;
  TestGame::inRooms({walk}, {.storage = storage.path()}).run("wait 2");
  const fs::path folder = fs::directory_iterator(storage.path() / "rooms")->path();
  const auto draft = [&](const char* tag, std::chrono::minutes age) {
    const auto path = folder / fmt::format("bakeFile1_1_1.png.{}.new", tag);
    replaceFile(path, "half a picture", Durability::cache);
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    return path;
  };
  const auto abandoned = draft("0123456789abcdef", std::chrono::minutes(60));
  const auto writing = draft("fedcba9876543210", std::chrono::minutes(0));
  TestGame::inRooms({walk}, {.storage = storage.path()}).run("wait 2");
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(writing)) << "another game's, on its way in";
}

// The disk space, in kilobytes, that the files below a folder take.
std::uintmax_t kilobytesIn(const fs::path& folder) {
  std::uintmax_t blocks = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    if (entry.is_regular_file() && stat(entry.path().c_str(), &status) == 0) blocks += status.st_blocks;
  }
  return blocks / 2;
}

TEST(Storage, ANearlyFullDiskTakesEverySaveBeforeAnyRoomPicture) {
  withDisksOfItsOwn([] {
    const auto renderer = SdlRenderer::headless(); // for room pictures of their true size
    const auto playOn = [&](const fs::path& storage) {
      TestGame game({.level = LevelChoice{1, 1}, .storage = storage, .renderer = renderer.get()});
      play(game, {1, 1});
      game.finishWrites();
      return game.warnings.str();
    };
    // First on a roomy disk, to learn what the room's picture takes; then on one of just that size.
    const TemporaryFolder roomy, cramped;
    mountDisk(roomy.path(), 64 << 10);
    ASSERT_EQ(playOn(roomy.path()), "");
    const auto picture = kilobytesIn(roomy.path() / "rooms");
    ASSERT_GT(picture, 0);
    mountDisk(cramped.path(), picture);

    EXPECT_EQ(playOn(cramped.path()), "");
    EXPECT_EQ(TestGame({.storage = cramped.path()}).saved().levelStars[0], 3);
  });
}

TEST(Storage, ASaveOnAFullDiskMakesRoomByDroppingTheRoomPictures) {
  withDisksOfItsOwn([] {
    const TemporaryFolder storage;
    mountDisk(storage.path(), 24 << 10);
    const auto renderer = SdlRenderer::headless();
    TestGame game({.level = LevelChoice{1, 1}, .storage = storage.path(), .renderer = renderer.get()});
    play(game, {1, 1});
    ASSERT_EQ(picturesIn(storage.path()), 1);
    // Then something else takes every block that is left.
    const auto filler = storage.path() / "somebody else's";
    std::ofstream(filler) << std::string(64 << 20, 'x') << std::flush;
    const auto taken = fs::file_size(filler);

    game.run("wait 30; tap 204 -122; until screen 6"); // on to 1-2
    play(game, {1, 2});
    EXPECT_EQ(game.saved().levelStars[1], 3);
    EXPECT_EQ(game.warnings.str(), "");
    EXPECT_EQ(fs::file_size(filler), taken);
    EXPECT_EQ(picturesIn(storage.path()), 0);
  });
}

// Whatever keeps the save from being written, the level ends as it always does, the player is told on the
// screen that they look at, and the log names the file.
TEST(Storage, ASaveThatCannotBeWrittenIsToldOfAndThePictureCacheStays) {
  withDisksOfItsOwn([] {
    const TemporaryFolder place;
    const fs::path inTheWay = place.path() / "inTheWay", readOnly = place.path() / "readOnly",
                   full = place.path() / "full";
    fs::create_directories(inTheWay / "savegame16.txt");
    mountDisk(readOnly, 1024, true);
    mountDisk(full, 256);
    std::ofstream(full / "somebody else's") << std::string(1 << 20, 'x') << std::flush;
    fs::path tooLong = place.path();
    while (tooLong.native().size() < 4200) tooLong /= std::string(200, 'x');

    for (const fs::path& storage : {inTheWay, readOnly, full, tooLong}) {
      const std::string name = storage.filename().string().substr(0, 10);
      TestGame game({.level = LevelChoice{1, 1}, .storage = storage});
      play(game, {1, 1});
      game.finishWrites();
      EXPECT_TRUE(game.services().saveNotice.isShowing()) << name;
      EXPECT_EQ(game["screen"], 9) << name;
      EXPECT_THAT(game.warnings.str(), testing::HasSubstr("Could not open file for writing: " +
                                                          (storage / "savegame16.txt").string()))
          << name;
      game.run("wait 200");
      EXPECT_FALSE(game.services().saveNotice.isShowing()) << name;
    }
    // A failure that is not for want of room leaves the pictures of the rooms alone.
    EXPECT_EQ(picturesIn(inTheWay), 1);
  });
}

} // namespace
} // namespace dravel
