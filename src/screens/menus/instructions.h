// Two pages of help over the sub-menu: the things that a room holds, and the partner's rescue.
#pragma once

#include "screens/layer.h"

namespace dravel {

class Instructions {
public:
  explicit Instructions(Services& services);

  // Always opens on the first page.
  void show();

private:
  struct Page {
    Layer* contents = nullptr;
    Button* arrow = nullptr; // to the other page
  };

  Layer& addElementsPage(const SpriteSheet& sheet);
  Layer& addRescuePage(const SpriteSheet& sheet);
  Button& addArrow(const SpriteSheet& sheet, double xShare, double rotation, const Page& target);
  void turnTo(const Page& target);

  Services& services_;
  Overlay overlay_;
  Page elements_;
  Page rescue_;
};

} // namespace dravel
