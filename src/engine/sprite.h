// A node that shows a frame animation. Its size is the canvas of the frame on show.
#pragma once

#include "engine/atlas.h"
#include "engine/node.h"
#include "engine/ticker.h"

namespace dravel {

class Sprite final : public Node, Ticker {
public:
  Sprite(Stage& stage, AnimationRef animation, int depth = 0);

  // Starts it looping from its first frame, and forgets any counted play.
  void setAnimation(AnimationRef animation);
  const AnimationRef& animation() const { return animation_; }

  // Frames are counted from 1.
  void setFrame(int frame);
  int frame() const { return index_ + 1; }
  void showStill(AnimationRef animation, int frame);

  struct Play {
    int startFrame = 1;
    int loopCount = 1;
  };
  // Plays so many loops, stops on the last frame and then calls back, between two updates.
  void playCounted(Play play, std::function<void()> onComplete = {});

  void pause() { paused_ = true; }
  // Goes on from a pause. A counted play that is over stays over.
  void play() { paused_ = false; }

  Size size() const override;

private:
  enum class Mode { looping, counted, finished };

  void tick() override;
  void paint(const Painter& painter) const override;
  int frameCount() const { return animation_ ? static_cast<int>(animation_->frames.size()) : 0; }

  AnimationRef animation_;
  Mode mode_ = Mode::looping;
  bool paused_ = false;
  int index_ = 0;
  int firstIndex_ = 0;
  int loopCount_ = 0;
  long ticks_ = 0; // since `firstIndex_` came on show
  std::function<void()> onComplete_;
};

} // namespace dravel
