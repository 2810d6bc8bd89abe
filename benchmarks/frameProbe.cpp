// Loaded in front of SDL with LD_PRELOAD, this watches any program's frames from outside. It reports the time
// from STARTED (nanoseconds, as `date +%s%N` gives them) to the first picture and the peak memory, and ends
// the program after LAST_FRAME frames, if that is set.
//
// STEPS walks the program through its screens and measures them. It holds words of two kinds:
//   NAME@FROM-TO   reports the processor time of frames FROM to TO, with the draws a frame and the pixels
//   they
//                  cover, in screens, all and blended
//   tap@FRAME:X,Y  clicks the left button at that window pixel after that frame
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/resource.h>

namespace {

long setting(const char* name) {
  const char* text = std::getenv(name);
  return text ? std::strtol(text, nullptr, 10) : 0;
}

[[gnu::destructor]] void reportPeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
  std::fflush(stdout);
}

struct Step {
  std::string name;
  long from = 0;
  long to = 0; // for a tap, the pixel's y
  int x = 0;
};

std::vector<Step> readSteps() {
  std::vector<Step> steps;
  std::istringstream words(std::getenv("STEPS") ? std::getenv("STEPS") : "");
  for (std::string word; words >> word;) {
    Step step;
    const auto at = word.find('@');
    step.name = word.substr(0, at);
    if (step.name == "tap")
      std::sscanf(word.c_str() + at + 1, "%ld:%d,%ld", &step.from, &step.x, &step.to);
    else
      std::sscanf(word.c_str() + at + 1, "%ld-%ld", &step.from, &step.to);
    steps.push_back(step);
  }
  return steps;
}

// What the frames of one step drew.
struct Tally {
  long draws = 0;
  double pixels = 0;
  double blendedPixels = 0;
};

Tally tally;
double screen = 1;

void count(double area, SDL_BlendMode blend) {
  ++tally.draws;
  tally.pixels += area / screen;
  if (blend != SDL_BLENDMODE_NONE) tally.blendedPixels += area / screen;
}

template <class Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

SDL_BlendMode blendOf(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (texture)
    SDL_GetTextureBlendMode(texture, &blend);
  else
    SDL_GetRenderDrawBlendMode(renderer, &blend);
  return blend;
}

void click(SDL_Renderer* renderer, const Step& tap) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.button = {.type = type,
                    .windowID = SDL_GetWindowID(SDL_RenderGetWindow(renderer)),
                    .button = SDL_BUTTON_LEFT,
                    .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                    .clicks = 1,
                    .x = tap.x,
                    .y = static_cast<int>(tap.to)};
    SDL_PushEvent(&event);
  }
}

void reportStep(const Step& step, std::clock_t started) {
  const double frames = static_cast<double>(step.to - step.from);
  std::printf("%-13s processor %6.2f ms a frame, %5.1f draws covering %5.2f screens, %5.2f blended\n",
              step.name.c_str(),
              1000.0 * static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC / frames,
              static_cast<double>(tally.draws) / frames, tally.pixels / frames, tally.blendedPixels / frames);
}

} // namespace

extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount) {
  static auto* const original = next<decltype(SDL_RenderGeometry)>("SDL_RenderGeometry");
  double area = 0;
  const int corners = indices ? indexCount : vertexCount;
  for (int first = 0; first + 2 < corners; first += 3) {
    const auto corner = [&](int at) { return vertices[indices ? indices[first + at] : first + at].position; };
    const SDL_FPoint a = corner(0), b = corner(1), c = corner(2);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  count(area, blendOf(renderer, texture));
  return original(renderer, texture, vertices, vertexCount, indices, indexCount);
}

extern "C" int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                              const SDL_Rect* target) {
  static auto* const original = next<decltype(SDL_RenderCopy)>("SDL_RenderCopy");
  count(target ? double(target->w) * target->h : screen, blendOf(renderer, texture));
  return original(renderer, texture, source, target);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto* const present = next<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
  static const std::vector<Step> steps = readSteps();
  static long frame = 0;
  static std::clock_t started = 0;
  present(renderer);
  ++frame;

  if (frame == 1) {
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer, &width, &height);
    if (width == 0) SDL_GetRendererOutputSize(renderer, &width, &height);
    screen = double(width) * height;
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    if (setting("LAST_FRAME") != 0)
      std::printf("first picture %ld ms\n", (now.count() - setting("STARTED")) / 1'000'000);
  }
  for (const Step& step : steps) {
    if (step.name == "tap") {
      if (frame == step.from) click(renderer, step);
    } else if (frame == step.from) {
      started = std::clock();
      tally = {};
    } else if (frame == step.to) {
      reportStep(step, started);
    }
  }
  std::fflush(stdout);
  if (frame == setting("LAST_FRAME")) {
    reportPeakMemory();
    std::_Exit(0);
  }
}
