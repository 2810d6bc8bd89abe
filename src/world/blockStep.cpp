#include "world/blockStep.h"

#include <limits>

namespace dravel {
namespace {

constexpr int destroyedTimerMax = 15;
constexpr int soundSpacing = 30;
// Rising at least this fast, the hero could pass through a block between two frames.
constexpr double fastRise = 4;

// A cheap first test, and one-sided: whatever lies left of the feet or below them passes.
bool isWithinReach(const SolidBlock& block, Point feet, Point reach) {
  const Point offset = block.box.centre() - feet;
  return offset.x < reach.x && offset.y < reach.y;
}

} // namespace

void BlockStep::collisionUpdate(std::span<SolidBlock> blocks) {
  destroyedTimer_ = std::max(0, destroyedTimer_ - 1);
  if (destroyedTimer_ == 0) numberBlocksBeingDestroyed_ = 0;

  for (SolidBlock& block : blocks)
    if (block.kind == BlockKind::electric) block.flicker(random_);
  removePunchableBlocks(blocks);
  if (!testForDangerCollisions(blocks)) testSolidCollisions(blocks);
}

void BlockStep::removePunchableBlocks(std::span<SolidBlock> blocks) {
  const bool butting = hero_.isInAirAs(Form::POWERUP_VAULTROK);
  if (!butting && !hero_.isInAirAs(Form::POWERUP_SKYREND)) return;

  const Point feet = hero_.pos;
  const double tip = feet.x + (butting ? 0.5 : 0.3) * hero_.getWidth() * hero_.dir;
  const double low = butting ? feet.y + 0.35 * hero_.getHeight() : feet.y;
  const double high = feet.y + 0.9 * hero_.getHeight();
  const BlockKind breakable = butting ? BlockKind::destructableHorizontal : BlockKind::destructableVerticle;
  // A block is in range for two tiles rightward from its centre and upward from its bottom. That is lopsided,
  // and the levels are built round it.
  const auto isPunchable = [&](const SolidBlock& block) {
    const double range = 2 * block.visibleRect.height;
    return block.kind == breakable && block.isActive &&
           maths::hasValueOverlap(block.tileCentre.x, block.tileCentre.x + range, std::min(feet.x, tip),
                                  std::max(feet.x, tip)) &&
           maths::hasValueOverlap(block.box.y, block.box.y + range, low, high);
  };
  if (std::ranges::none_of(blocks, isPunchable)) return;

  hero_.setBreakBlockAnimation();
  if (hero_.wallCrushTimer <= 0) {
    audio_.playAudioFile(butting ? sounds::sfxGameCeilingCrush : sounds::wall_crush);
    hero_.wallCrushTimer = soundSpacing;
  }
  for (SolidBlock& block : blocks)
    if (isPunchable(block)) breakBlock(block);
}

void BlockStep::breakBlock(SolidBlock& block) {
  listener_.blockBroken(block.cell);
  destroyedTimer_ = destroyedTimerMax;
  // Each cloud starts on a frame of its own, so that they do not puff in step.
  switch (++numberBlocksBeingDestroyed_) {
  case 1: listener_.showWallImpact(block.tileCentre, 1); break;
  case 4: listener_.showWallImpact(block.tileCentre, 3); break;
  case 7: listener_.showWallImpact(block.tileCentre, 2); break;
  default: break;
  }
  block.shatter(collision_);
}

bool BlockStep::testForDangerCollisions(std::span<const SolidBlock> blocks) {
  const Point reach{0.15 * hero_.getWidth(), 0.9 * hero_.getHeight()};
  const bool touching = std::ranges::any_of(blocks, [&](const SolidBlock& block) {
    return block.kind == BlockKind::electric && block.isActive && isWithinReach(block, hero_.pos, reach) &&
           std::ranges::any_of(hero_.cornerPoints,
                               [&](Point point) { return block.box.containsPoint(point); });
  });
  if (!touching) return false;

  if (!hero_.isMoving() || hero_.powerupState != Form::POWERUP_SPARKHULK) {
    hero_.killPlayer();
    audio_.playAudioFile(sounds::sfxGameelectric_wall_hit_01);
    return true;
  }
  if (hero_.immunitySoundTimer <= 0) {
    audio_.playAudioFile(sounds::sfxSparkhulkImmunity);
    hero_.immunitySoundTimer = soundSpacing;
  }
  return false;
}

// The slice of a block that is solid to the hero just now.
Band BlockStep::solidBand() const {
  if (!hero_.isMoving()) return {0, 1};
  if (hero_.state == HeroState::RUNNING) return {0, 0.5};
  if (hero_.speed.y >= fastRise * textureScalar_) return {-1, 0.5};
  return hero_.speed.y > 0 ? Band{0, 0.5} : Band{0, 0.85};
}

void BlockStep::testSolidCollisions(std::span<const SolidBlock> blocks) {
  if (hero_.hitSideCounter > 0) {
    --hero_.hitSideCounter;
    return;
  }
  const Band band = solidBand();
  const Point reach{0.8 * hero_.getWidth(), 1.1 * hero_.getHeight()};
  const TestPoints& points = hero_.cornerPoints;
  const double leftmost = std::min(points[0].x, hero_.pos.x);

  const SolidBlock* nearest = nullptr;
  std::size_t nearestPoint = 0;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const SolidBlock& block : blocks) {
    if (block.box.right() < leftmost || !isWithinReach(block, hero_.pos, reach)) continue;
    if (block.kind == BlockKind::electric || !block.isActive) continue;

    if (!block.isCovered && block.visibleRect.containsPoint(hero_.pos, {0.5, 0.85})) {
      // He has sunk into its top: set him just above it. His box follows with his next move.
      hero_.pos.y = block.box.top() + 6 * textureScalar_;
      hero_.setToFalling();
      return;
    }
    const auto inside =
        std::ranges::find_if(points, [&](Point point) { return block.box.containsPoint(point, band); });
    const double distance = maths::distanceSquared(block.box.centre(), hero_.pos);
    if (inside != points.end() && distance < nearestDistance) {
      nearest = &block;
      nearestPoint = inside - points.begin();
      nearestDistance = distance;
    }
  }
  if (nearest) pushBack(*nearest, nearestPoint);
}

