// The screen that introduces one of the hero's forms, before the level in which he first takes it.
#pragma once

#include "frame/services.h"

namespace dravel {

// Null for a level that introduces nothing. The owner closes the screen by destroying it.
std::unique_ptr<Node> showAlienHelpScreen(Services& services, const LevelChoice& level,
                                          std::function<void()> onPlay);

} // namespace dravel
