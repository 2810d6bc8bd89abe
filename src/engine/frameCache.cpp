#include "engine/frameCache.h"

#include <algorithm>

namespace dravel {
namespace {

// Apart by more than a pixel, so that no pixel is touched by both, whatever the rounding.
bool overlap(const Box& a, const Box& b) {
  constexpr double margin = 1;
  return a.x < b.x + b.width + margin && b.x < a.x + a.width + margin && a.y < b.y + b.height + margin &&
         b.y < a.y + a.height + margin;
}

bool isUpright(const Quad& quad) {
  const auto& c = quad.corners;
  const bool across = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
  const bool down = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
  return across || down;
}

} // namespace

Box boundsOf(const Quad& quad) {
  Point low = quad.corners[0];
  Point high = low;
  for (const Point corner : quad.corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<DrawCall> clipToDisplay(std::vector<DrawCall> calls, Size display) {
  std::erase_if(calls, [&](DrawCall& call) {
    const Box box = boundsOf(call.quad);
    const double left = std::max(box.x, 0.0);
    const double top = std::max(box.y, 0.0);
    const double right = std::min(box.x + box.width, display.width);
    const double bottom = std::min(box.y + box.height, display.height);
    if (left >= right || top >= bottom) return true;
    if (!isUpright(call.quad) ||
        (left == box.x && top == box.y && right == box.x + box.width && bottom == box.y + box.height))
      return false;

    // Each corner moves in along its own sides, and takes the texel that was drawn there.
    Quad& quad = call.quad;
    const auto& [c0, c1, c2, c3] = quad.corners;
    const Transform toQuad{c1 - c0, c3 - c0, c0};
    const auto& [t0, t1, t2, t3] = quad.texels;
    Quad clipped = quad;
    for (std::size_t at = 0; at < quad.corners.size(); ++at) {
      const Point corner = quad.corners[at];
      const Point moved{corner.x == box.x ? left : right, corner.y == box.y ? top : bottom};
      const Point share = toQuad.undo(moved);
      clipped.corners[at] = moved;
      clipped.texels[at] = t0 + (t1 - t0) * share.x + (t3 - t0) * share.y;
    }
    quad = clipped;
    return false;
  });
  return calls;
}

void FrameCache::draw(Renderer& renderer, Size display, std::vector<DrawCall> calls) {
  ages_.resize(calls.size(), 0);
  lastHeld_.resize(calls.size(), 0);
  for (std::size_t at = 0; at < calls.size(); ++at) {
    if (at < previous_.size() && calls[at] == previous_[at]) {
      ++ages_[at];
    } else {
      lastHeld_[at] = ages_[at];
      ages_[at] = 0;
    }
  }
  previous_ = calls;

  std::vector<bool> isKept;
  const double scale = renderer.pixelsPerDisplayPixel(display);
  if (scale != pictureScale_) picture_ = nullptr; // the window has been resized, say
  pictureScale_ = scale;
  if (scale == 0) {
    isKept.assign(calls.size(), false);
  } else if (++sinceRemade_, !canStillUse(calls, isKept)) {
    // While a screen comes or goes, one thing after another starts to move: each would spoil a new picture.
    picture_ = nullptr;
    if (sinceRemade_ >= stillFrames) {
      remake(renderer, display, calls, choose(calls));
      canStillUse(calls, isKept);
    }
  } else if (sinceRemade_ >= stillFrames) {
    // Something that has come to rest since the picture was made is worth a new one.
    std::vector<bool> better = choose(calls);
    for (std::size_t at = 0; at < calls.size(); ++at)
      if (better[at] && !isKept[at]) {
        remake(renderer, display, calls, std::move(better));
        canStillUse(calls, isKept);
        break;
      }
  }

  if (picture_) {
    const auto [width, height] = display;
    const Point right{width * scale, 0};
    const Point down{0, height * scale};
    renderer.draw(picture_.get(), {.corners = {Point{0, 0}, {width, 0}, {width, height}, {0, height}},
                                   .texels = {Point{0, 0}, right, right + down, down}});
  }
  for (std::size_t at = 0; at < calls.size(); ++at)
    if (!isKept[at]) renderer.draw(calls[at].image, calls[at].quad);
}

bool FrameCache::canStillUse(const std::vector<DrawCall>& calls, std::vector<bool>& isKept) const {
  isKept.assign(calls.size(), false);
  if (!picture_) return false;
  std::vector<bool> kept(calls.size(), false);
  for (std::size_t held = 0; held < kept_.size(); ++held) {
    const std::size_t at = kept_[held];
    if (at >= calls.size() || calls[at] != keptCalls_[held]) return false;
    kept[at] = true;
  }
  // A kept quad is drawn before every quad that is not, so none of those that came before it may lie under
  // it.
  std::vector<Box> passed;
  for (std::size_t at = 0; at < calls.size(); ++at) {
    const Box box = boundsOf(calls[at].quad);
    if (!kept[at])
      passed.push_back(box);
    else if (std::ranges::any_of(passed, [&](const Box& other) { return overlap(box, other); }))
      return false;
  }
  isKept = std::move(kept);
  return true;
}

std::vector<bool> FrameCache::choose(const std::vector<DrawCall>& calls) const {
  std::vector<bool> isKept(calls.size(), false);
  std::vector<Box> passed;
  for (std::size_t at = 0; at < calls.size(); ++at) {
    const Box box = boundsOf(calls[at].quad);
    // What changes every so often would spoil each picture that held it.
    isKept[at] = ages_[at] >= std::clamp(2 * lastHeld_[at], stillFrames, longestWait) &&
                 std::ranges::none_of(passed, [&](const Box& other) { return overlap(box, other); });
    if (!isKept[at]) passed.push_back(box);
  }
  return isKept;
}

void FrameCache::remake(Renderer& renderer, Size display, const std::vector<DrawCall>& calls,
                        std::vector<bool> isKept) {
  picture_ = nullptr;
  sinceRemade_ = 0;
  kept_.clear();
  keptCalls_.clear();
  // One quad alone is drawn as cheaply as the picture would be.
  if (std::ranges::count(isKept, true) < 2) return;
  for (std::size_t at = 0; at < calls.size(); ++at)
    if (isKept[at]) {
      kept_.push_back(at);
      keptCalls_.push_back(calls[at]);
    }
  picture_ = renderer.renderDisplay(display, pictureScale_, [&] {
    for (const DrawCall& call : keptCalls_) renderer.draw(call.image, call.quad);
  });
  if (picture_) ++pictureCount_;
}

} // namespace dravel