void BlockStep::pushBack(const SolidBlock& block, std::size_t point) {
  const Point oldPoint = hero_.getCornerPoints(hero_.oldPos)[point];
  if (isHitFromTheSide(block.box, oldPoint, hero_.cornerPoints[point]) &&
      hero_.speed.y < fastRise * textureScalar_) {
    hero_.hitSideCounter = 4;
    hero_.changeDirection();
  } else if (hero_.state == HeroState::IN_AIR) {
    hero_.speed.y *= -0.5;
    hero_.fallSpeedY *= -0.5;
    // Set back onto the line he has just jumped off, or on its end, he would land on it again and jump into
    // the same block again, for ever.
    if (hero_.fallFromTakeOff()) return;
  } else if (hero_.state == HeroState::RUNNING) {
    hero_.changeDirection();
  }
  hero_.setPosition(hero_.oldPos);
}

bool BlockStep::isHitFromTheSide(const Rectangle& box, Point oldPoint, Point newPoint) const {
  const auto distanceToEdge = [](Point edgeStart, Point edgeEnd, Point from, Point to) {
    const auto crossing = maths::getTwoLinesIntersectionPoint(edgeStart, edgeEnd, from, to);
    return crossing ? maths::distance(*crossing, from) : std::numeric_limits<double>::infinity();
  };
  const Point moved = hero_.pos - hero_.oldPos;
  if (moved.y <= 0) return true;
  const double facingX = moved.x > 0 ? box.left() : box.right();
  return distanceToEdge({facingX, box.bottom()}, {facingX, box.top()}, hero_.oldPos, hero_.pos) <=
         distanceToEdge({box.left(), box.bottom()}, {box.right(), box.bottom()}, oldPoint, newPoint);
}

} // namespace dravel
