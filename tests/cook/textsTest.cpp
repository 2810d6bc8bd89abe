/*
 * Checks how words become pictures and fonts: which translations are refused, how letters are
 * measured and joined, and where a picture stands on its canvas. Most tests parse a slot table and
 * a line or two of words, draw them for one language and scale, and then read the sprites or the
 * pixels. Sprite positions and sizes are in pixels and grow with the scale, so they are divided by
 * it before being compared in design units. Errors are matched by file, line and a few words of
 * the message.
 */
#include "texts/fontBaker.h"
#include "texts/textImages.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dravel::cook {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const PicturedLanguage russian{"russian", "rus", latinAndCyrillic};
const PicturedLanguage arabicLanguage{"arabic", "ara", arabic};

// Draws a single slot named `word`. A line break in `words` has to be written as a backslash and
// an n, since a real one would end the entry.
Atlas atlasOf(const std::string& place, const std::string& words, const PicturedLanguage& language,
              int scale) {
  const auto slots = parseSlots("places.txt", "word " + place + " in-game");
  return drawTextImages({"words.txt", "word=" + words, slots}, slots, language, scale).inGame;
}

TEST(Texts, AFaultyTranslationIsRefusedByFileAndKey) {
  const auto slots = parseSlots("places.txt", "Back button  small  40\nquit  body  60  in-game\n");
  // A missing entry has no line to point at, so just the file is named; the other faults give the
  // line, with comments and blank lines counted. The byte \xea announces a longer UTF-8 sequence,
  // which the plain t after it breaks off.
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
    // Parsing belongs inside the lambda, because several of these faults come up before anything
    // is drawn.
    const auto cook = [&] { drawTextImages({"elvish.txt", c.source, slots}, slots, russian, 1); };
    EXPECT_THAT(cook, ThrowsMessage<SourceError>(AllOf(HasSubstr(c.where), HasSubstr(c.what)))) << c.source;
  }
}

TEST(Texts, APictureMayHaveARoomOfItsOwn) {
  // The same word is too wide for the 20 units set for Russian but fits the general 99, which
  // Arabic falls back on.
  const auto slots = parseSlots("places.txt", "word  body  99  russian-room=20");
  const auto cook = [&](const PicturedLanguage& language) {
    drawTextImages({"words.txt", "word=ABCABC", slots}, slots, language, 1);
  };
  EXPECT_THAT([&] { cook(russian); }, ThrowsMessage<SourceError>(HasSubstr("has room for 20")));
  EXPECT_NO_THROW(cook(arabicLanguage));
}

TEST(Texts, AFontMeasuresAlikeAtEveryScaleAndKeepsCountersSteady) {
  // Holds the letters measured below: T and a for the kerned pair, and the digits 0, 1, 7 and 8.
  const std::string sentence = "Tavo, the quick brown fox, jumps over a lazy dog! 0178";
  const auto letters = lettersOf(sentence);
  const Alphabet alphabet({letters.begin(), letters.end()});
  for (const TextStyle& style : textStyles) {
    SCOPED_TRACE(style.name);
    const BakedFont coarse(alphabet, style, 1), fine(alphabet, style, 4);
    // Widths are in design units, so the two scales should agree but for the rounding to whole
    // pixels, which weighs more at scale 1.
    EXPECT_NEAR(coarse.width(sentence) / fine.width(sentence), 1, 0.04);
    // Kerning draws the a in under the T.
    EXPECT_LT(fine.width("Ta"), fine.width("T") + fine.width("a"));
    // Digits of one width keep a running counter from jittering as its number changes.
    EXPECT_EQ(fine.width("1171"), fine.width("8008"));
  }
}

