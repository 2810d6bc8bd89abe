// The game's window: it turns the mouse and real fingers into numbered touches, and calls for thirty frames a
// second.
#pragma once

#include "engine/node.h"
#include "platform/sdlRenderer.h"

#include <map>

namespace dravel {

// A window's icon, from a picture file. Null, with what is wrong with the file as the game's warnings put it,
// when the file is not a PNG or is too large a picture to decode.
struct Icon {
  SdlSurface pixels;
  std::string_view fault;
};
Icon loadIcon(const std::filesystem::path& file);

class Window {
public:
  struct Handlers {
    std::function<void()> update;
    std::function<void()> paint;
    std::function<void(const Touch&)> touch;
    std::function<void(bool suspended)> setSuspended;
    // Once, when the first frame is on show: what the first frame does not need waits for this.
    std::function<void()> firstShown;
  };

  explicit Window(Size display);

  Renderer& renderer() { return *renderer_; }
  void setIcon(SDL_Surface& icon);
  // Until the window is closed.
  void run(const Handlers& handlers);

private:
  void handle(const SDL_Event& event, const Handlers& handlers);
  void handleWindowEvent(const SDL_WindowEvent& event, const Handlers& handlers);
  void handleMouse(Touch::Phase phase, Uint32 buttons, int x, int y, const Handlers& handlers) const;
  void handleFinger(Touch::Phase phase, const SDL_TouchFingerEvent& event, const Handlers& handlers);
  void toggleFullScreen();

  Size display_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerNumbers_;
  bool isOpen_ = true;
  bool isSuspended_ = false;
};

} // namespace dravel
