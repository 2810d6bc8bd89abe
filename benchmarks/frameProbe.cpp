// Loaded in front of SDL with LD_PRELOAD, this watches any program's frames from outside. It reports the time
// from STARTED (nanoseconds, as `date +%s%N` gives them) to the first picture and the peak memory, and ends
// the program after LAST_FRAME frames, if that is set. Each time a piece of music starts, it reports how long
// that frame and the few after it worked, from the first look at the events to the picture shown, and how
// much of that was spent in the music's decoder. SLOW_FRAMES=MS reports every frame that works longer.
//
// STEPS walks the program through its screens and measures them. It holds words of three kinds:
//   NAME@FROM-TO               reports the processor time of frames FROM to TO, with the draws a frame and
//                              the pixels they cover, in screens, all and blended
//   tap@FRAME:X,Y              clicks the left button at that window pixel after that frame
//   stroke@FRAME:X,Y,TOX,TOY   from there presses the button at the first pixel and drags it to the second,
//                              24 pixels a frame, as a finger draws
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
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
  long to = 0; // for a tap or a stroke, the pixel's y
  int x = 0;
  int toX = 0, toY = 0; // where a stroke ends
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
    else if (step.name == "stroke")
      std::sscanf(word.c_str() + at + 1, "%ld:%d,%ld,%d,%d", &step.from, &step.x, &step.to, &step.toX,
                  &step.toY);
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

using Clock = std::chrono::steady_clock;
long frame = 0;
// When the frame that is under way began its work, if it has.
std::optional<Clock::time_point> frameBegan;

// A piece of music started in a frame, and the longest of that frame and the next ones.
struct MusicStart {
  std::string file;
  long frame = 0;
  double startMs = 0;
  double decoderMs = 0; // of that, in the music's decoder
  double longestMs = 0;
};
// Time this frame spent in the music's decoder on the thread that runs the frames.
double decoderMs = 0;
std::thread::id frameThread;
constexpr long framesWatched = 5;
std::vector<MusicStart> musicStarts;

void timeFrame(Clock::time_point shown) {
  if (!frameBegan) return;
  const double ms = std::chrono::duration<double, std::milli>(shown - *frameBegan).count();
  frameBegan.reset();
  if (setting("SLOW_FRAMES") != 0 && ms > static_cast<double>(setting("SLOW_FRAMES")))
    std::printf("slow frame %5ld: %6.2f ms\n", frame, ms);
  for (MusicStart& start : musicStarts) {
    if (frame == start.frame) {
      start.startMs = ms;
      start.decoderMs = decoderMs;
    }
    if (frame >= start.frame && frame < start.frame + framesWatched)
      start.longestMs = std::max(start.longestMs, ms);
    if (frame == start.frame + framesWatched - 1)
      std::printf(
          "music %-32s frame %5ld: %6.2f ms, %5.2f of them decoding; at most %6.2f ms in it and the %ld "
          "after\n",
          start.file.c_str(), start.frame, start.startMs, start.decoderMs, start.longestMs,
          framesWatched - 1);
  }
  decoderMs = 0;
}

// Runs one of the decoder's calls, and counts its time if the frames' thread made it.
template <class Function, class... Arguments>
int timed(const char* name, Arguments... arguments) {
  static auto* const original = next<Function>(name);
  if (std::this_thread::get_id() != frameThread) return original(arguments...);
  const auto began = Clock::now();
  const int result = original(arguments...);
  decoderMs += std::chrono::duration<double, std::milli>(Clock::now() - began).count();
  return result;
}

SDL_BlendMode blendOf(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (texture)
    SDL_GetTextureBlendMode(texture, &blend);
  else
    SDL_GetRenderDrawBlendMode(renderer, &blend);
  return blend;
}

void press(SDL_Renderer* renderer, Uint32 type, int x, int y) {
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion = {.type = type,
                    .windowID = SDL_GetWindowID(SDL_RenderGetWindow(renderer)),
                    .state = SDL_BUTTON_LMASK,
                    .x = x,
                    .y = y};
  } else {
    event.button = {.type = type,
                    .windowID = SDL_GetWindowID(SDL_RenderGetWindow(renderer)),
                    .button = SDL_BUTTON_LEFT,
                    .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                    .clicks = 1,
                    .x = x,
                    .y = y};
  }
  SDL_PushEvent(&event);
}

// One frame of a stroke: the press on its first, a move each frame after, and the release with the last.
void drag(SDL_Renderer* renderer, const Step& stroke, long sinceStart) {
  const double length = std::hypot(stroke.toX - stroke.x, static_cast<double>(stroke.toY - stroke.to));
  const long moves = std::max(1L, std::lround(std::ceil(length / 24)));
  if (sinceStart < 0 || sinceStart > moves) return;
  if (sinceStart == 0) return press(renderer, SDL_MOUSEBUTTONDOWN, stroke.x, static_cast<int>(stroke.to));
  const double along = static_cast<double>(sinceStart) / static_cast<double>(moves);
  const int x = static_cast<int>(std::lround(stroke.x + along * (stroke.toX - stroke.x)));
  const int y =
      static_cast<int>(std::lround(static_cast<double>(stroke.to) + along * (stroke.toY - stroke.to)));
  press(renderer, SDL_MOUSEMOTION, x, y);
  if (sinceStart == moves) press(renderer, SDL_MOUSEBUTTONUP, x, y);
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

// The game looks at its events first in every frame, once its wait for the frame is over.
extern "C" int SDL_PollEvent(SDL_Event* event) {
  static auto* const original = next<decltype(SDL_PollEvent)>("SDL_PollEvent");
  if (!frameBegan) frameBegan = Clock::now();
  frameThread = std::this_thread::get_id();
  return original(event);
}

// The game's music decoder opens a file for each piece it starts.
extern "C" int mpg123_open(void* decoder, const char* path) {
  using Open = int(void*, const char*);
  const std::string file = path;
  const std::string name = file.substr(file.rfind('/') + 1);
  const bool again =
      !musicStarts.empty() && musicStarts.back().file == name && musicStarts.back().frame == frame + 1;
  if (file.find("/music/") == std::string::npos || again) return timed<Open>("mpg123_open", decoder, path);
  if (frame == 0)
    std::printf("music %-32s before the first picture\n", name.c_str());
  else
    musicStarts.push_back({name, frame + 1});
  return timed<Open>("mpg123_open", decoder, path);
}

extern "C" int mpg123_read(void* decoder, void* samples, std::size_t room, std::size_t* done) {
  return timed<int(void*, void*, std::size_t, std::size_t*)>("mpg123_read", decoder, samples, room, done);
}

extern "C" int mpg123_scan(void* decoder) { return timed<int(void*)>("mpg123_scan", decoder); }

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
  static std::clock_t started = 0;
  present(renderer);
  ++frame;
  timeFrame(Clock::now());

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
    } else if (step.name == "stroke") {
      drag(renderer, step, frame - step.from);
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
