// Buttons, tweens, scene changes and sound, driven through the real frame loop on a screen of the test's own.
#include "engine/files.h"
#include "frame/fadeAndSlideIn.h"
#include "frame/simplePopup.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counts its tear-downs, so a test can tell that the screen was left exactly once.
struct EmptyScene : Scene {
  void sceneSetUp() override {}
  void tearDown() override { ++tornDown; }
  int tornDown = 0;
};

// The scene is declared before the game and so is destroyed after it: the scene manager works on
// this very object, as the count of tear-downs shows. Googletest builds a new fixture for each
// test, so no timers or events carry over.
class FrameLoopTest : public testing::Test {
protected:
  FrameLoopTest() {
    // The one number that no screen of the game takes and that a change of screen may still enter.
    services.scenes.add(State::instructions, scene);
    services.scenes.setCurrentState(State::instructions);
    // Buttons answer at level 0 only once the new screen has come alive. The events of starting up
    // are then thrown away, so that each test sees just its own.
    game.run("until buttonLevel 0");
    game.takeEvents();
  }

  // At `x` units right of the display's centre.
  std::unique_ptr<Button> buttonAt(double x, std::function<void()> action) {
    // A texture without a picture is enough, since only the 40 by 40 size matters for touches.
    // Buttons at -50 and 50 therefore do not overlap.
    const Atlas square = Atlas::whole(game.stage().textures().adopt(nullptr), {40, 40});
    const AnimationRef image = createAnimation(square, {1});
    return std::make_unique<Button>(services, services.graphics.centre() + Point{x, 0},
                                    ButtonImages{image, image}, std::move(action));
  }

  EmptyScene scene;
  TestGame game;
  Services& services = game.services();
  int acted = 0;
};

TEST_F(FrameLoopTest, AButtonSavesAndChangesTheScene) {
  const auto button = buttonAt(0, [&] {
    services.profile.numberTarrins = 2;
    services.saveGame();
    services.scenes.setCurrentState(State::shop);
  });
  // The action does not run with the tap but after a wait: five frames later the screen is still
  // 5, and the sixth brings 7.
  game.run("tap 0 0; wait 5");
  EXPECT_EQ(game["screen"], 5);
  game.wait(1);
  EXPECT_EQ(game["screen"], 7);
  EXPECT_EQ(scene.tornDown, 1);
  EXPECT_EQ(game.saved().numberTarrins, 2);
  // The order counts: the press is heard at once, while the screen is reported only when the
  // delayed action changes it.
  EXPECT_THAT(game.takeEvents(), ElementsAre("sound audio/sfx/btn_press.wav", "analytics PRESSED_SHOP"));

  // Counted from the change of screen, the curtain goes on the fifth frame and the buttons come
  // alive on the eighth, so no button works behind the curtain.
  game.wait(4);
  EXPECT_TRUE(services.loadingScreen.isShowing());
  game.wait(1);
  EXPECT_FALSE(services.loadingScreen.isShowing());
  game.wait(2);
  EXPECT_EQ(game["buttonLevel"], 100);
  game.wait(1);
  EXPECT_EQ(game["buttonLevel"], 0);
}

TEST_F(FrameLoopTest, NoScreenIsLeftForFromTheTransitionState) {
  services.scenes.setCurrentState(State::transition);
  // The request is dropped, not put off: thirty frames later the screen is still 11.
  services.scenes.setCurrentState(State::menu);
  game.wait(30);
  EXPECT_EQ(game["screen"], 11);
}

TEST_F(FrameLoopTest, AScreenThatLeavesAtOnceLeavesTheFramesTimersAlone) {
  services.scenes.setCurrentState(State::instructions);
  // Stands for a screen that clears its timers while it is being entered. The timers that lift the
  // curtain and bring the buttons back must not be among those deleted, or the game would stay
  // covered and deaf.
  services.timers.deleteScreenTimers();
  game.wait(10);
  EXPECT_FALSE(services.loadingScreen.isShowing());
  EXPECT_EQ(game["buttonLevel"], 0);

  // A curtain that goes up again stays up, whatever was asked of it before.
  services.loadingScreen.hideLoadingScreenAfterDelay();
  // Showing the curtain has to cancel the hiding asked for just before, or that timer would lift
  // it within the ten frames.
  services.loadingScreen.showLoadingScreen();
  game.wait(10);
  EXPECT_TRUE(services.loadingScreen.isShowing());
}

