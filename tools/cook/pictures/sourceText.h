// The lines, words and numbers that recipes and pose tables are written in.
#pragma once

#include "common/files.h"

#include <optional>
#include <vector>

namespace dravel::cook {

using Words = std::vector<std::string>;

struct SourceLine {
  Place place;
  std::string text;
};

// The lines that say something, without their comments.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& file);

// The non-empty pieces between any of the separators.
Words split(std::string_view text, std::string_view separators = " \t\r\n");

// Removes the separator and what follows it from `text`, and returns what followed.
std::optional<std::string> cutAt(std::string& text, char separator);

double toNumber(std::string_view word, const Place& place);

// Numbers between commas or spaces.
std::vector<double> toNumbers(std::string_view text, const Place& place);

} // namespace dravel::cook
