/*
 * Reads recipes and cooks them into images. readRecipe turns each line into frames, through
 * addFrames, which expands an animation into its single frames, or through setWholeImage for a
 * recipe that makes one image. cookRecipe renders the frames at the scales that the output needs,
 * has assemble pack them or pass on the one image, and writes the result. Both steps take a
 * Library, which keeps the drawings it has loaded.
 */
#include "pictures/recipe.h"

#include "pictures/sourceText.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace dravel::cook {
namespace {

using Output = Recipe::Output;

// Returns the number of an animation's first frame.
int readOptions(std::span<const std::string> options, FrameRecipe& frame) {
  const Place& place = frame.picture.place;
  int first = 0;
  for (const std::string& option : options) {
    std::string name = option;
    std::string value = cutAt(name, '=').value_or("");
    // Makes 24x32 the two numbers 24 and 32, so that size can be written as a width and a height
    // for each scale.
    std::ranges::replace(value, 'x', ',');
    const std::vector<double> numbers = toNumbers(value, place);
    if (name == "notrim")
      frame.trim = false;
    else if (name == "first" && numbers.size() == 1)
      first = int(numbers[0]);
    else if (name == "zoom" && numbers.size() == 1)
      frame.zoom.fill(numbers[0]);
    else if (name == "zoom" && numbers.size() == frame.zoom.size())
      std::ranges::copy(numbers, frame.zoom.begin());
    else if (name == "size" && numbers.size() == 2 * pictureScales.size())
      frame.pixels = numbers;
    else
      throw SourceError(place, fmt::format("cannot understand the option '{}'", option));
  }
  return first;
}

std::string numberedName(const std::string& pattern, int number, const Place& place) {
  try {
    // For number 3, 'walk' gives walk0003.png and 'walk%02d.png' gives walk03.png.
    return fmt::sprintf(pattern.find('%') == pattern.npos ? pattern + "%04d.png" : pattern, number);
  } catch (const fmt::format_error&) {
    throw SourceError(place, fmt::format("'{}' should hold one number, such as %02d", pattern));
  }
}

void addFrames(Recipe& recipe, const Words& words, const Place& place, Library& library) {
  FrameRecipe frame{words[0], PictureName::parse(words[1], place)};
  int number = readOptions(std::span(words).subspan(2), frame);
  // A pose or a single named frame keeps the recipe's name as it stands, while a whole animation
  // has its frames numbered.
  const bool numbered = library.clip(frame.picture).animated && !frame.picture.frame;
  for (const PictureName& picture : framesOf(frame.picture, library)) {
    // framesOf has returned its own copies, so the picture it was given can be overwritten in the
    // loop.
    frame.picture = picture;
    if (numbered) frame.name = numberedName(words[0], number++, place);
    if (std::ranges::count(recipe.frames, frame.name, &FrameRecipe::name) > 0)
      throw SourceError(place, fmt::format("there already is a frame '{}'", frame.name));
    recipe.frames.push_back(frame);
  }
}

void setWholeImage(Recipe& recipe, Words words, const Place& place) {
  if (recipe.output == Output::file) {
    if (words.size() < 3) throw SourceError(place, "expected 'file PATH PICTURE'");
    recipe.target = words[1];
    // Without the path, the picture is at index 1, as for the other two kinds.
    words.erase(words.begin());
  }
  FrameRecipe frame{"", PictureName::parse(words[1], place)};
  auto rest = std::span(words).subspan(2);
  // A 'whole' line may name its sprite before the options. The lack of '=' tells the name from
  // them.
  if (recipe.output == Output::whole && !rest.empty() && rest[0].find('=') == std::string::npos) {
    frame.name = rest[0];
    rest = rest.subspan(1);
  }
  readOptions(rest, frame);
  recipe.frames.push_back(frame);
}

Image render(const SvgPicture& picture, const FrameRecipe& frame, std::size_t scaleIndex) {
  const auto side = [&](double units, std::size_t axis) {
    // pixels holds a width and a height for each scale, so scale index 1 uses entries 2 and 3.
    // They replace both the zoom and the picture's own size.
    const double pixels = frame.pixels.empty() ? units * pictureScales[scaleIndex] * frame.zoom[scaleIndex]
                                               : frame.pixels[2 * scaleIndex + axis];
    // A tiny picture that rounds to 0 still gets one pixel.
    return std::max(int(std::lround(pixels)), 1);
  };
  const int width = side(picture.canvas().width, 0), height = side(picture.canvas().height, 1);
  return Image::paint(width, height, [&](cairo_t* context) { picture.draw(context, width, height); });
}

Atlas assemble(const Recipe& recipe, std::vector<Frame> frames) {
  if (recipe.output == Output::atlas) {
    try {
      return packAtlas(frames);
    } catch (const std::runtime_error& error) {
      // Packing concerns all frames together, so the error names the recipe and not one of its
      // lines.
      throw SourceError({recipe.source}, error.what());
    }
  }
  // A whole image has exactly one frame, since readRecipe allows it no other line.
  Atlas atlas{std::move(frames[0].image)};
  atlas.image.bleed();
  const PixelRect all{0, 0, atlas.image.width(), atlas.image.height()};
  // A named whole image is one sprite that covers it all.
  if (!frames[0].name.empty()) atlas.sprites.push_back({frames[0].name, all, all});
  return atlas;
}

} // namespace

