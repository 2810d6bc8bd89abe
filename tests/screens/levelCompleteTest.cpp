#include "screens/progress/countUp.h"
#include "support/menuGame.h"
#include "support/seeingRenderer.h"

#include <fmt/core.h>

namespace dravel {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(CountUp, AddsTheTimeTakesOffTheStepsAndStopsAtZero) {
  const struct {
    int base, time, steps, pickups;
    std::vector<std::string> scoresSeen;
  } cases[] = {
      {600, 120, 7, 3, {"600", "650", "700", "720", "670", "650"}},
      {0, 0, 0, 0, {"0"}},
      {80, 0, 120, 8, {"80", "30", "0"}},
  };
  for (const auto& [base, time, steps, pickups, scoresSeen] : cases) {
    TestGame game;
    Services& services = game.services();
    const auto label = [&] { return Label(services.stage, services.graphics.font2, ""); };
    Label score = label(), pickupsText = label(), timeText = label(), stepsText = label();
    Node pickupIcon(services.stage), up(services.stage), down(services.stage);
    const LevelResult result{
        .currentLevelInfo = {.totalCollectables = 8, .numberCollected = pickups, .stepsCounter = 1.0 * steps},
        .bonusTimer = time,
        .scoreWithoutTimeAndSteps = base};
    int finishes = 0;
    const CountUp countUp(services, {pickupIcon, score, pickupsText, timeText, stepsText, up, down}, result,
                          [&] { ++finishes; });

    // The count is a little faster than the frames, so a frame may show only the second of two values.
    std::vector<std::string> seen;
    for (int frame = 0; frame < 300; ++frame) {
      game.wait(1);
      if (seen.empty() || seen.back() != score.text()) seen.push_back(score.text());
    }
    EXPECT_THAT(seen, testing::IsSubsetOf(scoresSeen));
    EXPECT_EQ(seen.front(), scoresSeen.front());
    EXPECT_EQ(seen.back(), scoresSeen.back());
    EXPECT_EQ(timeText.text(), std::to_string(time));
    EXPECT_EQ(stepsText.text(), std::to_string(steps));
    EXPECT_EQ(pickupsText.text(), std::to_string(pickups) + "/8");
    EXPECT_TRUE(pickupIcon.isVisible && !up.isVisible && !down.isVisible);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(game.audio().playingEffects(), 0);
  }
}

TEST(LevelComplete, ShowsTheStarsThatWereSavedAndThenStartsTheMenuMusic) {
  const struct {
    const char* onTheWay;
    const char* outOfReach;
    int stars;
  } cases[] = {{"o o", "", 3}, {"o o", "o", 2}, {"", "o", 1}, {"", "", 3}};
  for (const auto& [onTheWay, outOfReach, stars] : cases) {
    RoomMap room = stroll;
    room[15] = "   S                F";
    room[15].replace(8, std::string_view(onTheWay).size(), onTheWay);
    room[6] = std::string(8, ' ') + outOfReach;
    MenuGame game(startingIn(room));
    game.arriveAt(State::levelcomplete);
    game.wait(400);

    EXPECT_EQ(game.saved().levelStars[0], stars);
    EXPECT_THAT(game.takeEvents(), Contains(HasSubstr("star_award")).Times(stars));
    EXPECT_THAT(game.audio().playingMusic(), HasSubstr("main_menu"));
  }
}

TEST(LevelComplete, RestsTwoSecondsBeforeEachCountAndAwardsTheStarsInTurn) {
  MenuGame game(startingIn(stroll)); // three pickups of three
  game.run("until playState 2");
  const double bonus = game["bonus"];
  const double steps = std::floor(game["steps"]);
  game.run("until screen 9");
  game.takeEvents();

  // In frames since the screen came up: when each sound began, and when a loop fell silent.
  std::map<std::string, std::vector<int>> heard;
  int playing = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    game.wait(1);
    for (const std::string& event : game.takeEvents())
      if (!event.starts_with("stop ")) heard[event.substr(event.find_last_of('/') + 1)].push_back(frame);
    if (game.audio().playingEffects() < playing && heard["star_award_01.wav"].empty())
      heard["silence"].push_back(frame);
    playing = game.audio().playingEffects();
  }
  const auto at = [&](const std::string& sound, std::size_t nth = 0) {
    const auto& frames = heard[sound];
    return nth < frames.size() ? frames[nth] : -1;
  };
  // A count takes one step every 0.025 s, four in three frames, and one more to close.
  const auto countFrames = [](double total, double step) { return 0.75 * (std::ceil(total / step) + 1); };

