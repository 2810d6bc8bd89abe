// The scripts in levels/solutions, which play each level to three stars, and what the tests that play them
// read off a game.
#pragma once

#include "engine/files.h"
#include "engine/text.h"
#include "frame/handover.h"
#include "frame/sounds.h"

#include <fmt/format.h>

#include <algorithm>

namespace dravel {

// The commands of a level's solution at a texture scale, without comments and blank lines.
inline std::vector<std::string> solutionOf(const LevelChoice& level, double textureScalar) {
  const std::string stem =
      fmt::format("{}/levels/solutions/{}-{}", DRAVEL_SOURCE_DIR, level.currentChapter, level.currentLevel);
  auto script = readFile(fmt::format("{}@{}x.replay", stem, textureScalar));
  if (!script) script = readFile(stem + ".replay");
  if (!script) throw std::runtime_error("there is no " + stem + ".replay");

  std::vector<std::string> commands;
  for (const auto line : splitLines(*script))
    if (const auto words = splitWords(line.substr(0, line.find('#'))); !words.empty())
      commands.push_back(fmt::format("{}", fmt::join(words, " ")));
  return commands;
}

// Whether a game's outward calls hold the sound of Tavo hurt, or of his death.
inline bool tellsOfHurt(const std::vector<std::string>& events) {
  return std::ranges::any_of(events, [](const std::string& event) {
    return event.find(sounds::musicDeath.path) != std::string::npos ||
           event.find(sounds::sfxTavoHurt.path) != std::string::npos;
  });
}

inline std::vector<LevelChoice> everyLevel() {
  std::vector<LevelChoice> levels;
  for (int chapter = 1; chapter <= constants::numberChapters; ++chapter)
    for (int level = 1; level <= constants::numberLevels; ++level) levels.push_back({chapter, level});
  return levels;
}

// From the splash cards to the menu after the last level, at 1136x640.
inline std::vector<std::string> wholeGameScript() {
  std::vector<std::string> script = {"wait 140", "tap 170 -115", "until screen 2", "wait 30", "tap 131 -102"};
  for (const LevelChoice& level : everyLevel()) {
    if (level.currentLevel == 1) script.insert(script.end(), {"until screen 4", "wait 60", "tap -75 50"});
    script.emplace_back("until screen 6");
    for (const std::string& command : solutionOf(level, 2)) script.push_back(command);
    script.insert(script.end(), {"wait 30", "tap 204 -122"});
  }
  script.emplace_back("until screen 2");
  return script;
}

} // namespace dravel
