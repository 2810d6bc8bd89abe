// Fades a node out over at most a second, and goes on doing so while the level is paused.
#pragma once

#include "engine/node.h"
#include "frame/timer.h"

#include <algorithm>

namespace dravel {

inline void fadeOut(Timers& timers, Node& node, double fadeSpeed = 0.035) {
  // Once it is transparent the node is left alone, for its owner may want to show it again at once.
  const auto step = [&node, fadeSpeed, isOver = false]() mutable {
    if (isOver) return;
    node.alpha = std::max(0.0, node.alpha - fadeSpeed);
    isOver = node.alpha == 0;
  };
  timers.after(1.0, node.lifetime(), {}, {.dontPause = true, .updateFunction = step});
}

} // namespace dravel
