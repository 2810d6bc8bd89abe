// The show that goes with a power-up: the hero's bracer opens and closes over a frozen room, and then the
// room flashes softly as he takes his new form.
#pragma once

#include "play/gameGraphics.h"

namespace dravel {

class Transformation {
public:
  Transformation(Stage& stage, const EffectArt& art)
      : morvex_(stage, art.morvexOpenAndCloseAnim, zOrderMorvexAnims),
        flash_(stage, art.morvexFlashAnim, zOrderMorvexAnims), scene_(stage.root()) {
    for (Sprite* sprite : {&morvex_, &flash_}) {
      sprite->position = stage.centre();
      sprite->anchor = centreAnchor;
      sprite->removeFromParent();
    }
    if (const Size frame = flash_.size(); frame.width > 0 && frame.height > 0)
      flash_.scale = {stage.display().width / frame.width, stage.display().height / frame.height};
  }

  bool morvexShowing() const { return morvex_.parent() != nullptr; }

  void showMorvex(std::function<void()> onClosed) {
    scene_.addChild(morvex_);
    morvex_.playCounted({.startFrame = 2}, [this, onClosed = std::move(onClosed)] {
      morvex_.removeFromParent();
      onClosed();
    });
  }

  void showMorvexFlash(Node& roomNode) {
    roomNode.addChild(flash_);
    flash_.playCounted({.loopCount = 3}, [this] { flash_.removeFromParent(); });
  }

private:
  Sprite morvex_;
  Sprite flash_;
  Node& scene_;
};

} // namespace dravel
