// Every screen outside a level, and the pictures they share.
//
// A screen is an object that exists while it is on show: its constructor builds it and its destructor takes
// it away, with its timers, tweens and sounds. The little that outlasts a visit is kept here.
#pragma once

#include "frame/handover.h"
#include "screens/menus/credits.h"
#include "screens/menus/menu.h"
#include "screens/servicePages.h"

namespace dravel {

class Screens final : MenuAssets {
public:
  // Registers the screens with `services.scenes` and builds the catalogue.
  Screens(Services& services, LevelChoice& choice, const LevelResult& result);

private:
  template <class Screen, class... Arguments>
  void add(State state, Arguments&... arguments);

  void createMenuAtlasesAndAssets() override;
  void unloadMenuAtlasesAndAssets() override { catalogue_.reset(); }

  Services& services_;
  std::optional<MenuCatalogue> catalogue_;
  ServicePages pages_{services_, catalogue_};
  Menu::Shines shines_;
  Credits::Roll roll_;
  std::vector<std::unique_ptr<Scene>> scenes_;
};

} // namespace dravel
