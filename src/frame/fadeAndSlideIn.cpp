/*
 * Runs a screen's transition by setting its first state at once and giving a timer the step that
 * moves it on.
 */
#include "frame/fadeAndSlideIn.h"

#include <algorithm>

namespace dravel {
namespace {

constexpr double fadeInProportion = 0.12;
constexpr double slideInSpeed = 55;

} // namespace

void FadeAndSlide::start(Timers& timers, const Graphics& graphics) const {
  const bool slidingIn = way == Way::in;
  fadeNode.alpha = slidingIn ? 0 : 1;
  if (slideNode) slideNode->position.x = slidingIn ? graphics.stage().display().width : 0;

  // The timer is tied to fadeNode's lifetime alone, so slideNode is held weakly and looked up at
  // each step, as it may go first.
  const auto step = [&fading = fadeNode, slidingIn, speed = slideInSpeed * graphics.textureScalar,
                     sliding = slideNode ? std::optional(Weak(*slideNode)) : std::nullopt] {
    Node* slider = sliding ? sliding->get() : nullptr;
    if (slidingIn) {
      fading.isVisible = true;
      fading.alpha = std::min(1.0, fading.alpha + fadeInProportion);
      // At 0.12 a step, alpha is 0.48 after four steps and 0.6 at the fifth, when the slide
      // begins.
      if (slider && fading.alpha >= 0.5) slider->position.x = std::max(0.0, slider->position.x - speed);
    } else {
      fading.alpha = std::max(0.0, fading.alpha - fadeInProportion);
      if (slider) slider->position.x += speed;
    }
  };
  timers.after(length, fadeNode.lifetime(), onFinished, {.updateFunction = step});
}

} // namespace dravel
