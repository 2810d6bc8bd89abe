// A recipe lists the frames of one atlas, or names one whole image. Cooking it writes them at every scale.
#pragma once

#include "common/atlas.h"
#include "pictures/svgPicture.h"

namespace dravel::cook {

struct FrameRecipe {
  std::string name;
  PictureName picture;
  bool trim = true;
  std::array<double, pictureScales.size()> zoom{1, 1, 1};
  std::vector<double> pixels; // a width and a height for each scale, if they override the canvas
};

struct Recipe {
  enum class Output { atlas, whole, bare, file };

  std::filesystem::path source;
  Output output = Output::atlas;
  std::filesystem::path target; // of Output::file, within the data folder
  std::vector<FrameRecipe> frames;
};

Recipe readRecipe(const std::filesystem::path& file, Library& library);

// The picture itself, or each frame of it if it names an animation.
std::vector<PictureName> framesOf(const PictureName& picture, Library& library);

// Returns the images it made, as one line of sizes.
std::string cookRecipe(const Recipe& recipe, Library& library, const std::filesystem::path& dataFolder);

} // namespace dravel::cook
