#include "frame/overlay.h"

#include "frame/services.h"

namespace dravel {

void addVeilWithBand(Services& services, Node& parent, Color veil) {
  const Graphics& graphics = services.graphics;
  constexpr Point halfBand{0, 29};
  parent.adopt(graphics.createVeil(veil, 0.9, 0));
  parent.adopt(graphics.createSprite(graphics.centre() + halfBand, services.banner,
                                     {.scale = graphics.bannerScaleRatio, .rotation = 180}));
  parent.adopt(graphics.createSprite(graphics.centre() - halfBand, services.banner,
                                     {.scale = graphics.bannerScaleRatio, .xFlip = true}));
}

Sprite& addIcon(const Graphics& graphics, Node& button, AnimationRef icon, const SpriteLook& look,
                Point offset) {
  return button.adopt(graphics.createSprite(offset, std::move(icon), look));
}

} // namespace dravel
