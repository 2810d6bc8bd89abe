// How one property of one part changes over the frames of an animation.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dravel::cook {

enum class Easing { smooth, linear, step };

struct Timing {
  int frames = 1;
  bool loops = false;

  // The time from the first frame to the end: a loop ends where it starts again.
  int span() const { return loops ? frames : frames - 1; }
};

// A property holds either a number or a word, such as an id or a colour.
struct Key {
  double frame = 0;
  double number = 0;
  std::string word;
};

struct Wave {
  double amplitude = 0, lag = 0, cycles = 1;
};

struct Track {
  std::vector<Key> keys; // at least one, in order of frame
  Easing easing = Easing::smooth;
  Wave wave; // added to the keys

  double numberAt(double frame, Timing timing) const;

  // The latest key at or before the frame; before the first key, that one.
  const Key& keyAt(double frame) const;
};

} // namespace dravel::cook
