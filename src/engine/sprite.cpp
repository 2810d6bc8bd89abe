/*
 * Picks the frame on show by counting ticks, and paints it. Each tick works the position out
 * afresh from the start frame and the ticks since then, instead of stepping from the last one.
 * Looping play wraps round; counted play ends in a finished mode that ignores ticks until a new
 * animation or counted play is set.
 */
#include "engine/sprite.h"

#include "engine/painter.h"

#include <algorithm>
#include <utility>

namespace dravel {

Sprite::Sprite(Stage& stage, AnimationRef animation, int depth)
    : Node(stage, depth), Ticker(stage), animation_(std::move(animation)) {}

void Sprite::setAnimation(AnimationRef animation) {
  animation_ = std::move(animation);
  mode_ = Mode::looping;
  paused_ = false;
  onComplete_ = nullptr;
  setFrame(1);
}

void Sprite::setFrame(int frame) {
  // Clamps to the frames there are: of 4 frames, 9 gives index 3 and 0 gives index 0. Without
  // frames the index is 0 too.
  index_ = firstIndex_ = std::max(0, std::min(frame, frameCount()) - 1);
  ticks_ = 0;
}

void Sprite::showStill(AnimationRef animation, int frame) {
  setAnimation(std::move(animation));
  setFrame(frame);
  // Pausing comes last because setAnimation clears the pause.
  pause();
}

void Sprite::playCounted(Play play, std::function<void()> onComplete) {
  setFrame(play.startFrame);
  mode_ = Mode::counted;
  paused_ = false;
  loopCount_ = play.loopCount;
  onComplete_ = std::move(onComplete);
}

void Sprite::tick() {
  const int count = frameCount();
  if (paused_ || mode_ == Mode::finished || (mode_ == Mode::looping && count < 2)) return;

  const long reached = count == 0 ? 0 : firstIndex_ + periodsIn(++ticks_, animation_->delay);
  // With 4 frames, 2 loops and start frame 3, the count runs from 2 and the play ends on reaching
  // 8, six periods later.
  if (mode_ == Mode::looping || reached < long{count} * loopCount_) {
    index_ = static_cast<int>(reached % count);
    return;
  }
  // An animation whose art is missing ends at once, so nothing waits for it for ever.
  index_ = std::max(0, count - 1);
  mode_ = Mode::finished;
  // The callback is taken out before it runs, so it can start another counted play with a callback
  // of its own.
  if (const auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

Size Sprite::size() const { return frameCount() > 0 ? animation_->frames[index_].canvas : Size{}; }

void Sprite::paint(const Painter& painter) const {
  if (frameCount() > 0) painter.drawFrame(*animation_->texture, animation_->frames[index_]);
}

} // namespace dravel
