#include "platform/window.h"

#include "engine/ticker.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace dravel {
namespace {

// Desktops show an icon a few hundred pixels wide at most, and a window system may refuse a larger one: X
// does, for one of 2048 by 2048, with an error that ends the game.
constexpr int largestIcon = 256;

SdlSurface shrunk(SDL_Surface& picture) {
  const double scale = static_cast<double>(largestIcon) / std::max(picture.w, picture.h);
  const auto side = [scale](int length) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };
  SdlSurface source(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
  SdlSurface icon(
      SDL_CreateRGBSurfaceWithFormat(0, side(picture.w), side(picture.h), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!source || !icon || SDL_SoftStretchLinear(source.get(), nullptr, icon.get(), nullptr) != 0)
    return nullptr;
  return icon;
}

} // namespace

Icon loadIcon(const std::filesystem::path& file) {
  if (isTooLargeAPicture(file)) return {nullptr, "too large a picture"};
  SdlSurface picture = decodePng(file);
  if (picture && std::max(picture->w, picture->h) > largestIcon) picture = shrunk(*picture);
  if (!picture) return {nullptr, "not a picture"};
  return {std::move(picture), {}};
}

Window::Window(Size display) : display_(display) {
  // The mouse and the fingers are told apart here, so SDL must not pass either off as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  renderer_ = SdlRenderer::windowed(display, "Dravel");
}

void Window::setIcon(SDL_Surface& icon) { SDL_SetWindowIcon(renderer_->window(), &icon); }

void Window::run(const Handlers& handlers) {
  using Clock = std::chrono::steady_clock;
  constexpr auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;

  auto nextFrame = Clock::now();
  auto firstShown = handlers.firstShown;
  while (isOpen_) {
    SDL_Event event;
    while (isOpen_ && (isSuspended_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event, handlers);
    if (!isOpen_) break;
    handlers.update();
    renderer_->present(handlers.paint);
    if (const auto shown = std::exchange(firstShown, nullptr)) shown();
    // Time that was lost stays lost: a slow machine plays slower, it does not hurry afterwards.
    nextFrame = std::max(nextFrame + frameTime, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

void Window::handle(const SDL_Event& event, const Handlers& handlers) {
  using enum Touch::Phase;
  switch (event.type) {
  case SDL_QUIT: isOpen_ = false; break;
  case SDL_WINDOWEVENT: handleWindowEvent(event.window, handlers); break;
  case SDL_KEYDOWN:
    if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullScreen();
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (event.button.button > SDL_BUTTON_RIGHT) break;
    handleMouse(event.button.state == SDL_PRESSED ? began : ended, SDL_BUTTON(event.button.button),
                event.button.x, event.button.y, handlers);
    break;
  case SDL_MOUSEMOTION:
    handleMouse(moved, event.motion.state, event.motion.x, event.motion.y, handlers);
    break;
  case SDL_FINGERDOWN: handleFinger(began, event.tfinger, handlers); break;
  case SDL_FINGERMOTION: handleFinger(moved, event.tfinger, handlers); break;
  case SDL_FINGERUP: handleFinger(ended, event.tfinger, handlers); break;
  default: break;
  }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, const Handlers& handlers) {
  const bool minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
  const bool restored = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                        event.event == SDL_WINDOWEVENT_SHOWN;
  if (isSuspended_ ? !restored : !minimised) return;
  isSuspended_ = minimised;
  handlers.setSuspended(isSuspended_);
}

// SDL has already mapped the positions from the window onto the display, whose y runs the other way.
void Window::handleMouse(Touch::Phase phase, Uint32 buttons, int x, int y, const Handlers& handlers) const {
  const Point position{static_cast<double>(x), display_.height - y};
  if (buttons & SDL_BUTTON_LMASK) handlers.touch({phase, position, 1});
  if (buttons & SDL_BUTTON_RMASK) handlers.touch({phase, position, 2});
}

// A new finger takes the lowest number that is free.
void Window::handleFinger(Touch::Phase phase, const SDL_TouchFingerEvent& event, const Handlers& handlers) {
  const std::pair finger(event.touchId, event.fingerId);
  if (phase == Touch::Phase::began) {
    int number = 1;
    while (std::ranges::any_of(fingerNumbers_, [&](const auto& held) { return held.second == number; }))
      ++number;
    fingerNumbers_.emplace(finger, number);
  }
  const auto held = fingerNumbers_.find(finger);
  if (held == fingerNumbers_.end()) return;
  handlers.touch({phase, {event.x * display_.width, (1 - event.y) * display_.height}, held->second});
  if (phase == Touch::Phase::ended) fingerNumbers_.erase(held);
}

void Window::toggleFullScreen() {
  const bool isFull = SDL_GetWindowFlags(renderer_->window()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(renderer_->window(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace dravel
