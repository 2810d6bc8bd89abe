// The sub-menu's settings: music, sound effects, and deleting the progress, which asks first.
// Every change is saved at once.
#pragma once

#include "screens/layer.h"
#include "screens/menuCatalogue.h"

namespace dravel {

class SettingsOverlay {
public:
  SettingsOverlay(Services& services, const MenuCatalogue& menu, std::function<void()> onClosed);

  void show() { overlay_.show(); }

private:
  void addSwitch(Point units, AnimationRef onIcon, Point onAnchor, AnimationRef offIcon, double offShift,
                 const Profile::Count& value, std::function<void()> toggle);
  void addConfirmation();
  void showDeleteProgressConfirmationMenu(bool shown);
  void deleteProgress();

  Services& services_;
  const MenuCatalogue& menu_;
  Overlay overlay_;
  Layer* choices_ = nullptr; // they make way for the confirmation
  Overlay confirmation_;
};

} // namespace dravel
