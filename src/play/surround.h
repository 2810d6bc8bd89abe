// The border that frames the room, with black beyond it on displays larger than its pictures.
#pragma once

#include "frame/graphics.h"

namespace dravel {

void createSurroundGraphics(const Graphics& graphics, Node& topNode);

} // namespace dravel
