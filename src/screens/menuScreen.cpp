/*
 * Gives the screens outside a level a shared backdrop and shared ways in and out. A leaving screen
 * stops its buttons, timers and tweens first, then fades or goes straight to the loading screen,
 * and changes the state last, from a delayed call tied to its top node.
 */
#include "screens/menuScreen.h"

#include "frame/fadeAndSlideIn.h"

namespace dravel {

void addBanners(const Services& services, Layer& layer) {
  const Graphics& graphics = services.graphics;
  const double scale = graphics.bannerScaleRatio;
  layer.addSprite(graphics.at(0, 1), services.banner, {.anchor = {0, 1}, .scale = scale});
  layer.addSprite(graphics.at(0, 0), services.banner, {.anchor = {1, 1}, .scale = scale, .rotation = 180});
}

void MenuScreen::addBackground() {
  topNode_.addSprite(centre_, menu_.mainMenuBG, {.scale = graphics_.bgScaleRatio, .rotation = 180});
}

void MenuScreen::addBackdrop() {
  addBackground();
  addBanners(services_, topNode_);
}

void MenuScreen::addSeriesLogo(int depth) {
  topNode_.addSprite(graphics_.at(0.98, 0.98), menu_.mainMenuZorvan, {.anchor = {1, 1}, .zOrder = depth});
}

void MenuScreen::addTitle(const std::string& key) {
  topNode_.addGameLabel(graphics_.at(0.5, 0.9), key, graphics_.font2, centred);
}

void MenuScreen::after(double seconds, std::function<void()> action) {
  services_.timers.after(seconds, topNode_.lifetime(), std::move(action));
}

void MenuScreen::fadeIn() {
  FadeAndSlide{.fadeNode = topNode_, .way = FadeAndSlide::Way::in}.start(services_.timers, graphics_);
}

void MenuScreen::putAside(Node& node, double offset) {
  node.position.x = offset;
  node.alpha = 0;
}

// Brings home a node that putAside() moved. Home is x = 0, which suits a layer whose children hold
// the real positions. Full opacity comes 0.1 seconds before the movement ends.
void MenuScreen::slideIn(Node& node, double delay) {
  services_.tweens.addDelayToTween(delay, 0.4, node, {.x = 0});
  services_.tweens.addDelayToTween(delay, 0.3, node, {.alpha = 1});
}

// Whatever the exit itself schedules must come after this call, or it would be dropped with the
// rest.
void MenuScreen::beginExit() {
  services_.buttonLevels.stopAllButtons();
  services_.timers.deleteScreenTimers();
  services_.tweens.stopAll();
}

// Leaves beginExit() to the caller, which may have animations of its own to play in between.
void MenuScreen::fadeOutTo(State next, double pause) {
  const auto fadeAndSlideOutFinished = [this, next, pause] {
    services_.loadingScreen.showLoadingScreen();
    after(pause, goTo(next));
  };
  FadeAndSlide{topNode_, FadeAndSlide::Way::out, fadeAndSlideOutFinished}.start(services_.timers, graphics_);
}

void MenuScreen::leaveBehindLoadingScreen(std::function<void()> change) {
  beginExit();
  services_.loadingScreen.showLoadingScreen();
  after(0.2, std::move(change));
}

// Captures the scenes and not the screen, so the action holds no pointer to a screen that may have
// gone.
std::function<void()> MenuScreen::goTo(State next) const {
  return [&scenes = services_.scenes, next] { scenes.setCurrentState(next); };
}

} // namespace dravel