TEST_F(FrameLoopTest, AButtonIgnoresOtherFingersOtherLevelsAndPressesWhileBusy) {
  const auto button = buttonAt(0, [&] { ++acted; });
  // The third number is the finger. This press and the one under the popup level share one check
  // below, which also demands that neither makes a sound.
  game.run("down 0 0 2; up 0 0 2; wait 10");
  services.buttonLevels.popupCreated();
  game.run("tap 0 0; wait 10");
  EXPECT_THAT(game.takeEvents(), IsEmpty());
  services.buttonLevels.popupClosed();
  // The second tap falls into the wait that the first began, so it adds nothing and the count
  // stays at 1.
  game.run("tap 0 0; tap 0 0; wait 10");
  EXPECT_EQ(acted, 1);
}

TEST_F(FrameLoopTest, OfTwoButtonsReleasedTogetherTheSecondIsDroppedOnceItsLevelHasGone) {
  const auto opener = buttonAt(-50, [&] { services.buttonLevels.popupCreated(); });
  const auto other = buttonAt(50, [&] { ++acted; });
  // Both presses are accepted at level 0. The opener's action runs first and raises the level, so
  // the other button has to look at the level again when its own wait ends. The later tap shows
  // that a dropped press does not leave it busy.
  game.run("tap -50 0; tap 50 0; wait 10");
  EXPECT_EQ(acted, 0);
  services.buttonLevels.popupClosed();
  game.run("tap 50 0; wait 10");
  EXPECT_EQ(acted, 1);
}

TEST_F(FrameLoopTest, AButtonWhoseWaitWasCancelledWorksAgain) {
  const auto button = buttonAt(0, [&] { ++acted; });
  game.run("tap 0 0");
  // Takes away the wait of the first tap, so its action is lost. A button that stayed busy until
  // its timer ran would then be dead for good; a count of 1 means that only the second tap acted.
  services.timers.deleteAllTimers();
  game.run("wait 10; tap 0 0; wait 10");
  EXPECT_EQ(acted, 1);
}

TEST_F(FrameLoopTest, ANewScreenComesAliveAtLevelZero) {
  // Leaves behind a raised popup level and stopped buttons, neither of which may carry over. The
  // new screen holds level 100 for 26 frames and drops to 0 on the 27th.
  services.buttonLevels.currentPopupLevel = ButtonLevels::parentalGate;
  services.buttonLevels.stopAllButtons();
  services.scenes.setCurrentState(State::levelSelect);
  game.wait(26);
  EXPECT_EQ(game["buttonLevel"], 100);
  game.wait(1);
  EXPECT_EQ(game["buttonLevel"], 0);
}

TEST_F(FrameLoopTest, APopupDeadensTheScreenUntilItsBackButtonClosesIt) {
  const auto picture =
      createImageButton(services, services.graphics.centre(), services.banner, [&] { ++acted; });
  std::optional<SimplePopup> popup;
  // The callback destroys the popup that is calling it, so the popup must not touch its own
  // members after the call.
  popup.emplace(services, game.stage().centre(), [&] { popup.reset(); });
  // The first finger lands on the picture under the popup and does nothing; finger 2 goes down on
  // the back button. Releasing it closes the popup, and the picture then acts on the press alone,
  // with no wait between.
  game.run("down 0 0; down 0 -26 2");
  EXPECT_EQ(acted, 0);
  game.run("up 0 -26 2; down 0 0");
  EXPECT_FALSE(popup);
  EXPECT_EQ(acted, 1);
}

TEST_F(FrameLoopTest, ADelayedTweenStartsFromWhereItsNodeIsThen) {
  Node node(game.stage());
  // The delay of 0.1 seconds is 3 frames and the tween of 0.2 seconds is 6. The node is moved to
  // 800 during the delay, so a start value read at the call would be wrong. Three frames into the
  // tween 800 / 8 = 100 is left.
  services.tweens.addDelayToTween(0.1, 0.2, node, {.x = 0});
  node.position.x = 800;
  game.wait(3 + 3);
  EXPECT_NEAR(node.position.x, 100, 1e-6) << "half the time is seven eighths of the way";
  game.wait(3);
  EXPECT_EQ(node.position.x, 0);

  auto doomed = std::make_unique<Node>(game.stage());
  services.tweens.start(0.1, *doomed, {.alpha = 0}, [&] { ++acted; });
  // Destroying a node must end its tween without calling back. Five frames are more than the 3
  // that the tween would have taken.
  doomed.reset();
  game.wait(5);
  EXPECT_EQ(acted, 0);
}

