/*
 * Keeps a column of boxes falling, sending each back to the start height once it passes the lower
 * edge, and kills the hero on touch. Positions are stored in pixels, but the falling and wrapping
 * are worked out in design units.
 */
#include "actors/fallingObject.h"

namespace dravel {
namespace {

// How far beyond the top and bottom edges the column runs.
constexpr double offscreenBuffer = 100;

} // namespace

FallingObject::FallingObject(const Graphics& graphics, double xStartPos, Size box, double fallingSpeed,
                             int numberObjects)
    : textureScalar_(graphics.textureScalar),
      startPositionY_(graphics.height + offscreenBuffer - box.height / 2), fallingSpeed_(fallingSpeed) {
  for (int index = 0; index < numberObjects; ++index) {
    // With a height of 400 and 3 boxes, the gap is 600 / 3 = 200. They start stacked upwards from
    // above the room and come in one by one.
    const double spacing = (graphics.height + 2 * offscreenBuffer) / numberObjects;
    const Point corner = graphics.toPixels({xStartPos, startPositionY_ + spacing * index});
    nodeTable_.emplace_back(graphics.stage(),
                            Box{corner.x, corner.y, box.width * textureScalar_, box.height * textureScalar_},
                            Color{}, zOrderDanger);
  }
}

void FallingObject::update(Body& hero, const Rectangle& heroBox) {
  // Gathered over the whole column, so every box moves and killPlayer runs at most once.
  bool touched = false;
  for (RectangleNode& node : nodeTable_) {
    const double y = node.position.y / textureScalar_ - fallingSpeed_;
    node.position.y = (y < -offscreenBuffer ? startPositionY_ : y) * textureScalar_;
    touched |= doRectanglesOverlap(
        makeRectangle(node.position.x, node.position.y, node.size().width, node.size().height), heroBox);
  }
  if (touched && hero.isAlive() && hero.powerupState != Form::POWERUP_SKYREND) hero.killPlayer();
}

} // namespace dravel
