// The look that the overlays share: a veil over the screen, and two banners back to back as a band across it.
#pragma once

#include "frame/button.h"

namespace dravel {

// Adds the veil and the band to `parent`, in front of its children so far.
void addVeilWithBand(Services& services, Node& parent, Color veil);

// Where every screen and overlay has its back button.
inline Point backButtonPosition(const Graphics& graphics) { return graphics.at(0.09, 0.88); }

// Puts an icon on a button. `offset` is in design units from the button's centre.
Sprite& addIcon(const Graphics& graphics, Node& button, AnimationRef icon, const SpriteLook& look,
                Point offset = {});

} // namespace dravel
