// Draws through SDL's renderer, into a window or with none to be seen.
#pragma once

#include "engine/renderer.h"
#include "engine/texture.h"
#include "platform/sdl.h"

#include <vector>

namespace dravel {

// The pixels of a PNG file, or null. Nothing else is decoded, and a PNG only once its header has shown it to
// be no wider or taller than `largest`: any other kind of file could claim a size that takes gigabytes.
SdlSurface decodePng(const std::filesystem::path& file, double largest = largestPicture);

class SdlRenderer final : public Renderer {
public:
  // These two throw a `runtime_error` when there is nothing to draw on.
  // A resizable window that shows the display whole, with black bars if need be.
  static std::unique_ptr<SdlRenderer> windowed(Size display, const char* title);
  // For `renderToImage` only. Prefers the renderer that a window would get, and falls back to software.
  static std::unique_ptr<SdlRenderer> headless();

  SDL_Window* window() const { return window_.get(); }
  // Shows what `paint` draws, on black.
  void present(const std::function<void()>& paint);
  // Returns when the device has caught up, which benchmarks need to know.
  void finish();

  std::unique_ptr<Image> loadImage(const std::filesystem::path& file, Sampling sampling) override;
  void draw(const Image* image, const Quad& quad) override;
  std::unique_ptr<Image> renderToImage(Size size, const std::function<void()>& paint) override;
  double pixelsPerDisplayPixel(Size display) const override;
  std::unique_ptr<Image> renderDisplay(Size display, double pixelsPerPixel,
                                       const std::function<void()>& paint) override;
  std::string encodePng(const Image& image) override;

  // Hands SDL the quads that wait to go together.
  void flush();

private:
  SdlRenderer(Size size, const char* title, Uint32 windowFlags);
  void clear();
  void setBlend(SDL_Texture* texture, SDL_BlendMode blend);
  SDL_Texture* makeTarget(Size size);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlOwned<SDL_Window, SDL_DestroyWindow> window_;
  SdlOwned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  double nudge_ = 0; // down, in the display's pixels

  // Quads in a row of one texture and one blend go to SDL as one draw, which costs no more than one quad
  // would.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  Batch batch_;
};

} // namespace dravel
