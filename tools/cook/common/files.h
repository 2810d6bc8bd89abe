// Reading sources and writing results, and the error that points at a bad source.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravel::cook {

// A place in a source file. Line 0 stands for the file as a whole.
struct Place {
  std::filesystem::path file;
  int line = 0;
};

class SourceError : public std::runtime_error {
public:
  SourceError(const Place& place, std::string_view message);
};

std::string readFile(const std::filesystem::path& file);

// Makes the file's folder if need be.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace dravel::cook
