// Plays the whole game in a window, drawing after every command, so that the frame probe can see its peak
// memory.
#include "platform/sdlAudio.h"
#include "platform/sdlRenderer.h"
#include "support/solutions.h"
#include "support/testGame.h"

int main() try {
  using namespace dravel;
  const auto renderer = SdlRenderer::windowed({1136, 640}, "Footprint");
  const SdlAudio audio;
  TestGame game({.renderer = renderer.get()});
  for (const std::string& command : wholeGameScript()) {
    game.run(command);
    renderer->present([&] { game.stage().draw(); });
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
