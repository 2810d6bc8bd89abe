/*
 * Draws small SVG files, posed and animated by tables beside them, and checks where the visible
 * pixels land, which frames a recipe yields and which file and line a mistake is blamed on. The
 * fixture writes its sources into a folder of its own, and each render or cook starts with a new
 * library, so a file rewritten between two calls is read afresh. Pictures are painted at one pixel
 * per drawing unit, which lets the expected rectangles be worked out by hand from the drawing.
 */
#include "pictures/recipe.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <unistd.h>

namespace dravel::cook {
namespace {

// A 2 x 2 hand on an arm that pivots at (10, 10), a spare part and a stroke 16 long.
constexpr const char* rig = R"(<svg viewBox="0 0 20 20">
  <g id="arm" data-pivot="10 10"><rect id="hand" data-pivot="15 10" x="14" y="9" width="2" height="2"/></g>
  <rect id="spare" display="none" width="1" height="1"/>
  <path id="stroke" display="none" d="M2 5h8q4 0 8 0" fill="none" stroke="red" stroke-width="2"/>
  <symbol id="icon" viewBox="100 0 6 4"><rect x="101" y="1" width="2" height="3"/></symbol>
</svg>)";

class Pictures : public testing::Test {
protected:
  Pictures() { write("rig.svg", rig); }
  ~Pictures() override { std::filesystem::remove_all(folder); }

  void write(const char* name, std::string_view text) const { writeFile(folder / name, text); }

  // The name is looked up beside a file called `test`, which need not exist: it just says which
  // folder to search.
  Image render(const std::string& name) const {
    Library library;
    const SvgPicture picture(library, PictureName::parse(name, {folder / "test"}));
    const int width = int(picture.canvas().width), height = int(picture.canvas().height);
    return Image::paint(width, height, [&](cairo_t* context) { picture.draw(context, width, height); });
  }

  // Returns the files that were read.
  std::set<std::filesystem::path> cook(std::string_view recipe) const {
    // The recipe's name decides that of the output, so Out.atlas is described by
    // graphics/@2x/Out.xml in the same folder.
    write("Out.atlas", recipe);
    Library library;
    cookRecipe(readRecipe(folder / "Out.atlas", library), library, folder);
    return library.filesRead();
  }

  // The process number keeps test runs that go on side by side out of each other's files. The
  // member is initialised before the constructor's body, which already writes into the folder.
  const std::filesystem::path folder = testing::TempDir() + fmt::format("dravel-pictures-{}", getpid());
};

TEST(Track, EasesThroughItsKeysWithoutOvershootingAndWrapsInALoop) {
  const Track swing{{{2, 0}, {4, 10}, {6, 10}}};
  EXPECT_DOUBLE_EQ(swing.numberAt(5, {8, true}), 10);
  // In a loop of 8, the way from the key at 6 back to the key at 2 takes four frames, and frame 0
  // is half-way along it: 5. Without the loop the first and last keys hold.
  EXPECT_DOUBLE_EQ(swing.numberAt(0, {8, true}), 5);
  EXPECT_DOUBLE_EQ(swing.numberAt(0, {8, false}), 0);
  EXPECT_DOUBLE_EQ(swing.numberAt(7, {8, false}), 10);
  // Even speed would give exactly 2.5 here, so less means that the movement starts gently.
  EXPECT_LT(swing.numberAt(2.5, {8, false}), 2.5);

  const Track wheel{{{0, 0}, {8, 360}}};
  // 360 degrees in 8 frames is 45 a frame. Slowing down at the seam would show as less than that.
  EXPECT_DOUBLE_EQ(wheel.numberAt(1, {8, true}), 45);
}

TEST_F(Pictures, PosesPutPartsWhereTheTableSays) {
  write("rig.poses", R"(
    pose down   # a comment
      arm rot=90
    pose reach from down; hand x=2 s=2
    anim keyed 5 once linear
      key 0; hand x=-8
      key 4; hand y=4; spare show=1
    anim wave 4 loop; hand y=0~3
    anim trace 3 once linear; arm show=0; stroke show=1 draw=0,0.5
    anim ride 5 once linear; hand follow=stroke at=0,1)");
  // The arm turned by 90 degrees about (10, 10) takes the hand from x 14 to 16 down to y 14 to 16.
  // In `reach` the hand also doubles about its own pivot and moves 2 along the turned arm, to y 15
  // to 19. Frame 2 of `keyed` is half-way from x=-8 to rest and from rest to y=4, hence (10, 11).
  // Its frame 4 adds the spare part at the origin, which stretches the bounds to 16 by 15. Half of
  // the stroke is its straight 8 units, and the ride has covered three quarters, or 12 units, by
  // frame 3.
  const std::pair<const char*, PixelRect> cases[] = {{"", {14, 9, 2, 2}},
                                                     {":down", {9, 14, 2, 2}},
                                                     {":reach", {8, 15, 4, 4}},
                                                     {":keyed@2", {10, 11, 2, 2}},
                                                     {":keyed@4", {0, 0, 16, 15}},
                                                     {":wave@1", {14, 12, 2, 2}},
                                                     {":trace@0", {}},
                                                     {":trace@2", {2, 4, 8, 2}},
                                                     {":ride@3", {13, 4, 2, 2}},
                                                     {"#icon", {1, 1, 2, 3}}};
  for (const auto& [name, bounds] : cases)
    EXPECT_EQ(render(std::string("rig.svg") + name).visibleBounds(), bounds) << name;
}

TEST_F(Pictures, APlacedPicturePlaysAlongFromTheFrameItsClipStarts) {
  write("rig.poses", "anim slide 4 loop step\n hand x=0,1,2,3");
  write("scene.svg", R"(<svg viewBox="0 0 60 20"><use id="actor" href="rig.svg" x="20"/></svg>)");
  write("scene.poses", "anim show 9 once\n actor play=2:slide");
  // The clip starts at frame 2, so frame 4 shows slide's frame 2: 20 + 14 + 2 = 36. Frame 7 would
  // be slide's frame 5, which wraps to frame 1 and gives 35.
  EXPECT_EQ(render("scene.svg:show@4").visibleBounds().x, 36);
  EXPECT_EQ(render("scene.svg:show@7").visibleBounds().x, 35);
}

TEST_F(Pictures, PlacedPicturesKeepTheirOwnIdsAndComeOutWithStraightAlpha) {
  // The raw string needs the delimiter x because url(#paint)" contains the characters that would
  // otherwise end it.
  constexpr const char* swatch = R"x(<svg viewBox="0 0 2 1"><linearGradient id="paint">
    <stop stop-color="{}" stop-opacity="0.4"/></linearGradient><rect width="1" height="1" fill="url(#paint)"/>{}</svg>)x";
  write("inner.svg", fmt::format(swatch, "blue", ""));
  write("outer.svg", fmt::format(swatch, "red", R"(<use href="inner.svg" x="1"/>)"));
  const Image image = render("outer.svg");
  // Both files call their gradient `paint`, so mixed-up ids would give both pixels one colour. An
  // opacity of 0.4 is 102 of 255, and the colour stays at 255 instead of being multiplied by it.
  EXPECT_EQ(image.at(0, 0), (Pixel{255, 0, 0, 102}));
  EXPECT_EQ(image.at(1, 0), (Pixel{0, 0, 255, 102}));
}