// French sets a narrow no-break space before ! ? and ;, which the face lacks and the fonts must hold.
TEST(Texts, AFontHoldsANarrowNoBreakSpaceBetweenNoneAndAWordSpace) {
  const std::string narrow = toUtf8(narrowNoBreakSpace);
  const Text text{"quit", "Prêt" + narrow + "?", {"french.txt", 1}};
  EXPECT_NO_THROW(text.requireLetters(Lettering(latinAndCyrillic, bodyStyle, 1)));

  const auto letters = lettersOf("Oui ! " + narrow);
  const Alphabet alphabet({letters.begin(), letters.end()});
  for (const TextStyle& style : textStyles)
    for (const int scale : {1, 4}) {
      SCOPED_TRACE(fmt::format("{} at {}", style.name, scale));
      const BakedFont font(alphabet, style, scale);
      // Both bounds matter: a letter without width would pass the second check, and an ordinary
      // space would pass the first.
      EXPECT_GT(font.width("Oui" + narrow + "!"), font.width("Oui!"));
      EXPECT_LT(font.width("Oui" + narrow + "!"), font.width("Oui !"));
    }
}

TEST(Texts, FrenchIsHeldToItsOwnTypography) {
  const auto french = [](const std::string& words) { return Text{"quit", words, {"french.txt", 3}}; };
  // The marks ? ! ; take the narrow space and the colon and guillemets the ordinary no-break
  // space. In "!?" the second mark follows directly on the first and needs no space of its own.
  EXPECT_NO_THROW(french("Prêt\u202f? Oui\u202f!?\u202f; «\u00a0l’atelier\u00a0», Mur\u00a0: demi-tour…")
                      .requireFrenchTypography());
  const struct {
    const char *words, *what;
  } faults[] = {
      {"Prêt ?", "narrow no-break space before \"?\""},
      {"Prêt!", "narrow no-break space before \"!\""},
      {"Mur : demi-tour", "no-break space before \":\""},
      {"«\u00a0Zorvan »", "no-break space before \"»\""},
      {"« Zorvan\u00a0»", "no-break space after \"«\""},
      {"Atteins l'arrivée", "apostrophe ’"}, // the ellipsis is every language's, below
  };
  for (const auto& [words, what] : faults)
    EXPECT_THAT([&] { french(words).requireFrenchTypography(); },
                ThrowsMessage<SourceError>(AllOf(HasSubstr("french.txt:3"), HasSubstr(what))))
        << words;
}

// Every language's loading text, in the face it is set in: each face has the ellipsis, and dots are refused.
TEST(Texts, EveryLanguageWritesTheEllipsisAsOneLetter) {
  const TextStyle& title = textStyles[1];
  const struct {
    const Typeface& typeface;
    const char* words; // with "…", which becomes "..." for the fault
  } cases[] = {
      {latinAndCyrillic, "Loading…"},     {latinAndCyrillic, "Chargement…"}, {latinAndCyrillic, "Cargando…"},
      {latinAndCyrillic, "Caricamento…"}, {latinAndCyrillic, "Yükleniyor…"}, {latinAndCyrillic, "Загрузка…"},
      {arabic, "جارٍ التحميل…"},
  };
  for (const auto& [typeface, words] : cases) {
    const Lettering lettering(typeface, title, 1);
    const Text ellipsis{"loading", words, {"words.txt", 2}};
    Text dots = ellipsis;
    // The ellipsis is three bytes in UTF-8, so its size is taken from the literal. Each entry
    // above must contain one, or `replace` would throw for a position that is not there.
    dots.words.replace(dots.words.find("…"), std::string_view("…").size(), "...");
    EXPECT_NO_THROW(ellipsis.requireLetters(lettering)) << words;
    EXPECT_THAT([&] { dots.requireLetters(lettering); },
                ThrowsMessage<SourceError>(AllOf(HasSubstr("words.txt:2"), HasSubstr("ellipsis …"))))
        << dots.words;
  }
}

