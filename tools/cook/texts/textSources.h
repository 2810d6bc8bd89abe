// The sources in content/text: the places where texts are shown, and each language's words for them.
#pragma once

#include "common/files.h"
#include "texts/lettering.h"

#include <map>
#include <vector>

namespace dravel::cook {

// One line of places.txt.
struct TextSlot {
  std::string name; // of its text image
  std::string key;  // of its text; nearly always the same
  const TextStyle* style = nullptr;
  int room = 0;
  bool inGame = false;
  std::map<std::string, std::map<int, int>> drops; // by language, then by scale
  std::map<std::string, int> pictureRooms;         // where a screen moves a language's picture

  int drop(const std::string& language, int scale) const;
  int roomFor(const std::string& language) const;
};

std::vector<TextSlot> parseSlots(const std::filesystem::path& file, std::string_view source);

struct Text {
  std::string key, words; // a source writes a line break as \n
  Place place;

  // Also its ellipsis, which is one letter in every language.
  void requireLetters(const Lettering& lettering) const;
  // A font's label has one line; only a picture can hold more.
  void requireOneLine() const;
  void requireFit(double width, int room) const;
  // The no-break spaces before its marks and inside its quotes, and its apostrophe.
  void requireFrenchTypography() const;
};

// One language's texts: exactly one for each key that the slots name.
class Translation {
public:
  Translation(const std::filesystem::path& file, std::string_view source, const std::vector<TextSlot>& slots);

  const Text& text(const TextSlot& slot) const { return texts_.at(slot.key); }
  std::string stringsFile() const;

private:
  std::map<std::string, Text> texts_;
};

// Every line that is neither empty nor a comment, as the words of a text with no key.
std::vector<Text> parseLines(const std::filesystem::path& file, std::string_view source);

// Every line of a credits roll, empty ones too, as the words of a text with no key; the game numbers them as
// the file does. A heading's mark is not part of its words, and a line starts as the game will show it.
std::vector<Text> parseCredits(const std::filesystem::path& file, std::string_view source);

} // namespace dravel::cook
