#include "platform/deviceOptions.h"

#include "engine/text.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace dravel {
namespace {

// The game knows languages by the names that the devices give them: Turkmen and Croatian are shown in
// Turkish, Serbian as Russian is. German, like every language that is not here, is shown in English.
struct KnownLanguage {
  std::string_view code;
  const char* name;
  bool isShown = true; // in texts of its own or of a language akin to it
};
constexpr KnownLanguage knownLanguages[] = {
    {"en", "ENGLISH"},  {"fr", "FRENCH"},  {"es", "SPANISH"},       {"it", "ITALIAN"},
    {"tr", "TURKISH"},  {"ru", "RUSSIAN"}, {"ar", "ARABIC"},        {"tk", "TURKMEN"},
    {"hr", "CROATIAN"}, {"sr", "SERBIAN"}, {"de", "GERMAN", false},
};

std::string languageName(std::string_view code) {
  for (const auto& known : knownLanguages)
    if (code.substr(0, code.find_first_of("_-.")) == known.code) return known.name;
  return "OTHER";
}

// A language asked for by name must be one that is shown; only the locale may fall back to English.
std::vector<std::string> shownLanguages() {
  std::vector<std::string> codes;
  for (const auto& known : knownLanguages)
    if (known.isShown) codes.emplace_back(known.code);
  return codes;
}

Size parseDisplay(std::string_view text) {
  constexpr int smallest = 64;
  constexpr int largest = static_cast<int>(largestPicture); // a room picture is as large as the display
  const auto cross = text.find('x');
  const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
  const int height =
      cross == std::string_view::npos ? 0 : parseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < smallest || std::max(width, height) > largest)
    throw CLI::ValidationError("--display", "expected WIDTHxHEIGHT, each from 64 to 8192");
  return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

DeviceInfo DeviceOptions::info() const {
  std::string platformName = platform;
  for (char& letter : platformName) letter = static_cast<char>(std::toupper(letter));
  return {platformName, languageName(language), storage};
}

std::vector<std::filesystem::path> DeviceOptions::dataFolders(const std::filesystem::path& own) const {
  if (data.empty()) return {own};
  return {data, own};
}

std::optional<int> parseCommandLine(CLI::App& commandLine, DeviceOptions& options, int argc, char** argv) {
  commandLine
      .add_option_function<std::string>(
          "--display", [&](const std::string& text) { options.display = parseDisplay(text); },
          "Pixels; default 1136x640")
      ->type_name("WxH");
  commandLine.add_option("--language", options.language, "The language of the texts")
      ->type_name("CODE")
      ->check(CLI::IsMember(shownLanguages()));
  commandLine.add_option("--platform", options.platform, "The device to play the part of; default iphone")
      ->check(CLI::IsMember({"iphone", "android", "linux"}));
  commandLine.add_option("--storage", options.storage, "Where the save file and the room pictures go")
      ->type_name("DIR");
  commandLine.add_option("--data", options.data, "Searched before the game's own data")
      ->check(CLI::ExistingDirectory);
  commandLine.add_flag("--verbose", options.verbose, "Print the debug log");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return commandLine.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    std::cerr << commandLine.get_name() << ": " << error.what() << '\n';
    return 2;
  }
  return std::nullopt;
}

} // namespace dravel
