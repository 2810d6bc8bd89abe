// Packs frames into one image and writes it with the description the game reads.
#pragma once

#include "common/image.h"

#include <array>
#include <string>

namespace dravel::cook {

// Every picture is cooked at each of these pixels per design unit.
inline constexpr std::array pictureScales{1, 2, 4};

// <dataFolder>/graphics/@<scale>x
std::filesystem::path scaleFolder(const std::filesystem::path& dataFolder, int scale);

struct Frame {
  std::string name;
  Image image;
  bool trim = true;
};

// Where a frame went. All positions are measured from the top left.
struct Sprite {
  std::string name;
  PixelRect rect;   // in the atlas
  PixelRect canvas; // the rect's offset in the untrimmed frame, and that frame's size
};

struct Atlas {
  Image image;
  std::vector<Sprite> sprites; // in the order of the frames

  // Writes <name>.png and <name>.xml.
  void write(const std::filesystem::path& folder, const std::string& name) const;
};

// Trims the frames, stores identical ones once, and pads each with its own edges. Throws if they need more
// than 4096 pixels a side.
Atlas packAtlas(const std::vector<Frame>& frames);

} // namespace dravel::cook
