/*
 * Looks the chosen level up in a small table and, when it introduces a form, builds a screen for
 * it out of banners, a picture, a play button and a title. The finished tree goes to the caller,
 * who owns it; what the play button does is left to the callback.
 */
#include "play/tutorial.h"

#include "frame/overlay.h"
#include "play/pauseMenu.h"

namespace dravel {
namespace {

struct Lesson {
  int chapter;
  int level;
  const char* form; // the title's key and the atlas's name
  const char* frames;
};

constexpr Lesson lessons[] = {
    {1, 2, "sparkhulk", "intro_ball_sparkhulk"},
    {1, 3, "skyrend", "intro_ball_skyrend"},
    {2, 1, "globber", "intro_globber"},
    {2, 4, "vaultrok", "intro_ball_vaultrok"},
};

} // namespace

std::unique_ptr<Node> showAlienHelpScreen(Services& services, const LevelChoice& level,
                                          std::function<void()> onPlay) {
  const auto* lesson = std::ranges::find_if(lessons, [&](const Lesson& candidate) {
    return candidate.chapter == level.currentChapter && candidate.level == level.currentLevel;
  });
  if (lesson == std::end(lessons)) return nullptr;

  const Graphics& graphics = services.graphics;
  auto screen = std::make_unique<Node>(services.stage, zOrderPopupUI);
  const SpriteLook banner{.anchor = {0.5, 1}, .scale = graphics.bannerScaleRatio};
  addGlade(graphics, *screen, levelOverlayGreen);
  screen->adopt(graphics.createSprite(graphics.at(0.5, 1), services.banner, banner));
  // The banner is anchored at its top edge, so the half turn makes it reach up from the bottom of
  // the display instead of down past it.
  screen->adopt(graphics.createSprite(graphics.at(0.5, 0), services.banner, banner)).rotation = 180;
  screen->adopt(
      graphics.createSprite(graphics.centre(), graphics.loadSheet(lesson->form).animation(lesson->frames)));
  screen->adopt(std::make_unique<Button>(services, graphics.at(0.5, 0.2),
                                         loadButtonImages(graphics.loadSheet("Menu_02"), "play_btn"),
                                         std::move(onPlay)));

  Node& title = screen->adopt(services.labels.createGameLabel(
      graphics.at(0.5, 1) - Point{0, 40}, lesson->form, graphics.font2, {.centralised = true}));
  title.isVisible = false;
  // The callback holds a reference to the title, so it is tied to the title's lifetime and is
  // dropped if the screen is destroyed within the 0.1 seconds.
  services.timers.after(0.1, title.lifetime(), [&title] { title.isVisible = true; });
  return screen;
}

} // namespace dravel
