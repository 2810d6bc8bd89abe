// Loaded in front of SDL with LD_PRELOAD, this watches any program's frames from outside. It reports the time
// from STARTED (nanoseconds, as `date +%s%N` gives them) to the first picture, the processor time of frames
// 150 to 450, and the peak memory. It ends the program after LAST_FRAME frames, if that is set.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

} // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static long frame = 0;
  static std::clock_t settled = 0;
  present(renderer);
  ++frame;

  const long lastFrame = setting("LAST_FRAME");
  if (lastFrame == 0) return;
  if (frame == 1) {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first picture %ld ms, ", (now.count() - setting("STARTED")) / 1'000'000);
  }
  if (frame == 150) settled = std::clock();
  if (frame == 450)
    std::printf("processor %.2f ms a frame, ",
                1000.0 * static_cast<double>(std::clock() - settled) / CLOCKS_PER_SEC / 300);
  if (frame == lastFrame) {
    reportPeakMemory();
    std::_Exit(0);
  }
}