TEST(Texts, APictureStandsOnTheFontsBaselineUnlessDropped) {
  const struct {
    const char* place;
    // The three numbers of russian=9/5/-3 are drops for scales 1, 2 and 4: body text stands at 11,
    // so 11 + 9 = 20 at scale 1 and 11 - 3 = 8 at scale 4. A drop for Arabic leaves the Russian
    // picture at 11.
    int scale, baseline; // in design units below the top of the canvas
  } cases[] = {
      {"body 99", 2, 11},
      {"title 99", 4, 8}, // taller than that, so it stands out of its canvas
      {"body 99 russian=9/5/-3", 1, 20},
      {"body 99 russian=9/5/-3", 4, 8},
      {"body 99 arabic=5", 2, 11},
  };
  for (const auto& c : cases) {
    // Н and Г have no descenders, so the bottom of the picture is the baseline plus the outline.
    const Sprite sprite = atlasOf(c.place, "НГ", russian, c.scale).sprites.front();
    const double outlineBottom = double(sprite.canvas.y + sprite.rect.height) / c.scale;
    // The outline reaches about 2 units below the baseline; the tolerance takes up rounding to
    // pixels.
    EXPECT_NEAR(outlineBottom, c.baseline + 2, 1.3) << c.place << " at " << c.scale;
  }
}

TEST(Texts, APictureStacksItsLinesCentredButAFontTakesOnlyOne) {
  const int scale = 2;
  const Atlas oneLine = atlasOf("body 99", "НГН", russian, scale);
  // The second line is the narrower one, so the width stays that of the first and any error in
  // centring shows.
  const Atlas twoLines = atlasOf("body 99", "НГН\\nГ", russian, scale);
  const Sprite &one = oneLine.sprites.front(), &two = twoLines.sprites.front();
  EXPECT_EQ(two.canvas.y, one.canvas.y) << "the first line stands where it would alone";
  EXPECT_EQ(two.rect.width, one.rect.width);
  EXPECT_NEAR(double(two.rect.height - one.rect.height) / scale, 17, 1);

  // Cuts away the height of the single line, which leaves the ink of the second line alone.
  const Image second = twoLines.image.cropped(
      {two.rect.x, two.rect.y + one.rect.height, two.rect.width, two.rect.height - one.rect.height});
  const PixelRect ink = second.visibleBounds();
  EXPECT_NEAR(ink.x + ink.width / 2.0, two.rect.width / 2.0, scale);

  // A Text holds a real line break here, not the two characters of the words file.
  const Text twoInAFont{"word", "НГН\nГ", {"words.txt", 1}};
  EXPECT_THAT([&] { twoInAFont.requireOneLine(); }, ThrowsMessage<SourceError>(HasSubstr("line break")));
}

TEST(Texts, ArabicIsJoinedAndRunsFromRightToLeft) {
  // Three low letters that join, and last the tall alif.
  const Image word = atlasOf("title 99", "ببسا", arabicLanguage, 2).image;
  const PixelRect ink = word.visibleBounds();
  const auto column = [&](int x) { return word.cropped({x, 0, 1, word.height()}).visibleBounds(); };
  for (int x = ink.x; x < ink.x + ink.width; ++x) {
    int brightest = 0;
    for (int y = 0; y < word.height(); ++y)
      brightest = std::max(brightest, word.at(x, y).g * word.at(x, y).a / 255);
    // The outermost 8 pixels on each side are left out, as the edge of the word is not bright from
    // its first column.
    if (x > ink.x + 8 && x < ink.x + ink.width - 8) {
      ASSERT_GT(brightest, 200) << "a gap at " << x;
    }
  }
  // A smaller y is higher up. The alif is typed last, so it must be the tall letter at the left
  // end.
  EXPECT_LT(column(ink.x + 10).y + 6, column(ink.x + ink.width - 10).y);
}

