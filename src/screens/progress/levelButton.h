// One level on a page of level select: its button, its number or a lock, and the best stars won in it.
#pragma once

#include "screens/layer.h"
#include "screens/menuCatalogue.h"

namespace dravel {

class LevelButton {
public:
  LevelButton(Services& services, const MenuCatalogue& menu, Layer& page, Point units,
              const LevelChoice& level);

  bool isOpen() const { return isOpen_; }
  // All that a locked level does under a finger is to look pressed.
  void press(const Touch& touch) { button_.handleTouch(touch); }

  // Makes it small and transparent, ready to grow.
  void hide();
  // Delays are seconds.
  void grow(double delay);
  void shrink(double delay);

private:
  Tweens& tweens_;
  bool isOpen_;
  Button& button_;
  Node* mark_; // the number or the lock
  Layer& stars_;
};

} // namespace dravel
