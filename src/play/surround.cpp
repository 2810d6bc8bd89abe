/*
 * Hangs four border pictures around the centre of the display, then works out from them where
 * black must begin. The masks come second because their edges are read from the placed sprites,
 * and they lie one z-order above the border.
 */
#include "play/surround.h"

namespace dravel {

void createSurroundGraphics(const Graphics& graphics, Node& topNode) {
  const SpriteSheet sheet = graphics.loadSheet("Border_elements_00");
  const auto border = [&](std::string_view frame, Point offset, Point anchor) -> const Sprite& {
    return topNode.adopt(graphics.createSprite(graphics.centre() + offset, sheet.animation(frame),
                                               {.anchor = anchor, .zOrder = zOrderSurround}));
  };
  const Sprite& left = border("game_borders_00c", {-225, 8}, {1, 0.5});
  border("game_borders_00d", {225, 8}, {0, 0.5});
  const Sprite& top = border("game_borders_00a", {0, 136}, {0.5, 0});
  const Sprite& bottom = border("game_borders_00b", {0, -120}, {0.5, 1});

  const auto [width, height] = graphics.stage().display();
  // The left picture is anchored at its right edge, so its position less its width is its outer
  // edge; the top and bottom ones are anchored at their inner edges likewise.
  const double leftEdge = left.position.x - left.getNodeWidth();
  const double topEdge = top.position.y + top.getNodeHeight();
  const double bottomEdge = bottom.position.y - bottom.getNodeHeight();
  constexpr double leftMaskPixels = 100;
  for (const Box& mask : {Box{leftEdge - leftMaskPixels, 0, leftMaskPixels, height},
                          Box{0, topEdge, width, height - topEdge}, Box{0, 0, width, bottomEdge}})
    if (mask.height > 0)
      topNode.adopt(std::make_unique<RectangleNode>(graphics.stage(), mask, black, zOrderSurround + 1));
}

} // namespace dravel
