// Keeps what held still on the display as one picture, so that a frame draws again only what has changed.
//
// Every frame the stage hands over the quads of the whole scene, back to front. Those that have not changed
// for a while go into the picture, so long as none of the quads that stay out of it, and are drawn after the
// picture, lies under them: the picture is then drawn first and the rest over it, and the frame looks as it
// would have looked drawn quad by quad. Whatever changes, by whatever means, changes its quad, which no
// longer matches the one kept, and the picture is drawn anew.
#pragma once

#include "engine/renderer.h"

#include <vector>

namespace dravel {

class FrameCache {
public:
  // Frames that a quad must hold still for before it is kept.
  static constexpr int stillFrames = 8;
  // A quad that changed after holding still for a time must hold still twice as long again, up to this.
  static constexpr int longestWait = 60;

  // Draws `calls`, all within the display.
  void draw(Renderer& renderer, Size display, std::vector<DrawCall> calls);

  // Quads that the last frame took from the picture, and how often the picture has been drawn anew.
  int keptCount() const { return static_cast<int>(kept_.size()); }
  int pictureCount() const { return pictureCount_; }

private:
  bool canStillUse(const std::vector<DrawCall>& calls, std::vector<bool>& isKept) const;
  std::vector<bool> choose(const std::vector<DrawCall>& calls) const;
  void remake(Renderer& renderer, Size display, const std::vector<DrawCall>& calls, std::vector<bool> isKept);

  std::vector<DrawCall> previous_;
  // Frames that each quad has held still for, now and before it last changed.
  std::vector<int> ages_;
  std::vector<int> lastHeld_;
  std::unique_ptr<Image> picture_;
  double pictureScale_ = 0;       // its pixels to one of the display's
  std::vector<std::size_t> kept_; // indexes of the quads in the picture
  std::vector<DrawCall> keptCalls_;
  int pictureCount_ = 0;
  int sinceRemade_ = 0; // frames
};

// The box that a quad's corners span.
Box boundsOf(const Quad& quad);

// Cuts what lies outside the display off the quads, and leaves out those that lie wholly outside.
std::vector<DrawCall> clipToDisplay(std::vector<DrawCall> calls, Size display);

} // namespace dravel