// An Arabic line keeps a run of Latin words in their order when it is isolated: the pluses of "C++" stay at
// its right end, beside the Arabic, and its left end is the C.
TEST(Texts, AnIsolatedLatinRunKeepsItsOrderInAnArabicLine) {
  const int scale = 4;
  Lettering lettering(arabic, bodyStyle, scale);
  const Image c = lettering.draw("C").image, pluses = lettering.draw("++").image;
  // The search below takes the mean of the two heights as its limit, which tells C from plus just
  // when they differ clearly.
  ASSERT_GT(c.height(), pluses.height() + 2 * scale);
  // How far into a line its first column taller than a plus stands, which is the C's.
  const auto toTheC = [&](const std::string& line) {
    const Atlas atlas = drawCreditImages(parseCredits("credits.txt", line), 460, arabicLanguage, scale);
    const Image image = atlas.image.cropped(atlas.sprites.front().rect);
    const PixelRect ink = image.visibleBounds();
    int x = ink.x;
    const auto isTall = [&] {
      return image.cropped({x, 0, 1, image.height()}).visibleBounds().height >
             (c.height() + pluses.height()) / 2;
    };
    while (x < ink.x + ink.width && !isTall()) ++x;
    return x - ink.x;
  };
  // With the isolate the C is at the very left. Without it the pluses take the direction of the
  // Arabic line and come before the C, so the first tall column lies further in.
  EXPECT_LT(toTheC("ب \u2066C++\u2069"), c.width() / 2);
  EXPECT_GT(toTheC("ب C++"), pluses.width() / 2) << "without the isolate the pluses run to the far end";
}

// The face's own и is its Latin u, as in handwriting, and its й the same with a breve. The printed forms must
// stand in their place, while the Latin letters of a Russian picture stay those of the fonts.
TEST(Texts, RussianPicturesHaveThePrintedIAndTheFontsLatin) {
  // Copies these three members alone and leaves the others at their defaults, to get the face
  // without its Russian letter forms.
  const Typeface plain{latinAndCyrillic.family, latinAndCyrillic.size, latinAndCyrillic.joined};
  for (const TextStyle& style : textStyles) {
    SCOPED_TRACE(style.name);
    Lettering russianLetters(latinAndCyrillic, style, 2), fontLetters(plain, style, 2);
    EXPECT_NE(russianLetters.draw("и").image, russianLetters.draw("u").image);
    EXPECT_EQ(russianLetters.draw("gogo").image, fontLetters.draw("gogo").image);
  }
}

TEST(Texts, CreditsArePicturedLineByLineAndNamedByTheirNumbers) {
  const auto lines = parseCredits("credits.txt", "НГ\n>Г\n\nНГН\n");
  const Atlas atlas = drawCreditImages(lines, 460, russian, 2);
  std::vector<std::string> names;
  for (const Sprite& sprite : atlas.sprites) names.push_back(sprite.name);
  // The blank third line gets no picture but keeps its number, so the names go from 2 to 4.
  EXPECT_THAT(names, testing::UnorderedElementsAre("1.png", "2.png", "4.png"));

  const Atlas heading = drawCreditImages(parseCredits("credits.txt", ">Г"), 460, russian, 2);
  const Atlas plain = drawCreditImages(parseCredits("credits.txt", "Г"), 460, russian, 2);
  EXPECT_EQ(heading.image, plain.image) << "a heading's mark is not drawn";

  const struct {
    const char *source, *where, *what;
  } faults[] = {
      {"\nНГ", "credits.txt:1", "first line"},
      {"НГ\r\nГ", "credits.txt:1", "carriage return"},
      {"Г\nНГНГНГНГНГНГ", "credits.txt:2", "has room for 40"},
      {"Г\n止", "credits.txt:2", "needs the letter 止"},
  };
  for (const auto& [source, where, what] : faults) {
    // A room of 40 units in place of 460 makes the long line too wide.
    const auto cook = [&] { drawCreditImages(parseCredits("credits.txt", source), 40, russian, 1); };
    EXPECT_THAT(cook, ThrowsMessage<SourceError>(AllOf(HasSubstr(where), HasSubstr(what)))) << source;
  }
}

} // namespace
} // namespace dravel::cook
