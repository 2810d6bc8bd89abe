// How long a level's work takes, at 1136x640 with the real art.
#include "frame/sounds.h"
#include "platform/desktop.h"
#include "platform/sdlAudio.h"
#include "platform/sdlRenderer.h"
#include "support/solutions.h"
#include "support/testGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace dravel {
namespace {

// Blocks wherever the hero's pen is not, with fences, pickups, crawlets and the boss out of his reach.
RoomMap fullRoom() {
  RoomMap room;
  for (int row = 1; row <= numRows; ++row) room[row] = std::string(numCols, '#');
  room[3] = "#  oooooooooo  ||||  WWWW    #";
  room[4] = "#  c   c   c   ||||  WWWW  G #";
  for (int row = 11; row <= 14; ++row) room[row] = "#                            #";
  room[15] = "#  S                         #";
  return room;
}

// Uses all the ink on a thicket of lines round the hero.
void scribble(TestGame& game) {
  for (int line = 0; game["pieces"] < 148; ++line)
    game.stroke(std::array{Point{-210, -86.0 + line * 4}, Point{210, -86.0 + line * 4}});
}

// Reports the time of what is timed alone, in benchmarks that must prepare each round.
void timed(benchmark::State& state, const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

struct Display {
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::windowed({1136, 640}, "Benchmark");

  void show(Stage& stage) const {
    renderer->present([&] { stage.draw(); });
    renderer->finish();
  }
};

void gameplayFrame(benchmark::State& state) {
  TestGame game = TestGame::inRooms({fullRoom()});
  scribble(game);
  for ([[maybe_unused]] auto round : state) game.wait(1);
  if (game["pieces"] != 148 || !game.hero().isAlive()) state.SkipWithError("the room was restarted");
}
BENCHMARK(gameplayFrame)->Unit(benchmark::kMicrosecond);

// From the level-select screen until the first frame of the five-room level has been drawn.
void enterLevel(benchmark::State& state, bool cached) {
  const Display display;
  TestGame game({.level = LevelChoice{3, 5}, .renderer = display.renderer.get()});
  for ([[maybe_unused]] auto round : state) {
    game.services().scenes.setCurrentState(State::levelSelect);
    if (!cached) std::filesystem::remove_all(game.storage / "rooms");
    timed(state, [&] {
      game.app().startLevel(3, 5);
      game.wait(1);
      display.show(game.stage());
    });
  }
}
BENCHMARK_CAPTURE(enterLevel, cached, true)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterLevel, uncached, false)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The update in which the hero passes from the first room to the second, the save included.
void roomChange(benchmark::State& state) {
  const Display display;
  for ([[maybe_unused]] auto round : state) {
    TestGame game({.level = LevelChoice{3, 5}, .renderer = display.renderer.get()});
    for (const std::string& command : solutionOf({3, 5}, 2)) {
      if (command.starts_with("until room")) break;
      game.run(command);
    }
    while (game["room"] == 1) timed(state, [&] { game.wait(1); });
  }
}
BENCHMARK(roomChange)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void drawBusyFrame(benchmark::State& state) {
  const Display display;
  TestGame game = TestGame::inRooms({fullRoom()}, {.renderer = display.renderer.get()});
  scribble(game);
  for ([[maybe_unused]] auto round : state) display.show(game.stage());
}
BENCHMARK(drawBusyFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the busy frame is measured against.
void drawOnePicture(benchmark::State& state) {
  const Display display;
  TestGame game({.renderer = display.renderer.get()});
  Stage stage(game.stage().display(), *display.renderer, game.services().resources, 1);
  const Atlas picture =
      Atlas::whole(stage.textures().load("graphics/@4x/Background_00a.png"), stage.display());
  const Sprite sprite(stage, createAnimation(picture, {1}));
  for ([[maybe_unused]] auto round : state) display.show(stage);
}
BENCHMARK(drawOnePicture)->UseRealTime()->Unit(benchmark::kMillisecond);

// What a frame pays to start a piece of music: the longest loop, the menu's theme, in place of another.
void startMusic(benchmark::State& state) {
  const auto audio = SdlAudio::unheard();
  const SoundFile menu{"menu", {findDataFolder() / (std::string(sounds::musicMenuLoop.path) + ".mp3")}};
  for (auto _ : state) audio->playStream(menu, true);
}
BENCHMARK(startMusic)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravel
