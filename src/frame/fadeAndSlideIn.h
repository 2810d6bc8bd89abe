// How a menu screen arrives and leaves: it fades, while a second node may slide in from the right or out.
#pragma once

#include "frame/graphics.h"
#include "frame/timer.h"

namespace dravel {

struct FadeAndSlide {
  enum class Way { in, out };

  Node& fadeNode;
  Way way;
  std::function<void()> onFinished;
  Node* slideNode = nullptr;
  double length = 0.6; // seconds

  void start(Timers& timers, const Graphics& graphics) const;
};

} // namespace dravel
