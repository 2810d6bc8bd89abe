/*
 * Builds frame lists over a shared texture, either one frame for the whole picture or a grid of
 * square cells, and picks animations out of them by number.
 */
#include "engine/atlas.h"

#include <algorithm>

namespace dravel {

Atlas Atlas::whole(std::shared_ptr<Texture> texture, Size size) {
  return {std::move(texture), {Frame::untrimmed({}, size)}};
}

Atlas Atlas::grid(std::shared_ptr<Texture> texture, double sheetWidth, double cellSize, int cellCount) {
  // A sheet 100 wide with cells of 32 has 3 columns, so cell 4 lies in column 1, row 1. The lower
  // bound of 1 keeps the division below from being by zero.
  const int columns = static_cast<int>(std::clamp<double>(sheetWidth / cellSize, 1, cellCount));
  Atlas atlas{std::move(texture), {}};
  for (int cell = 0; cell < cellCount; ++cell) {
    const int column = cell % columns;
    const int row = cell / columns;
    atlas.frames.push_back(Frame::untrimmed({column * cellSize, row * cellSize}, {cellSize, cellSize}));
  }
  return atlas;
}

AnimationRef createAnimation(const Atlas& atlas, const std::vector<int>& frames, double delay) {
  Animation animation{atlas.texture, {}, delay};
  // Number 1 is index 0. Skipped numbers leave no gap, so the animation gets shorter.
  for (const int number : frames)
    if (number >= 1 && number <= std::ssize(atlas.frames))
      animation.frames.push_back(atlas.frames[number - 1]);
  return std::make_shared<const Animation>(std::move(animation));
}

} // namespace dravel