TEST_F(FrameLoopTest, AScreenFadesInAndSlidesOnceHalfSeen) {
  Node fading(game.stage());
  Node sliding(game.stage());
  // The object is a temporary, gone at the end of this statement, so what is started must keep its
  // own copy of the callback and of the settings.
  FadeAndSlide{fading, FadeAndSlide::Way::in, [&] { ++acted; }, &sliding}.start(services.timers,
                                                                                services.graphics);
  game.wait(5);
  EXPECT_NEAR(fading.alpha, 0.6, 1e-9);
  EXPECT_EQ(sliding.position.x, 1136 - 110);
  game.wait(13);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(sliding.position.x, 0);
}

TEST_F(FrameLoopTest, ALoopIsStartedOnceAndTheSwitchesSilence) {
  ZorvanAudio& audio = services.audio;
  audio.startGameMusic(2);
  // Asking again for the loop that is already playing must not restart it, hence a single event.
  audio.startGameMusic(2);
  EXPECT_THAT(game.takeEvents(), ElementsAre("music audio/music/chapter2_edit_40pc_vol.mp3"));

  audio.playAudioFile(sounds::sfxGameDrawLoop, true);
  audio.toggleMusic();
  audio.toggleSounds();
  // With music switched off this plays nothing but is remembered: switching music on again starts
  // the menu loop, not the chapter's. The pickup sound, in contrast, is simply lost.
  audio.startMenuMusic();
  audio.playAudioFile(sounds::sfxGamePickup);
  EXPECT_EQ(game.audio().playingMusic(), "");
  EXPECT_EQ(game.audio().playingEffects(), 0);
  audio.toggleMusic();
  EXPECT_THAT(game.takeEvents(),
              ElementsAre("sound audio/sfx/draw_loop.wav", "stop audio/music/chapter2_edit_40pc_vol.mp3",
                          "stop audio/sfx/draw_loop.wav", HasSubstr("main_menu")));
}

TEST(TextImages, HangFromFourteenUnitsAboveTheirPosition) {
  TestGame game({.language = "sr"});
  const auto label =
      game.services().labels.createGameLabel({50, 100}, "loading", game.services().graphics.font2);
  // Without this a label whose images were not found, with a height of 0, could be taken for a
  // well-placed one.
  ASSERT_GT(label->getNodeHeight(), 0);
  EXPECT_EQ(label->position.y + label->getNodeHeight() / 2, (100 + 14) * 2);
}

TEST(Graphics, TheScaleFollowsTheDisplaysWidth) {
  // Only the first pair names its type, and the others take it over; 800.0 makes the widths
  // doubles. The cases stand on both sides of each step, at 800 and 1750.
  for (const auto& [width, scale] : {std::pair{800.0, 1}, {801, 2}, {1749, 2}, {1750, 4}})
    EXPECT_EQ(TestGame({.display = {width, 600}}).services().graphics.textureScalar, scale) << width;
}

TEST(Outward, EachPlatformAndEditionHasItsServices) {
  struct Case {
    const char* platform;
    bool plumo;
    bool adverts;
    bool achievements;
  };
  for (const auto& [platform, plumo, adverts, achievements] : {Case{"iphone", true, true, true},
                                                               {"android", false, true, false},
                                                               {"android", true, false, false},
                                                               {"linux", false, false, false}}) {
    TestGame game({.flags = {.plumo = plumo}, .platform = platform});
    // Coming back from the background is what brings up an advert. The events are counted rather
    // than listed, as other kinds may stand among them.
    game.run("suspend; resume");
    game.services().outward.reportAchievement("kick", 7);
    const auto events = game.takeEvents();
    EXPECT_EQ(std::ranges::count(events, "advert"), adverts ? 1 : 0) << platform;
    EXPECT_EQ(std::ranges::count(events, "achievement kick 7"), achievements ? 1 : 0) << platform;
  }
}