TEST_F(Pictures, ARecipeDescribesItsFramesInOrderAndKnowsWhatItRead) {
  write("rig.poses", "anim wave 2 loop");
  write("scene.svg", R"(<svg viewBox="0 0 30 20"><use href="rig.svg"/></svg>)");
  EXPECT_THAT(cook("z.png scene.svg\nwave rig.svg:wave\na%02d rig.svg:wave first=9 size=1x1,3x5,9x9"),
              testing::UnorderedElementsAre(folder / "scene.svg", folder / "rig.svg", folder / "rig.poses"));

  pugi::xml_document description;
  ASSERT_TRUE(description.load_file((folder / "graphics/@2x/Out.xml").c_str()));
  std::vector<std::string> sprites;
  for (const pugi::xml_node sprite : description.child("TextureAtlas"))
    sprites.push_back(fmt::format("{} {}x{}", sprite.attribute("n").value(), sprite.attribute("oW").value(),
                                  sprite.attribute("oH").value()));
  // Frames keep the recipe's order, with z first. The sizes are those at @2x, where the second
  // entry of `size` applies. A plain name gets four digits and .png, a pattern of its own is used
  // as it stands, and first=9 makes the numbers 9 and 10.
  EXPECT_THAT(sprites, testing::ElementsAre("z.png 60x40", "wave0000.png 40x40", "wave0001.png 40x40",
                                            "a09 3x5", "a10 3x5"));
}

TEST_F(Pictures, AMistakeNamesItsFileAndLine) {
  write("torn.svg", "<svg>\n<g>\n</svg>");
  write("circle.svg", "<svg viewBox='0 0 1 1'>\n\n<use href='circle.svg'/></svg>");
  const struct {
    const char *recipe, *poses, *message;
  } cases[] = {{"\na gone.svg", "", "Out.atlas:2: there is no drawing"},
               {"a rig.svg:run", "", "Out.atlas:1: rig.svg has no pose or animation 'run'"},
               {"a rig.svg#leg", "", "Out.atlas:1: rig.svg has no element 'leg'"},
               {"a rig.svg\na rig.svg", "", "Out.atlas:2: there already is a frame 'a'"},
               {"a rig.svg zoom=1,2", "", "Out.atlas:1: cannot understand"},
               {"a rig.svg", "pose p\n leg x=1", "rig.poses:2: the drawing has no part 'leg'"},
               {"a rig.svg", "pose p\n arm spin=1", "rig.poses:2: there is no property 'spin'"},
               {"a rig.svg", "anim a 4 loop\n\n arm x=3:1,2:0", "rig.poses:3: frames must increase"},
               {"a torn.svg", "", "torn.svg:3:"},
               {"a circle.svg", "", "circle.svg:3: pictures place each other in a circle"}};
  for (const auto& mistake : cases) {
    // Written for each case, even when empty, so that no faulty table is left over from the case
    // before.
    write("rig.poses", mistake.poses);
    EXPECT_THAT([&] { cook(mistake.recipe); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr(mistake.message)));
  }
}

} // namespace
} // namespace dravel::cook
