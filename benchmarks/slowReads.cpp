// Storage that is slow to answer, for measuring: preloaded, it makes every read of a file whose path holds
// SLOW_READS_OF wait SLOW_READS_MS milliseconds before it is done.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using Read = ssize_t (*)(int, void*, size_t);

struct Slowing {
  const char* of;
  long nanoseconds;
  Read read;
};

const Slowing& slowing() {
  static const Slowing value = [] {
    const char* of = std::getenv("SLOW_READS_OF");
    const char* milliseconds = std::getenv("SLOW_READS_MS");
    return Slowing{of ? of : "", milliseconds ? std::atol(milliseconds) * 1'000'000 : 0,
                   reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"))};
  }();
  return value;
}

bool isSlowed(int descriptor) {
  char link[32];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  return std::strstr(path, slowing().of) != nullptr;
}

} // namespace

extern "C" ssize_t read(int descriptor, void* into, size_t bytes) {
  const Slowing& slow = slowing();
  if (slow.nanoseconds > 0 && *slow.of != '\0' && isSlowed(descriptor)) {
    timespec left{slow.nanoseconds / 1'000'000'000, slow.nanoseconds % 1'000'000'000};
    while (nanosleep(&left, &left) != 0) {
    }
  }
  return slow.read(descriptor, into, bytes);
}
