// A disk of a few hundred kilobytes, for what the game does when its storage fills up. It is a memory-backed
// file system mounted in a child process of its own, which nothing else sees and which goes with it.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace dravel {

namespace smallDisk {

inline bool writeProcFile(const char* name, const std::string& text) {
  std::ofstream file(name);
  return static_cast<bool>(file << text << std::flush);
}

// Becomes root of a user namespace of its own, where mounting is allowed, or stays root if it is already.
inline bool mayMount() {
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0)
    return writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           writeProcFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
  return unshare(CLONE_NEWNS) == 0;
}

inline constexpr int cannotMount = 77;

} // namespace smallDisk

// Runs `body` in a child process whose mounts nothing else sees, and expects it to pass. Skips the test where
// no disk can be mounted.
inline void withDisksOfItsOwn(const std::function<void()>& body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!smallDisk::mayMount() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      _exit(smallDisk::cannotMount);
    body();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == smallDisk::cannotMount)
    GTEST_SKIP() << "no disk can be mounted here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game on the small disk failed";
}

// Within `withDisksOfItsOwn`: a fresh, empty disk of that many kilobytes at `folder`, read-only if asked.
inline void mountDisk(const std::filesystem::path& folder, std::uintmax_t kilobytes, bool readOnly = false) {
  std::filesystem::create_directories(folder);
  const std::string size = "size=" + std::to_string(kilobytes) + "k";
  if (mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, size.c_str()) != 0)
    _exit(smallDisk::cannotMount);
}

} // namespace dravel
