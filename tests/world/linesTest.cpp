/*
 * Pins down the geometry the hero walks on: when two lines cross, when a move passes through a
 * segment, how segments link at their ends, and how a drawn stroke is cut into pieces. Heights
 * grow upwards. The collision tests compare addresses, because `left` and `right` must point at
 * the very segment that was made.
 */
#include "world/strokes.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

Point towards(double degrees) {
  return Point{std::cos(degreesToRadians(degrees)), std::sin(degreesToRadians(degrees))} * 40;
}

TEST(Maths, CrossingsForgiveAPixelAndNearParallelsNeverCross) {
  using maths::getTwoLinesIntersectionPoint;
  EXPECT_NEAR(getTwoLinesIntersectionPoint({0, 10}, {100, 10}, {50, 0}, {50, 20}).value().x, 50, 1e-6);
  // The second line reaches height 10 at x = 100.6, which is 0.6 past the end and forgiven. In the
  // next case it does so at 101, a full pixel past, and is refused.
  EXPECT_TRUE(getTwoLinesIntersectionPoint({0, 10}, {100, 10}, {90.6, 0}, {110.6, 20}));
  EXPECT_FALSE(getTwoLinesIntersectionPoint({0, 10}, {100, 10}, {91, 0}, {111, 20}));
  // These would meet at x = 200, well within both, but their slopes are only 1 and 1.004 or so.
  EXPECT_FALSE(getTwoLinesIntersectionPoint({0, 0}, {1000, 1000}, {0, -1}, {1000, 1004}));
}

// A rise of 4.9 over 2 is about 67.8 degrees, and one of 5 over 2 about 68.2.
TEST(Segment, IsAPlatformUpToSixtyEightDegrees) {
  EXPECT_EQ(Segment({100, 10}, {0, 10}).angle, -180);
  EXPECT_TRUE(Segment({0, 0}, {2, 4.9}).platform);
  EXPECT_FALSE(Segment({0, 0}, {2, 5}).platform);
  EXPECT_EQ(Segment({50, 0}, {50, 100}).start, (Point{50, 100}));
}

// The first point is where a move ends and the second where it began, so {50, -5}, {50, 5} is a
// fall. The left end does not count and the right end does, so a fall through a joint meets one
// line, not two or none.
TEST(Segment, APlatformIsCrossedFromAboveOnlyAndAWallFromEitherSide) {
  const Segment platform({0, 0}, {100, 0});
  EXPECT_EQ(platform.intersect({50, -5}, {50, 5}), (Point{50, 0}));
  EXPECT_FALSE(platform.intersect({50, 5}, {50, -5}));
  EXPECT_FALSE(platform.intersect({50, 0}, {50, 5})) << "ending on the line is not crossing it";
  EXPECT_FALSE(platform.intersect({0, -5}, {0, 5}));
  EXPECT_TRUE(platform.intersect({100, -5}, {100, 5}));
  const Segment wall({0, 0}, {0, 100});
  EXPECT_TRUE(wall.intersect({-1, 50}, {1, 50}) && wall.intersect({1, 50}, {-1, 50}));
}

// Here each move begins on the line itself, and the crossing found is that starting point. At an
// end of the platform the direction decides: from the right end, going back to 98 crosses and
// going on to 102 does not.
TEST(Segment, FeetRestingOnALineCrossItWhenTheyLeaveThroughIt) {
  const Segment platform({0, 0}, {100, 0});
  EXPECT_EQ(platform.intersect({48, -4}, {50, 0}), (Point{50, 0}));
  EXPECT_FALSE(platform.intersect({52, 0}, {50, 0})) << "along it";
  EXPECT_FALSE(platform.intersect({52, -0.005}, {50, 0})) << "less than rounding leaves it";
  EXPECT_EQ(platform.intersect({98, -4}, {100, 0}), (Point{100, 0})) << "back under it from its right end";
  EXPECT_TRUE(platform.intersect({100, -4}, {100, 0}));
  EXPECT_FALSE(platform.intersect({102, -4}, {100, 0})) << "off its right end";
  EXPECT_TRUE(platform.intersect({2, -4}, {0, 0}));
  EXPECT_FALSE(platform.intersect({0, -4}, {0, 0})) << "at its left end, which the line before it has";
  const Segment wall({0, 0}, {0, 100});
  EXPECT_TRUE(wall.intersect({2, 50}, {0, 50}) && wall.intersect({-2, 50}, {0, 50}));
}

