/*
 * Reads and writes whole files as bytes, and turns a failure into a `SourceError` that names the
 * file.
 */
#include "common/files.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace dravel::cook {

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(place.line > 0 ? fmt::format("{}:{}: {}", place.file.string(), place.line, message)
                                        : fmt::format("{}: {}", place.file.string(), message)) {}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError({file}, "cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Small writes wait in the stream's buffer, so a full disk may show only at the flush. Left to
  // the destructor, that failure would go unnoticed.
  if (!(out << bytes).flush()) throw SourceError({file}, "cannot be written");
}

} // namespace dravel::cook
