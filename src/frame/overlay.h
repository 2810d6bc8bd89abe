// The looks that overlays share, in the menus and in a level.
#pragma once

#include "frame/button.h"

namespace dravel {

// A veil over the screen, and two banners back to back as a band across it.
void addVeilWithBand(Services& services, Node& parent, Color veil);

// Covers the display with a colour and the shadows of trees, for the pages that teach something.
void addGlade(const Graphics& graphics, Node& parent, Color ground);

// Where every screen and overlay has its back button.
inline Point backButtonPosition(const Graphics& graphics) { return graphics.at(0.09, 0.88); }

// Puts an icon on a button. `offset` is in design units from the button's centre.
Sprite& addIcon(const Graphics& graphics, Node& button, AnimationRef icon, const SpriteLook& look,
                Point offset = {});

} // namespace dravel
