/*
 * Damages a valid sample 200 times for each reader and expects no exception from any copy.
 */
#include "abuse/readers.h"
#include "platform/desktop.h"

#include <gmock/gmock.h>

namespace dravel {
namespace {

std::string mangled(std::string bytes, std::mt19937& random) {
  constexpr std::string_view scraps[] = {"-1", "2", "12", "63", "99999999999", "1e308", "nan",
                                         "\"", "=", "<",  "\n", "\xf0",        "/n"};
  for (auto edits = 1 + random() % 4; edits > 0; --edits)
    bytes.replace(random() % bytes.size(), random() % 2, scraps[random() % std::size(scraps)]);
  // Each scrap has at least one byte and replaces at most one, so the size is not zero here, but
  // the cut may leave an empty string.
  if (random() % 8 == 0) bytes.resize(random() % bytes.size());
  return bytes;
}

TEST(MangledFiles, CrashNoReader) {
  std::mt19937 random(1);
  for (const auto& [name, sample, read] : readers) {
    const std::string sound = sample ? readFile(findDataFolder() / sample).value() : formatSaveGame({});
    for (int round = 0; round < 200; ++round)
      EXPECT_NO_THROW(read(mangled(sound, random))) << name << " " << round;
  }
}

} // namespace
} // namespace dravel