  // Each rest ends on the first tick after two whole seconds; the first tick comes a frame after the screen.
  EXPECT_EQ(at("number_countup_loop.wav"), 1 + 61);
  EXPECT_NEAR(at("silence") - at("number_countup_loop.wav"), countFrames(bonus, 50), 1);
  EXPECT_EQ(at("number_countdown_loop.wav") - at("silence"), 61);
  EXPECT_NEAR(at("silence", 1) - at("number_countdown_loop.wav"), countFrames(steps, 5), 1);
  // This rest begins on the tick after the count's last, which may fall in the next frame.
  EXPECT_THAT(at("number_countup_loop.wav", 1) - at("silence", 1), testing::AnyOf(61, 62));
  EXPECT_NEAR(at("silence", 2) - at("number_countup_loop.wav", 1), countFrames(3, 1), 1);

  // 0.3 s after the pickups are counted, then 0.6 s and 1.2 s after the first star; each timer has its
  // first frame in the frame it was started in.
  const int lastCount = at("silence", 2);
  EXPECT_EQ(at("star_award_01.wav") - lastCount, 9 - 1);
  EXPECT_EQ(at("star_award_02.wav") - at("star_award_01.wav"), 18 - 1);
  EXPECT_EQ(at("star_award_03.wav") - at("star_award_01.wav"), 36 - 1);
  EXPECT_EQ(at("main_menu_edit4_40pc.mp3") - at("star_award_03.wav"), 9 - 1);
}

TEST(LevelComplete, LeavingDuringTheCountSilencesIt) {
  MenuGame game(startingIn(stroll));
  game.run("until screen 9; wait 64");
  ASSERT_THAT(game.takeEvents(), Contains(HasSubstr("number_countup_loop")));
  game.go(places::completeLevels, State::levelSelect);
  game.wait(400);

  EXPECT_EQ(game.audio().playingEffects(), 0);
  const auto events = game.takeEvents();
  EXPECT_THAT(events, Contains("stop audio/sfx/number_countup_loop.wav"));
  EXPECT_THAT(events, Contains(testing::ContainsRegex("sound .*(number_count|star_award)")).Times(0));
}

// Where the words of the title are pictures, they and the number in the font between them make one line with
// the English title's number, its size and its spaces, centred where the English title is unless that would
// bring it up against the title's logo.
TEST(LevelComplete, TheTitleIsOneLineWhereverItsWordsArePictures) {
  using Seen = SeeingRenderer::Seen;
  struct Title {
    Seen one;                   // the first digit
    std::vector<Seen> pictures; // from left to right
    double numberLeft, numberRight;
    double middle; // of the English title, as the layout has it
    double logoRight = 0;
  };
  const auto lookAtTheTitle = [](const char* language, Size display) {
    SeeingRenderer eyes;
    TestSetup setup = startingIn(stroll);
    setup.language = language;
    setup.display = display;
    setup.renderer = &eyes;
    MenuGame game(setup);
    game.arriveAt(State::levelcomplete);
    const BitmapFont& font = *game.services().graphics.font2;
    const double band = 0.8 * display.height / game.services().graphics.textureScalar;

    Title title{.numberLeft = 1e9, .numberRight = -1e9, .middle = game.services().graphics.at(0.51, 0).x};
    for (const Seen& seen : eyes.look(game)) {
      if (seen.centre.y < band) continue;
      if (seen.file.starts_with("text_")) title.pictures.push_back(seen);
      if (seen.file.starts_with("Logo_")) title.logoRight = seen.centre.x + seen.width / 2;
      if (SeeingRenderer::shows(seen, font, "1") || SeeingRenderer::shows(seen, font, "-")) {
        if (seen.centre.x - seen.width / 2 < title.numberLeft) title.one = seen;
        title.numberLeft = std::min(title.numberLeft, seen.centre.x - seen.width / 2);
        title.numberRight = std::max(title.numberRight, seen.centre.x + seen.width / 2);
      }
    }
    std::ranges::sort(title.pictures, {}, [](const Seen& seen) { return seen.centre.x; });
    return title;
  };

  for (const Size display : {Size{480, 320}, Size{1136, 640}, Size{2048, 1536}}) {
    const Title english = lookAtTheTitle("en", display);
    for (const char* language : {"ru", "ar"}) {
      SCOPED_TRACE(fmt::format("{} at {}", language, display.width));
      const Title title = lookAtTheTitle(language, display);
      ASSERT_EQ(title.pictures.size(), 2);
      EXPECT_NEAR(title.one.centre.y, english.one.centre.y, 1e-9);
      EXPECT_NEAR(title.one.height, english.one.height, 1e-9);

      const Seen &before = title.pictures[0], &after = title.pictures[1];
      const double left = before.centre.x - before.width / 2, right = after.centre.x + after.width / 2;
      EXPECT_NEAR(title.numberLeft - (before.centre.x + before.width / 2),
                  (after.centre.x - after.width / 2) - title.numberRight, 1);
      EXPECT_GE(left - title.logoRight, 7) << "as clear of the logo as a font's title";
      if (std::abs((left + right) / 2 - title.middle) > 1) {
        EXPECT_GT((left + right) / 2, title.middle);
        EXPECT_LT(left - title.logoRight, 9) << "moved only as far as it must";
      }
    }
  }
}

} // namespace
} // namespace dravel
