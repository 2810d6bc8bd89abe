// Small tools for reading text files.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravel {

// The number that the whole of `text` spells, if it does and the number is finite.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

// Some editors begin a file they save with the byte-order mark, which is no part of its first line.
constexpr std::string_view withoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::vector<std::string_view> splitLines(std::string_view text);
std::vector<std::string_view> splitWords(std::string_view text);

// Broken sequences come out as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace dravel
