#include "pictures/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dravel::cook {
namespace {

// The keys with two more at each end, so that every stretch has neighbours: those of the cycles before and
// after in a loop, and otherwise keys that hold still.
std::vector<Key> withNeighbours(const std::vector<Key>& keys, Timing timing) {
  const int count = int(keys.size());
  const bool closed = keys.back().frame - keys.front().frame >= timing.frames;
  const int perCycle = closed ? count - 1 : count;
  const double gain = closed ? keys.back().number - keys.front().number : 0; // such as a wheel's whole turn
  std::vector<Key> extended;
  for (int i = -2; i < count + 2; ++i) {
    if (timing.loops) {
      const int cycle = int(std::floor(double(i) / perCycle));
      const Key& key = keys[i - cycle * perCycle];
      extended.push_back({key.frame + cycle * timing.frames, key.number + cycle * gain});
    } else {
      const int nearest = std::clamp(i, 0, count - 1);
      extended.push_back({keys[nearest].frame + (i - nearest) * timing.frames, keys[nearest].number});
    }
  }
  return extended;
}

// The harmonic mean of the slopes on either side, which keeps the curve from overshooting its keys.
double slopeAt(const Key& before, const Key& key, const Key& after) {
  const double in = (key.number - before.number) / (key.frame - before.frame);
  const double out = (after.number - key.number) / (after.frame - key.frame);
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

double interpolate(const std::vector<Key>& keys, Easing easing, double frame) {
  const auto to = std::ranges::upper_bound(keys.begin() + 2, keys.end() - 2, frame, {}, &Key::frame);
  const auto from = to - 1;
  const double length = to->frame - from->frame;
  const double t = std::clamp((frame - from->frame) / length, 0.0, 1.0);
  if (easing == Easing::linear) return std::lerp(from->number, to->number, t);
  const double leaving = slopeAt(from[-1], *from, *to), arriving = slopeAt(*from, *to, to[1]);
  return std::lerp(from->number, to->number, t * t * (3 - 2 * t)) +
         length * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

} // namespace

double Track::numberAt(double frame, Timing timing) const {
  const double turns = frame / std::max(timing.span(), 1) * wave.cycles - wave.lag;
  const double swing = wave.amplitude * std::sin(2 * std::numbers::pi * turns);
  if (keys.size() == 1 || easing == Easing::step) return keyAt(frame).number + swing;
  return interpolate(withNeighbours(keys, timing), easing, frame) + swing;
}

const Key& Track::keyAt(double frame) const {
  return std::ranges::upper_bound(keys.begin() + 1, keys.end(), frame, {}, &Key::frame)[-1];
}

} // namespace dravel::cook
