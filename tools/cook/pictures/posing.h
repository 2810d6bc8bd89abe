// Bends a copy of a drawing into one frame of a clip.
#pragma once

#include "pictures/library.h"

namespace dravel::cook {

// Parts that place another picture are left with its clip in data-play and that clip's time in data-frame.
void applyClip(pugi::xml_node root, const Drawing& drawing, const Clip& clip, double frame);

// The element's attribute of this name, added if it had none.
pugi::xml_attribute ensureAttribute(pugi::xml_node element, const char* name);

} // namespace dravel::cook
