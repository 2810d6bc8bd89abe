// A bare stage on a data folder of its own, for tests of what lies below the game.
#pragma once

#include "engine/files.h"
#include "support/testGame.h"

namespace dravel {

struct TestStage {
  explicit TestStage(Renderer* renderer = nullptr, Size display = {100, 100})
      : stage(display, renderer ? *renderer : blindRenderer, resources, 1) {}

  void write(const std::string& name, std::string_view content) const {
    replaceFile(folder.path() / name, content, Durability::cache);
  }
  void advance(int frames) {
    for (; frames > 0; --frames) stage.advance();
  }

  TemporaryFolder folder;
  std::ostringstream warnings;
  Log log{warnings};
  Resources resources{{folder.path()}, log};
  BlindRenderer blindRenderer;
  Stage stage;
};

} // namespace dravel
