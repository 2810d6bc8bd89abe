// cook-texts: turns content/text into strings files, bitmap fonts and text images, and checks that every
// text can be drawn and fits its place.

#include "texts/fontBaker.h"
#include "texts/textImages.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

namespace dravel::cook {
namespace {

namespace fs = std::filesystem;

struct FontLanguage {
  std::string name, code;
};

const std::array fontLanguages{FontLanguage{"english", "eng"}, FontLanguage{"french", "fra"},
                               FontLanguage{"spanish", "spa"}, FontLanguage{"italian", "ita"},
                               FontLanguage{"turkish", "tur"}};
const std::array picturedLanguages{PicturedLanguage{"russian", "rus", latinAndCyrillic},
                                   PicturedLanguage{"arabic", "ara", arabic}};

constexpr int creditsRoom = 460; // the width of the display, less the margins

// A text that the game will set from one of its fonts.
struct FontText {
  Text text;
  const TextStyle* style;
  int room;
};

Alphabet alphabetFor(const std::vector<FontText>& uses) {
  // Numbers and the lists of scores and achievements come from no strings file.
  std::set<char32_t> letters;
  for (char32_t letter = U' '; letter <= U'~'; ++letter) letters.insert(letter);

  const Lettering lettering(latinAndCyrillic, bodyStyle, 1);
  for (const FontText& use : uses) {
    use.text.requireLetters(lettering);
    for (const char32_t letter : lettersOf(use.text.words)) letters.insert(letter);
  }
  return Alphabet(letters);
}

void cookFonts(const std::vector<FontText>& uses, const fs::path& data) {
  const Alphabet alphabet = alphabetFor(uses);
  for (const int scale : pictureScales)
    for (const TextStyle& style : textStyles) {
      const BakedFont font(alphabet, style, scale);
      for (const FontText& use : uses)
        if (use.style == &style) use.text.requireFit(font.width(use.text.words), use.room);
      font.write(data);
    }
}

// The game reads English from the plain name, which every other language without a roll of its own shares.
fs::path creditsFile(const std::string& code) {
  return code == "eng" ? "credits.txt" : fmt::format("credits_{}.txt", code);
}

void cookTexts(const fs::path& sources, const fs::path& data) {
  const fs::path places = sources / "places.txt";
  const auto slots = parseSlots(places, readFile(places));
  const auto readTranslation = [&](const std::string& language) {
    const fs::path file = sources / (language + ".txt");
    return Translation(file, readFile(file), slots);
  };
  // Copied as it is, for the game to read.
  const auto readCredits = [&](const std::string& language, const std::string& code) {
    const fs::path file = sources / "credits" / (language + ".txt");
    const std::string source = readFile(file);
    writeFile(data / creditsFile(code), source);
    return parseCredits(file, source);
  };

  std::vector<FontText> uses;
  for (const FontLanguage& language : fontLanguages) {
    const auto inFrench = [&](const Text& text) {
      if (language.name == "french") text.requireFrenchTypography();
    };
    for (const Text& line : readCredits(language.name, language.code)) {
      inFrench(line);
      uses.push_back({line, &bodyStyle, creditsRoom});
    }
    const Translation translation = readTranslation(language.name);
    writeFile(data / "localisation" / fmt::format("game_{}.txt", language.code), translation.stringsFile());
    for (const TextSlot& slot : slots) {
      translation.text(slot).requireOneLine();
      inFrench(translation.text(slot));
      uses.push_back({translation.text(slot), slot.style, slot.room});
    }
  }
  cookFonts(uses, data);

  for (const PicturedLanguage& language : picturedLanguages) {
    const Translation translation = readTranslation(language.name);
    const std::vector<Text> credits = readCredits(language.name, language.code);
    for (const int scale : pictureScales) {
      const auto [menu, inGame] = drawTextImages(translation, slots, language, scale);
      menu.write(scaleFolder(data, scale), "text_" + language.name);
      inGame.write(scaleFolder(data, scale), "text_" + language.name + "_quit");
      drawCreditImages(credits, creditsRoom, language, scale)
          .write(scaleFolder(data, scale), "text_" + language.name + "_credits");
    }
  }
}

} // namespace
} // namespace dravel::cook

int main(int argc, char** argv) try {
  CLI::App app("Cooks the game's texts and fonts");
  std::string sources, data;
  app.add_option("sources", sources, "The folder content/text")->required()->check(CLI::ExistingDirectory);
  app.add_option("data", data, "The data folder to write to")->required();
  CLI11_PARSE(app, argc, argv);
  dravel::cook::cookTexts(sources, data);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
