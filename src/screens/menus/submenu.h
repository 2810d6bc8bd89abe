// The options screen: a grid of wide buttons that slide in from both sides, and the overlays that they open.
#pragma once

#include "screens/menuScreen.h"
#include "screens/menus/instructions.h"
#include "screens/menus/parentWallPopup.h"
#include "screens/menus/settingsOverlay.h"

namespace dravel {

class Submenu : MenuScreen {
public:
  Submenu(Services& services, const MenuCatalogue& menu);

private:
  struct Entry;

  void addGrid();
  void addEntry(int slot, const Entry& entry);
  std::function<void()> logged(std::string event, std::function<void()> action) const;

  Layer grid_{services_, 1};
  Button* backButton_ = nullptr;
  SettingsOverlay settings_{services_, menu_, [this] { backButton_->setEnabled(true); }};
  Instructions instructions_{services_};
  ParentWallPopup gate_{services_, menu_};
};

} // namespace dravel
