// Each reader of a file, fed any bytes at all. None may crash. The tests feed them mangled copies of real
// files; fuzz.cpp hands them to libFuzzer.
#pragma once

#include "engine/label.h"
#include "engine/text.h"
#include "support/testStage.h"

namespace dravel {

struct Reader {
  std::string_view name;
  const char* sample; // in the data folder
  void (*read)(const std::string& bytes);
};

inline constexpr Reader readers[] = {
    {"save", nullptr,
     [](const std::string& bytes) {
       Profile profile = parseSaveGame(bytes);
       // The last level open, as only an open level can be finished.
       const auto last = static_cast<int>(profile.numberLevelsUnlocked);
       profile.levelCompleted({(last - 1) / 5 + 1, (last - 1) % 5 + 1}, 3, 1);
       const std::string saved = formatSaveGame(profile);
       if (formatSaveGame(parseSaveGame(saved)) != saved) throw std::logic_error("it does not read back");
     }},
    {"level", "levels/level_1_2.txt",
     [](const std::string& bytes) {
       if (std::holds_alternative<LevelFault>(parseLevel(bytes))) return;
       TestGame({.level = LevelChoice{1, 1}, .files = {{"levels/level_1_1.txt", bytes}}})
           .run("wait 90; tap 187 131; wait 400");
     }},
    {"atlas", "graphics/@1x/Wallimpact.xml",
     [](const std::string& bytes) {
       TestStage bench;
       bench.write("Wallimpact.png", "8 8 end");
       bench.write("it.xml", bytes);
       const Sprite sprite(
           bench.stage,
           SpriteSheet("it.xml", bench.resources, bench.stage.textures()).endFirstAnimation("."));
       bench.advance(3);
       bench.stage.draw();
     }},
    {"font", "graphics/@1x/fonts/glyphar_10px.fnt",
     [](const std::string& bytes) {
       TestStage bench;
       bench.write("glyphar_10px.png", "8 8 end");
       bench.write("it.fnt", bytes);
       const auto font = std::make_shared<BitmapFont>("it.fnt", bench.resources, bench.stage.textures());
       const Label label(bench.stage, font, "AVé" + bytes.substr(0, 40));
       bench.stage.draw();
     }},
    {"strings", "localisation/game_tur.txt",
     [](const std::string& bytes) {
       TestStage bench;
       bench.write("it.txt", bytes);
       decodeUtf8(GameStrings("it.txt", bench.resources, bench.log).getGameString("loading").value_or(bytes));
     }},
};

} // namespace dravel
