// The small text links, pressed through the real frame loop on a screen of the test's own.
#include "frame/button.h"
#include "support/testGame.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

struct EmptyScene : Scene {
  void sceneSetUp() override {}
  void tearDown() override {}
};

TEST(TextButton, DimsUnderAFingerUndimsWhenItMovesAndActsAtOnceOnRelease) {
  EmptyScene scene;
  TestGame game;
  Services& services = game.services();
  services.scenes.add(State::instructions, scene);
  services.scenes.setCurrentState(State::instructions);
  game.run("until buttonLevel 0");
  int acted = 0;
  TextButton link(services, services.graphics.centre(), "credits", [&] { ++acted; });
  game.takeEvents();

  const struct {
    const char* touch;
    double alpha;
    int acted;
    std::vector<std::string> sounds = {};
  } steps[] = {
      {"down 0 0", 0.5, 0, {"sound audio/sfx/btn_press.wav"}},
      {"move 5 0", 1, 0},
      {"up 5 0", 1, 1},                                          // a press that moved still counts
      {"down 0 0 2", 0.5, 1, {"sound audio/sfx/btn_press.wav"}}, // any finger
      {"up 0 0 2", 1, 2},
  };
  for (const auto& [touch, alpha, actions, sounds] : steps) {
    game.run(touch); // and no frame
    EXPECT_EQ(link.alpha, alpha) << touch;
    EXPECT_EQ(acted, actions) << touch;
    EXPECT_EQ(game.takeEvents(), sounds) << touch;
  }

  services.buttonLevels.popupCreated(); // something lies over the screen
  game.run("down 0 0");
  EXPECT_EQ(link.alpha, 1);
  game.run("up 0 0; wait 10");
  EXPECT_EQ(acted, 2);
  EXPECT_THAT(game.takeEvents(), testing::IsEmpty());
}

} // namespace
} // namespace dravel
