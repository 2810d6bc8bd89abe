// Fades a node out over at most a second, and goes on doing so while the level is paused.
#pragma once

#include "engine/node.h"
#include "frame/timer.h"

#include <algorithm>

namespace dravel {

inline void fadeOut(Timers& timers, Node& node, double fadeSpeed = 0.035) {
  timers.after(1.0, node.lifetime(), {}, {.dontPause = true, .updateFunction = [&node, fadeSpeed] {
                                            node.alpha = std::max(0.0, node.alpha - fadeSpeed);
                                          }});
}

} // namespace dravel
