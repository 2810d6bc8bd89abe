/*
 * Drives a stage tick by tick, 30 to the second, and checks touches, sprites, timers, particles,
 * textures and labels. The fixture joins the test stage to helpers that make a four-frame
 * animation and touchable pads. Pads write their letter to a shared string at each touch, so that
 * string records who was reached and in what order. Pads made later lie on top and are reached
 * first.
 */
#include "engine/label.h"
#include "engine/repeatingTimer.h"
#include "support/testStage.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum Touch::Phase;

struct StageTest : testing::Test, TestStage {
  AnimationRef fourFrames(double delay) {
    // The texture has no picture behind it, as these tests need just the frame numbers 1 to 4.
    return createAnimation(Atlas::grid(stage.textures().adopt(nullptr), 40, 10, 4), {1, 2, 3, 4}, delay);
  }

  std::unique_ptr<RectangleNode> pad(char name, const Box& box) {
    auto node = std::make_unique<RectangleNode>(stage, box);
    node->isTouchable = true;
    node->onTouch = [this, name](const Touch&) { touched += name; };
    return node;
  }

  std::string touched;
};

TEST_F(StageTest, ATouchStaysWithEveryNodeItBeganOn) {
  const auto back = pad('a', {0, 0, 50, 50});
  const auto hidden = pad('b', {0, 0, 20, 20});
  const auto elsewhere = pad('c', {60, 60, 20, 20});
  const auto detached = pad('d', {0, 0, 50, 50});
  hidden->isVisible = false;
  detached->removeFromParent();

  stage.touch({began, {10, 10}});
  stage.touch({began, {70, 70}, 2});
  stage.touch({ended, {70, 70}});
  stage.touch({moved, {10, 10}});
  // The first touch reaches b, though invisible, and then a. The second, told apart by the number
  // 2, reaches c. The first then ends over c but still goes to b and a, and once it has ended its
  // move reaches nobody.
  EXPECT_EQ(touched, "bacba");
}

TEST_F(StageTest, TouchesFollowTheParentsTransformAndStopAtAShield) {
  const auto back = pad('a', {0, 0, 100, 100});
  Node parent(stage);
  parent.position = {50, 50};
  parent.scale = {2, 2};
  // Position and scale spread the child over 50 to 70 in each direction, so 69 hits it and stops
  // there, while 71 goes past it to the pad behind.
  parent.adopt(pad('b', {0, 0, 10, 10})).hidesTouches = true;
  stage.touch({began, {69, 69}});
  stage.touch({began, {71, 69}});
  EXPECT_EQ(touched, "ba");
}

TEST_F(StageTest, CallbacksMayDestroyTheirOwnAndOtherNodes) {
  auto second = pad('a', {0, 0, 50, 50});
  auto first = pad('b', {0, 0, 50, 50});
  // `second` is reached through a reference held in the callback, so the stage has to keep the
  // callback alive after its node is gone.
  first->onTouch = [&](const Touch&) { first = nullptr, second = nullptr; };
  stage.touch({began, {10, 10}});
  EXPECT_EQ(touched, "");

  std::array<std::optional<Sprite>, 2> sprites;
  for (auto& sprite : sprites)
    sprite.emplace(stage, fourFrames(0.01)).playCounted({}, [&] { sprites[0].reset(), sprites[1].reset(); });
  advance(2);
  // The pads and sprites are gone, so the node that remains is the stage's own.
  EXPECT_EQ(stage.nodeCount(), 1);
  EXPECT_EQ(stage.textures().alive(), 0);
}

TEST_F(StageTest, ACountedPlayHoldsItsLastFrameAndReportsOnce) {
  Sprite sprite(stage, fourFrames(0.1));
  advance(13);
  EXPECT_EQ(sprite.frame(), 1) << "it loops until told otherwise";

  int completions = 0;
  // Starting at 2 with two loops shows 2, 3, 4, 1, 2, 3, 4. That is 21 ticks, and the 50 ticks
  // spent paused do not count.
  sprite.playCounted({.startFrame = 2, .loopCount = 2}, [&] { ++completions; });
  advance(10);
  sprite.pause();
  advance(50);
  sprite.play();
  advance(10);
  EXPECT_EQ(completions, 0);
  advance(1); // seven frames of three ticks each
  EXPECT_EQ(completions, 1);
  advance(50);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sprite.frame(), 4);
}

TEST_F(StageTest, RepeatingTimersFireOncePerPeriod) {
  // A tick lasts 1/30 of a second. A period of 0.025 needs two calls in some ticks to reach 40,
  // whereas 0.001 gets one call a tick instead of a thousand a second.
  for (const auto& [period, inASecond] : {std::pair{0.1, 10}, {0.025, 40}, {0.001, 30}}) {
    int fired = 0;
    const RepeatingTimer timer(stage, period, [&] { ++fired; });
    advance(30);
    EXPECT_EQ(fired, inASecond) << period;
  }
}

TEST_F(StageTest, ParticlesKeepToTheirCapacityAndOutliveAStop) {
  // At 90 a second three particles come per tick, so ten ticks would make 30 if the capacity did
  // not hold them at 20. A life of 0.5 is 15 ticks, so 16 after the stop none is left.
  ParticleEmitter emitter(stage, nullptr, {.capacity = 20, .emissionRate = 90, .life = {0.5}}, 0);
  advance(5);
  EXPECT_EQ(emitter.particleCount(), 0);
  emitter.reset();
  advance(10);
  emitter.stop();
  EXPECT_EQ(emitter.particleCount(), 20);
  advance(16);
  EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(StageTest, ATextureIsSharedAndItsFaultIsReportedWhenFirstDrawn) {
  write("torn.png", "not a picture");
  const auto texture = stage.textures().load("torn.png");
  EXPECT_EQ(texture, stage.textures().load("torn.png"));
  // This path leads back to the same file, yet it is refused for leaving the folder on the way.
  const auto outside = stage.textures().load("../" + folder.path().filename().string() + "/torn.png");
  EXPECT_EQ(resources.missing().size(), 1) << "names may not leave the data folder";
  // The fault shows up here and not in `load`, because the file is first decoded when its image is
  // asked for.
  EXPECT_EQ(texture->image(), nullptr);
  EXPECT_THAT(warnings.str(), HasSubstr("torn.png: not a picture"));
}

TEST_F(StageTest, LabelsKernAndDecodeUtf8AndReportLettersTheyLack) {
  write("page.png", "8 8 end");
  write("font.fnt", "common lineHeight=12 base=10\npage id=0 file=\"page.png\"\n"
                    "char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0\n"
                    "char id=233 x=4 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=7 page=0\n"
                    "kerning first=65 second=233 amount=-2\n");
  write("broken.fnt", "common lineHeight=12\nchar id=65 x=zero\n");
  const Label label(stage, std::make_shared<BitmapFont>("font.fnt", resources, stage.textures()), "AéAz\r");
  const Label blank(stage, std::make_shared<BitmapFont>("broken.fnt", resources, stage.textures()), "A");
  // A, é and A advance 5, 7 and 5, less 2 for the pair A é, which makes 15. The z is reported as
  // U+007A and adds no width, and the carriage return is passed over silently.
  EXPECT_EQ(label.size(), (Size{15, 12}));
  EXPECT_EQ(blank.size().width, 0);
  // A font that cannot be read is reported once by its file, without a further entry for the
  // letter A.
  EXPECT_THAT(resources.missing(), ElementsAre("font.fnt U+007A", "broken.fnt"));
}

} // namespace
} // namespace dravel