TEST(Outward, TheBestScoreOutlivesTheRun) {
  const TemporaryFolder storage;
  // Each game is a temporary that ends before the next one starts, so the second meets the 700 in
  // the file and must not replace it with 300.
  for (const int score : {700, 300})
    TestGame({.storage = storage.path()}).services().outward.reportScore("chapter01", score);
  EXPECT_EQ(readFile(storage.path() / "records.txt"), "chapter01 700\n");
}

TEST(Outward, RecordsKeepAMarkedFirstLineAnOverflowAndWhatASecondGameWrote) {
  const TemporaryFolder storage;
  const auto file = storage.path() / "records.txt";
  // The literal is split after the UTF-8 byte order mark because the "c" of "chapter01" is a hex
  // digit and would be read as part of the last escape.
  replaceFile(file,
              "\xEF\xBB\xBF"
              "chapter01 700\nkick 99999999999999999999999\n",
              Durability::cache);
  const auto draft = storage.path() / "records.txt.0123456789abcdef.new";
  replaceFile(draft, "chapter01 1", Durability::cache);
  // Only an old draft may be swept away, since a fresh one could belong to a write still under
  // way.
  std::filesystem::last_write_time(draft,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  // Both games start before either writes, so each must merge with the file as it is when writing:
  // 500 and 900 both survive, and 600 does not displace 700.
  TestGame first({.storage = storage.path()}), second({.storage = storage.path()});
  first.services().outward.reportScore("chapter02", 500);
  second.services().outward.reportScore("chapter03", 900);
  second.services().outward.reportScore("chapter01", 600);
  first.finishWrites();
  second.finishWrites();
  EXPECT_EQ(readFile(file), "chapter01 700\nchapter02 500\nchapter03 900\nkick " +
                                std::to_string(std::numeric_limits<std::int64_t>::max()) + "\n");
  EXPECT_FALSE(std::filesystem::exists(draft));
}

TEST(Outward, ProgressFilesFarTooLongAreNamedAndOnlyTheirStartIsRead) {
  const TemporaryFolder storage;
  const auto save = storage.path() / "savegame16.txt", records = storage.path() / "records.txt";
  const Profile veteran{
      .numberTarrins = 1, .numberLevelsUnlocked = 2, .levelStars = {3}, .levelScores = {900}};
  replaceFile(save, formatSaveGame(veteran), Durability::cache);
  replaceFile(records, "chapter01 900\n", Durability::cache);
  // Sixteen gigabytes each, which would not fit in memory, but take no room on the disk.
  for (const auto& file : {save, records}) std::filesystem::resize_file(file, std::uintmax_t{1} << 34);

  TestGame game({.storage = storage.path()});
  EXPECT_EQ(game.services().profile, veteran);
  for (const auto& file : {save, records})
    EXPECT_THAT(game.warnings.str(), HasSubstr(file.string() + ": too long")) << file;
  game.services().outward.reportScore("chapter01", 800);
  game.finishWrites();
  // The size is the witness: any rewriting would have left a short file, as the score of 1000 does
  // below.
  EXPECT_EQ(std::filesystem::file_size(records), std::uintmax_t{1} << 34) << "800 is not the best";
  game.services().outward.reportScore("chapter01", 1000);
  game.finishWrites();
  EXPECT_EQ(readFile(records), "chapter01 1000\n");
}

TEST(BadData, IsNamedAndTheGameGoesOn) {
  // Three torn resources, and a storage path that cannot be created because /dev/null is not a
  // folder. The game must still reach screen 9.
  TestGame game = TestGame::inRooms({{{10, "  S          F"}, {11, " ##############"}}},
                                    {.files = {{"graphics/@2x/Doors.xml", "<"},
                                               {"graphics/@2x/fonts/glyphar_56px.fnt", "\xff"},
                                               {"graphics/@2x/Tilesheet_00.png", "torn"}},
                                     .storage = "/dev/null/nowhere"});
  game.run("until screen 9");
  // The failed save is reported by the writing itself, so it has to end before the warnings are
  // read.
  game.finishWrites();
  for (const std::string file : {"Doors.xml", "fonts/glyphar_56px.fnt", "Tilesheet_00.png"}) {
    EXPECT_THAT(game.resources().missing(), Contains("graphics/@2x/" + file));
    EXPECT_THAT(game.warnings.str(), HasSubstr(file));
  }
  EXPECT_THAT(game.warnings.str(), HasSubstr("Could not open file for writing"));
}

} // namespace
} // namespace dravel
