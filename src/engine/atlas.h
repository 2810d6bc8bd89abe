// Atlases cut one texture into frames; animations are lists of those frames.
// Frames are numbered from 1, as the game's frame lists are.
#pragma once

#include "engine/texture.h"

#include <vector>

namespace dravel {

// Measured in pixels from the top-left corner.
struct Frame {
  Point source;        // where the picture lies in the texture
  Size size;           // of the upright picture, without the transparent margin that was trimmed off
  Point offset;        // where the picture lies in its canvas
  Size canvas;         // the untrimmed size, which is the size of a sprite that shows the frame
  bool turned = false; // stored a quarter turn clockwise

  static Frame untrimmed(Point source, Size size) { return {source, size, {}, size}; }
};

struct Atlas {
  std::shared_ptr<Texture> texture;
  std::vector<Frame> frames;

  static Atlas whole(std::shared_ptr<Texture> texture, Size size);
  // Square cells, in reading order.
  static Atlas grid(std::shared_ptr<Texture> texture, double sheetWidth, double cellSize, int cellCount);
};

struct Animation {
  static constexpr double defaultDelay = 1.0 / 20;

  std::shared_ptr<Texture> texture;
  std::vector<Frame> frames;
  double delay = defaultDelay; // seconds a frame
};

using AnimationRef = std::shared_ptr<const Animation>;

// Numbers that the atlas has no frame for are left out.
AnimationRef createAnimation(const Atlas& atlas, const std::vector<int>& frames,
                             double delay = Animation::defaultDelay);

} // namespace dravel
