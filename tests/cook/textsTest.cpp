#include "texts/fontBaker.h"
#include "texts/textImages.h"

#include <gmock/gmock.h>

namespace dravel::cook {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const PicturedLanguage russian{"russian", latinAndCyrillic};

Image pictureOf(std::string_view place, const std::string& words, const PicturedLanguage& language,
                int scale) {
  return drawTextImage({.words = words}, parseSlots("places.txt", place).front(), language, scale);
}

TEST(Texts, AFaultyTranslationIsRefusedByFileAndKey) {
  const auto slots = parseSlots("places.txt", "Back button  small  40\nquit  body  60  in-game\n");
  const struct {
    const char *source, *where, *what;
  } cases[] = {
      {"quit=Stop?", "elvish.txt", "\"Back button\" is missing"},
      {"Back button=Back\nquit=Stop?\nquit=Go?", "elvish.txt:3", "\"quit\" is given twice"},
      {"# note\n\nqiut=Stop?", "elvish.txt:3", "\"qiut\" is shown nowhere"},
      {"quit=1+1=2", "elvish.txt:1", "one \"=\""},
      {"quit=", "elvish.txt:1", "one \"=\""},
      {"quit=Arr\xeat", "elvish.txt:1", "not UTF-8"},
      {"Back button=Back\nquit=止", "elvish.txt:2", "\"quit\" needs the letter 止"},
      {"Back button=All the way back again\nquit=Stop?", "elvish.txt:1", "has room for 40"},
  };
  for (const auto& c : cases) {
    const auto cook = [&] {
      const Translation translation("elvish.txt", c.source, slots);
      for (const TextSlot& slot : slots) drawTextImage(translation.text(slot), slot, russian, 1);
    };
    EXPECT_THAT(cook, ThrowsMessage<SourceError>(AllOf(HasSubstr(c.where), HasSubstr(c.what)))) << c.source;
  }
}

TEST(Texts, AFontMeasuresAlikeAtEveryScaleAndKeepsCountersSteady) {
  const std::string sentence = "Tavo, the quick brown fox, jumps over a lazy dog! 0178";
  const auto letters = lettersOf(sentence);
  const Alphabet alphabet({letters.begin(), letters.end()});
  for (const TextStyle& style : textStyles) {
    SCOPED_TRACE(style.name);
    const BakedFont coarse(alphabet, style, 1), fine(alphabet, style, 4);
    EXPECT_NEAR(coarse.width(sentence) / fine.width(sentence), 1, 0.04);
    EXPECT_LT(fine.width("Ta"), fine.width("T") + fine.width("a"));
    EXPECT_EQ(fine.width("1171"), fine.width("8008"));
  }
}

TEST(Texts, APictureIsLoweredByItsLanguagesDropAtThatScale) {
  for (const auto& [scale, pixels] : {std::pair{1, 12}, {2, 16}, {4, 0}}) {
    const auto bottom = [&](std::string_view place) {
      const PixelRect ink = pictureOf(place, "нос", russian, scale).visibleBounds();
      return ink.y + ink.height;
    };
    EXPECT_EQ(bottom("nose body 99 russian=12/8/0 arabic=5") - bottom("nose body 99"), pixels);
  }
}

TEST(Texts, ArabicIsJoinedAndRunsFromRightToLeft) {
  // Three low letters that join, and last the tall alif.
  const Image word = pictureOf("word title 99", "ببسا", {"arabic", arabic}, 2);
  const PixelRect ink = word.visibleBounds();
  const auto column = [&](int x) { return word.cropped({x, 0, 1, word.height()}).visibleBounds(); };
  for (int x = ink.x; x < ink.x + ink.width; ++x) {
    int brightest = 0;
    for (int y = 0; y < word.height(); ++y)
      brightest = std::max(brightest, word.at(x, y).g * word.at(x, y).a / 255);
    if (x > ink.x + 8 && x < ink.x + ink.width - 8) {
      ASSERT_GT(brightest, 200) << "a gap at " << x;
    }
  }
  EXPECT_LT(column(ink.x + 10).y + 6, column(ink.x + ink.width - 10).y);
}

} // namespace
} // namespace dravel::cook