TEST(Collision, TheWayOnAtAForkDoesNotDependOnWhichBranchCameFirst) {
  // Directions from the joint, in degrees. The hero arrives on a level line from `from`.
  struct Fork {
    double from, taken, other;
  };
  const Point joint{102, 102};
  for (const auto& [from, taken, other] : {Fork{180, 0, 30},
                                           {180, 80, -30},
                                           {180, -50, -20},
                                           {180, 260, 0},
                                           {180, -20, -80},
                                           {180, -20, 150},
                                           {0, 200, 180},
                                           {0, 160, 100},
                                           {0, -80, 160},
                                           {0, 180, 80}}) {
    // Both orders are tried, as a choice that hung on the order of making would pass one of them
    // by luck.
    for (const bool takenFirst : {true, false}) {
      Collision collision(1);
      const Segment& floor = collision.makeSegment(joint + Point{from == 0 ? 40.0 : -40.0, 0}, joint);
      const auto branch = [&](double degrees) {
        // The sine of 180 degrees does not come out as exactly 0, so the level branch is written
        // out.
        return &collision.makeSegment(joint, joint + (degrees == 180 ? Point{-40, 0} : towards(degrees)));
      };
      const Segment* first = branch(takenFirst ? taken : other);
      const Segment* second = branch(takenFirst ? other : taken);
      EXPECT_EQ(from == 0 ? floor.left : floor.right, takenFirst ? first : second)
          << from << " " << taken << " " << other;
    }
  }
}

TEST(Collision, TileTopsMeetDuplicatesStayAloneAndTheDestroyedAreForgotten) {
  Collision collision(1);
  Segment& even = collision.makeBlockTop({56, 72}, {72, 72}, 4);
  Segment& odd = collision.makeBlockTop({72, 72}, {88, 72}, 5);
  // Block tops end one pixel below the height they are given, so the ramp has to end at 71 to join
  // them.
  EXPECT_EQ(even.endPoint, (Point{72, 71}));
  EXPECT_EQ(even.right, &odd);
  EXPECT_EQ(collision.makeBlockTop({72, 72}, {88, 72}, 5).left, nullptr);
  const Segment& ramp = collision.makeSegment({40, 100}, {72, 71});
  EXPECT_EQ(ramp.right, &odd);

  collision.destroy(odd);
  EXPECT_EQ(even.right, nullptr);
  EXPECT_EQ(ramp.right, nullptr);
  EXPECT_EQ(collision.getPoint({88.5, 73}), (Point{88.5, 73}));
  // `EXPECT_EQ` takes `even.right` by reference and compares after the call, so it sees the link
  // that the new block makes.
  EXPECT_EQ(&collision.makeBlockTop({72, 72}, {88, 72}, 5), even.right);
}

// Listens to its own strokes and keeps a log in order. `drawn` is made after `strokes`, so nothing
// may be reported while `strokes` is being constructed.
struct StrokesTest : testing::Test, StrokeListener {
  void pieceDrawn(const DrawnPiece& piece, bool startsStroke) override {
    drawn.push_back((startsStroke ? "start " : "") + std::to_string(int(piece.from.x)) + "-" +
                    std::to_string(int(piece.to.x)));
  }
  void strokeEnded(const DrawnPiece& /*lastPiece*/) override { drawn.emplace_back("cap"); }

  Collision collision{2};
  Strokes strokes{collision, *this, 2};
  std::vector<std::string> drawn;
};

// At scale 2 twenty units are 40 pixels: 139.9 falls short of 100 + 40, and 140 makes a piece. In
// that same frame 190 is dropped rather than kept for the next, as the second piece runs from 140
// to 200. The last 20 pixels are too short and only the cap follows.
TEST_F(StrokesTest, AtMostOnePieceAFrameAndNoneShorterThanTwentyUnits) {
  strokes.drawStart({100, 100});
  for (const auto& frame : {std::vector{139.9}, {140, 190}, {170}, {200}}) {
    for (const double x : frame) strokes.drawMoved({x, 100});
    strokes.makeStoredSegment();
  }
  strokes.drawMoved({220, 100});
  strokes.drawEnd();
  strokes.makeStoredSegment();
  strokes.placeEndCap();
  EXPECT_THAT(drawn, testing::ElementsAre("start 100-140", "140-200", "cap"));
  EXPECT_EQ(collision.getPoint({85, 101}), (Point{84, 100}))
      << "it is solid from eight units before its start";
}

} // namespace
} // namespace dravel
