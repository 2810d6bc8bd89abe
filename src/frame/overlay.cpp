/*
 * Builds shared backgrounds and button icons from sprites and veils, and hands each to the parent
 * node, which then owns it.
 */
#include "frame/overlay.h"

#include "frame/services.h"

namespace dravel {

void addVeilWithBand(Services& services, Node& parent, Color veil) {
  const Graphics& graphics = services.graphics;
  constexpr Point halfBand{0, 29};
  parent.adopt(graphics.createVeil(veil, 0.9, 0));
  // Half a turn flips a picture both ways, so mirroring the lower banner sideways makes the two
  // exact reflections across the band's middle. Their centres are 58 units apart.
  parent.adopt(graphics.createSprite(graphics.centre() + halfBand, services.banner,
                                     {.scale = graphics.bannerScaleRatio, .rotation = 180}));
  parent.adopt(graphics.createSprite(graphics.centre() - halfBand, services.banner,
                                     {.scale = graphics.bannerScaleRatio, .xFlip = true}));
}

void addGlade(const Graphics& graphics, Node& parent, Color ground) {
  parent.adopt(graphics.createVeil(ground, 1, 0));
  parent.adopt(graphics.createSprite(graphics.centre(), graphics.loadSheet("Glade").animation("glade.png"),
                                     {.scale = graphics.bannerScaleRatio}));
}

Sprite& addIcon(const Graphics& graphics, Node& button, AnimationRef icon, const SpriteLook& look,
                Point offset) {
  // The returned reference is to a sprite the button owns, so it must not be used once the button
  // is gone.
  return button.adopt(graphics.createSprite(offset, std::move(icon), look));
}

} // namespace dravel
