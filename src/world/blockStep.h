// Where the hero meets the room's blocks, once a frame: he breaks those his form can, dies on electric ones,
// and is turned, knocked down or lifted by the rest.
#pragma once

#include "frame/zorvanaudio.h"
#include "world/solidBlock.h"

namespace dravel {

class BlockListener {
public:
  virtual void blockBroken(Cell cell) = 0;
  virtual void showWallImpact(Point pixels, int startFrame) = 0;

protected:
  ~BlockListener() = default;
};

class BlockStep {
public:
  BlockStep(Body& hero, Collision& collision, BlockListener& listener, ZorvanAudio& audio,
            std::minstd_rand& random, double textureScalar)
      : hero_(hero), collision_(collision), listener_(listener), audio_(audio), random_(random),
        textureScalar_(textureScalar) {}

  void collisionUpdate(std::span<SolidBlock> blocks);

private:
  void removePunchableBlocks(std::span<SolidBlock> blocks);
  void breakBlock(SolidBlock& block);
  bool testForDangerCollisions(std::span<const SolidBlock> blocks);
  void testSolidCollisions(std::span<const SolidBlock> blocks);
  Band solidBand() const;
  void pushBack(const SolidBlock& block, std::size_t point);
  bool isHitFromTheSide(const Rectangle& box, Point oldPoint, Point newPoint) const;

  Body& hero_;
  Collision& collision_;
  BlockListener& listener_;
  ZorvanAudio& audio_;
  std::minstd_rand& random_;
  double textureScalar_;

  // Breaks that follow each other closely are one burst, which shows at most three clouds of dust.
  int numberBlocksBeingDestroyed_ = 0;
  int destroyedTimer_ = 0;
};

} // namespace dravel
