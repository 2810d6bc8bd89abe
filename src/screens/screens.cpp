/*
 * Ties each State to a scene that builds its screen anew in sceneSetUp() and destroys it in
 * tearDown(), so between visits only the scene and its builder remain.
 */
#include "screens/screens.h"

#include "screens/menus/shop.h"
#include "screens/menus/splashScreen.h"
#include "screens/menus/submenu.h"
#include "screens/progress/gameover.h"
#include "screens/progress/levelSelect.h"
#include "screens/progress/levelcomplete.h"

namespace dravel {
namespace {

template <class Screen>
class SceneOf final : public Scene {
public:
  using Builder = std::function<void(std::optional<Screen>&)>;

  SceneOf(Builder build, ServicePages& pages) : build_(std::move(build)), pages_(pages) {}

  void sceneSetUp() override { build_(screen_); }
  void tearDown() override {
    pages_.close();
    screen_.reset();
  }

private:
  Builder build_;
  ServicePages& pages_;
  std::optional<Screen> screen_;
};

} // namespace

template <class Screen, class... Arguments>
void Screens::add(State state, Arguments&... arguments) {
  // The builder runs at every set-up and holds the arguments by reference, so they must outlive
  // the scene.
  scenes_.push_back(std::make_unique<SceneOf<Screen>>(
      [this, &arguments...](std::optional<Screen>& screen) {
        // value() throws while the catalogue is unloaded, so it must be created again before a
        // screen is set up.
        screen.emplace(services_, catalogue_.value(), arguments...);
      },
      pages_));
  services_.scenes.add(state, *scenes_.back());
}

Screens::Screens(Services& services, LevelChoice& choice, const LevelResult& result) : services_(services) {
  add<SplashScreen>(State::splashScreen);
  add<Menu>(State::menu, shines_);
  add<Submenu>(State::submenu);
  add<Credits>(State::credits, roll_);
  add<Shop>(State::shop);
  add<LevelSelect>(State::levelSelect, choice);
  add<LevelComplete>(State::levelcomplete, choice, result);
  add<GameOver>(State::gameover, choice);

  services.scenes.setMenuAssets(*this);
  createMenuAtlasesAndAssets();
}

void Screens::createMenuAtlasesAndAssets() {
  // A repeated call keeps the catalogue: replacing it would leave dangling any reference the
  // screen on show holds.
  if (!catalogue_) catalogue_.emplace(services_);
}

} // namespace dravel