Recipe readRecipe(const std::filesystem::path& file, Library& library) {
  const std::map<std::string, Output> wholeImages{
      {"whole", Output::whole}, {"bare", Output::bare}, {"file", Output::file}};
  Recipe recipe{file};
  const std::vector<SourceLine> lines = readSourceLines(file);
  if (lines.empty()) throw SourceError({file}, "lists no frames");
  for (const auto& [place, text] : lines) {
    const Words words = split(text);
    if (words.size() < 2) throw SourceError(place, "expected 'NAME PICTURE [OPTION...]'");
    if (wholeImages.contains(words[0])) {
      if (lines.size() > 1) throw SourceError(place, "a whole image must be its recipe's only line");
      recipe.output = wholeImages.at(words[0]);
      setWholeImage(recipe, words, place);
    } else {
      addFrames(recipe, words, place, library);
    }
  }
  return recipe;
}

std::vector<PictureName> framesOf(const PictureName& picture, Library& library) {
  const Clip& clip = library.clip(picture);
  // Frames count from 0, so an animation of 8 frames takes 7.5 but not 8. A pose has no such
  // limit.
  if (picture.frame && clip.animated && *picture.frame >= clip.timing.frames)
    throw SourceError(picture.place,
                      fmt::format("'{}' has only {} frames", picture.clip, clip.timing.frames));
  if (picture.frame) return {picture};
  std::vector<PictureName> frames(clip.timing.frames, picture);
  for (int i = 0; i < clip.timing.frames; ++i) frames[i].frame = i;
  return frames;
}

std::string cookRecipe(const Recipe& recipe, Library& library, const std::filesystem::path& dataFolder) {
  // A file goes to one place outside the scale folders, so it is rendered at the first scale
  // alone.
  std::vector<std::vector<Frame>> framesByScale(recipe.output == Output::file ? 1 : pictureScales.size());
  std::optional<SvgPicture> previousPicture;
  // Null until the first frame is done. Until then previousPicture is empty too, and the
  // comparison with it fails before this pointer is followed.
  const FrameRecipe* previous = nullptr;
  for (const FrameRecipe& frame : recipe.frames) {
    SvgPicture picture(library, frame.picture);
    // A pose that is held for several frames is rendered once.
    const bool held =
        picture == previousPicture && frame.zoom == previous->zoom && frame.pixels == previous->pixels;
    for (std::size_t i = 0; i < framesByScale.size(); ++i) {
      std::vector<Frame>& frames = framesByScale[i];
      // trim is not compared for a held pose, since it does not affect the rendering and each
      // frame brings its own.
      frames.push_back({frame.name, held ? frames.back().image : render(picture, frame, i), frame.trim});
    }
    previousPicture = std::move(picture);
    previous = &frame;
  }

  const std::string name = recipe.source.stem();
  std::string sizes = name + ':';
  for (std::size_t i = 0; i < framesByScale.size(); ++i) {
    // The frames can be moved out, as each scale is assembled once.
    const Atlas atlas = assemble(recipe, std::move(framesByScale[i]));
    const std::filesystem::path folder = scaleFolder(dataFolder, pictureScales[i]);
    if (recipe.output == Output::file)
      atlas.image.writePng(dataFolder / recipe.target);
    else if (recipe.output == Output::bare)
      atlas.image.writePng(folder / (name + ".png"));
    else
      atlas.write(folder, name);
    sizes += fmt::format("  @{}x {} x {}", pictureScales[i], atlas.image.width(), atlas.image.height());
  }
  return sizes;
}

} // namespace dravel::cook
