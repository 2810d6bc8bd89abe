// The least that any game must do: show one picture thirty times a second. Dravel's appetite is measured
// against it.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (!picture) return 1;
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);

  for (auto nextFrame = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(nextFrame += std::chrono::microseconds(33'333));
  }
  SDL_Quit();
  return 0;
}
