// The picture cooker. content/art/README.md describes its sources.

#include "pictures/preview.h"
#include "pictures/sourceText.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace dravel::cook {
namespace {

// Tells the build that the recipe is cooked, and which files that depended on.
void writeStamp(const std::string& stamp, const Library& library) {
  // Spaces separate the names in a dependency rule, so one within a path needs a backslash before
  // it.
  const auto escaped = [](const std::string& path) {
    return fmt::format("{}", fmt::join(split(path, " "), "\\ "));
  };
  // The rule reads 'stamp: file file', listing the files the library has read.
  std::string rule = escaped(stamp) + ':';
  for (const std::filesystem::path& file : library.filesRead()) rule += ' ' + escaped(file);
  writeFile(stamp + ".d", rule + '\n');
  writeFile(stamp, "");
}

// Returns the exit status. Errors in the sources come as exceptions, which main prints before it
// returns 1.
int run(int argc, char** argv) {
  CLI::App app("Turns SVG drawings and pose tables into the game's pictures.");
  // Exactly one of the two subcommands must be given, so they can share source and destination.
  app.require_subcommand(1);
  std::string source, destination, stamp;
  bool verbose = false;
  PreviewOptions options;

  CLI::App* cook = app.add_subcommand("cook", "Cook a recipe at every scale");
  cook->add_option("recipe", source)->required();
  cook->add_option("data", destination, "The data folder")->required();
  cook->add_option("--stamp", stamp, "A file to touch when done; its dependencies go to STAMP.d");
  cook->add_flag("--verbose", verbose, "Print the sizes of the images");

  CLI::App* preview = app.add_subcommand("preview", "Draw a contact sheet");
  preview->add_option("subject", source, "A recipe, or file.svg[#element][:clip[@frame]]")->required();
  preview->add_option("png", destination)->required();
  preview->add_option("--zoom", options.zoom, "Pixels per design unit")->check(CLI::PositiveNumber);
  preview->add_option("--on", options.colour, "The colour behind the frames");
  preview->add_option("--only", options.only, "A piece of the names of the frames to show");
  preview->add_option("--columns", options.columns, "Frames in a row");
  // Returns from run by itself on bad arguments or --help.
  CLI11_PARSE(app, argc, argv);

  // A subcommand counts as true if it was on the command line.
  if (*preview) {
    contactSheet(source, options).writePng(destination);
    return 0;
  }
  // One library serves both reading and cooking, so that its list covers the files of both.
  Library library;
  const std::string sizes = cookRecipe(readRecipe(source, library), library, destination);
  if (verbose) fmt::print("{}\n", sizes);
  // A failed cook throws before this, so the stamp stays untouched.
  if (!stamp.empty()) writeStamp(stamp, library);
  return 0;
}

} // namespace
} // namespace dravel::cook

int main(int argc, char** argv) {
  try {
    return dravel::cook::run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
