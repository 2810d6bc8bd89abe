// A line across the foot of the display that tells the player that their progress could not be saved. It
// shows over whatever is on show, a level's end or a change of screen too, and stays a few seconds.
#pragma once

#include "frame/gameLabel.h"

namespace dravel {

class SaveNotice {
public:
  SaveNotice(const Graphics& graphics, const Labels& labels);

  // For as long again, if it is showing already.
  void show();
  // Once a frame.
  void update();
  bool isShowing() const { return band_.parent() != nullptr; }

private:
  const Graphics& graphics_;
  const Labels& labels_;
  Node band_;
  bool isMade_ = false;
  int framesLeft_ = 0;
};

} // namespace dravel
