/*
 * Feeds small, mostly damaged files to the readers of atlases, strings and pictures, and checks
 * how a language picks its files. A test writes its input into the stage's folder, passes the name
 * to a reader and compares the result. The readers share one list of missing resources and one log
 * of warnings, which the tests read afterwards. Bad input is expected to give an empty or default
 * result and an entry under its name, not an exception.
 */
#include "support/testStage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Built anew for each test, so the missing list starts empty and can be compared whole.
struct ReadersTest : testing::Test, TestStage {};

TEST_F(ReadersTest, FramesAreFoundByAPieceOfTheirName) {
  write("a.png", "1 1 end");
  write("a.xml", R"(<TextureAtlas imagePath="a.png" width="64" height="32"><!-- a remark -->
      <s n="walk_01.png" x="0" y="0" w="8" h="8"/><s n="idle_01.png" x="8" y="0" w="20" h="30" r="y"/>
      <s n="walk_02_png" x="0" y="8" w="8" h="8"/></TextureAtlas>)");
  const SpriteSheet sheet("a.xml", resources, stage.textures());
  EXPECT_EQ(sheet.atlas().frames.at(0).canvas, (Size{64, 32}));
  // The turned frame, marked r="y", has its sides swapped: 20 by 30 becomes 30 by 20.
  EXPECT_EQ(sheet.atlas().frames.at(2).canvas, (Size{30, 20}));
  // The numbers count from 1 and the whole sheet is the first, so the frame at index 1 is number
  // 2. The dot in "02.png" below also matches the underscore of "walk_02_png".
  EXPECT_THAT(sheet.getFramesWithTextString("walk"), ElementsAre(2, 4));
  EXPECT_THAT(sheet.getFramesWithTextString("02.png"), ElementsAre(4));
  EXPECT_THAT(addEndElementToTheFront({2, 3, 4}), ElementsAre(4, 2, 3, 4));
  EXPECT_THAT(sheet.getFramesWithTextString("idle", true), IsEmpty());
  EXPECT_THAT(resources.missing(), ElementsAre("a.xml idle"));
}

TEST_F(ReadersTest, ABadAtlasDescriptionIsReportedAndEmpty) {
  write("a.png", "1 1 end");
  int number = 0;
  for (const char* text :
       {"", "<TextureAtlas", "<Other/>",
        R"(<TextureAtlas imagePath="a.png" width="8" height="8"><s n="a" x="0" y="0" w="8"/></TextureAtlas>)",
        R"(<TextureAtlas imagePath="a.png" width="1e99" height="8"/>)"}) {
    const std::string file = std::to_string(++number) + ".xml";
    write(file, text);
    EXPECT_THAT(SpriteSheet(file, resources, stage.textures()).animation("a")->frames, IsEmpty());
    // Exactly one entry for each file: asking the empty sheet for an animation must not add
    // another.
    EXPECT_EQ(resources.missing().size(), number);
    EXPECT_EQ(resources.missing().back(), file);
  }
}

TEST_F(ReadersTest, StringsAreTakenAsTheyStand) {
  write("strings.txt", "a=first\n\n#b=comment\nc = spaced\r\nd=cut=off\ne==\nf=\n=g\na=last");
  const GameStrings strings("strings.txt", resources, log);
  // The last "a" wins, blanks and the carriage return are kept, and a second "=" ends the text. So
  // "e==" holds an empty text, while "f=" counts as missing.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"a", "last"}, {"#b", {}}, {"c ", " spaced\r"}, {"d", "cut"}, {"e", ""}, {"f", {}}, {"g", {}}};
  for (const auto& [key, text] : cases) EXPECT_EQ(strings.getGameString(key), text) << key;
  EXPECT_THAT(resources.missing(), ElementsAre("strings.txt #b", "strings.txt f", "strings.txt g"));
  EXPECT_THAT(warnings.str(), testing::HasSubstr("strings.txt f: no text"));
}

TEST_F(ReadersTest, AFrameOfNoSizeIsKeptAndNamed) {
  write("a.png", "1 1 end");
  write("a.xml", R"(<TextureAtlas imagePath="a.png" width="64" height="32">
      <s n="flat" x="0" y="0" w="8" h="0"/><s n="thin" x="8" y="0" w="0" h="8" r="y"/>
      <s n="whole" x="0" y="8" w="8" h="8"/></TextureAtlas>)");
  const SpriteSheet sheet("a.xml", resources, stage.textures());
  // Number 4 shows that both flat frames kept their places; dropping them would shift every later
  // number.
  EXPECT_THAT(sheet.getFramesWithTextString("whole"), ElementsAre(4));
  EXPECT_THAT(resources.missing(), ElementsAre("a.xml flat", "a.xml thin"));
  EXPECT_THAT(warnings.str(), testing::HasSubstr("a.xml thin: a frame of size 0"));
}

TEST_F(ReadersTest, APictureLargerThanAnyDisplayIsRefusedBeforeItIsDecoded) {
  // Each side is limited to 8192 by itself, so a long thin picture is refused however few pixels
  // it has.
  const std::tuple<std::uint32_t, std::uint32_t, bool> cases[] = {
      {8192, 8192, true}, {8193, 1, false}, {1, 30000, false}, {0xffffffff, 0xffffffff, false}};
  for (const auto& [width, height, taken] : cases) {
    const std::string name = fmt::format("{}x{}.png", width, height);
    write(name, pngHeader(width, height) + "end"); // whole, to the renderer of these tests
    EXPECT_EQ(stage.textures().load(name)->image() != nullptr, taken) << name;
    EXPECT_EQ(std::ranges::count(resources.missing(), name), taken ? 0 : 1) << name;
  }
  EXPECT_THAT(warnings.str(), testing::HasSubstr("1x30000.png: too large a picture"));
}

TEST(Language, PicksStringsAndTextImages) {
  // The last column says whether text comes from images; Serbian and Arabic use them along with
  // the English strings.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"FRENCH", "fra", false}, {"CROATIAN", "tur", false}, {"TURKMEN", "tur", false},
      {"GERMAN", "eng", false}, {"SERBIAN", "eng", true},   {"ARABIC", "eng", true}};
  for (const auto& [name, file, images] : cases) {
    const Language language(name, {});
    EXPECT_THAT(language.stringsFile(), testing::HasSubstr(file)) << name;
    EXPECT_EQ(language.useCharacterSets(), images) << name;
  }
  // The test language changes what counts as Arabic but leaves the group as French.
  const Language tested("FRENCH", {.testCharacterSets = true, .testLanguage = "arabic"});
  EXPECT_TRUE(tested.isArabic());
  EXPECT_EQ(tested.group(), LanguageGroup::french);
}

} // namespace
} // namespace dravel
