// A fountain of glowing specks that fall under gravity. It is made stopped.
#pragma once

#include "engine/node.h"
#include "engine/texture.h"
#include "engine/ticker.h"

namespace dravel {

// A value that each particle draws for itself, up to `variance` either side of `mean`.
struct Spread {
  double mean = 0;
  double variance = 0;
};

// Lengths are pixels and times are seconds.
struct ParticleSettings {
  int capacity = 0;
  double emissionRate = 0;
  Point sourceVariance;
  Point gravity;
  Spread radialAcceleration;
  Spread speed;
  Spread angle; // degrees, counter-clockwise from the right
  Spread life;
  Color startColor;
  Color endColor;
  Spread startSize;
  double endSize = 0;
};

class ParticleEmitter final : public Node, Ticker {
public:
  ParticleEmitter(Stage& stage, std::shared_ptr<Texture> texture, const ParticleSettings& settings,
                  int depth);

  // Where new particles appear. Those already flying do not follow it.
  Point source;

  // Starts emitting afresh.
  void reset();
  // The particles in the air live out their lives.
  void stop() { emitting_ = false; }
  std::size_t particleCount() const { return particles_.size(); }

private:
  struct Particle {
    Point birthplace;
    Point offset;
    Point velocity;
    double radialAcceleration;
    double startSize;
    double life;
    double age = 0;
  };

  void tick() override;
  void paint(const Painter& painter) const override;
  void emit();
  double draw(Spread spread);

  std::shared_ptr<Texture> texture_;
  ParticleSettings settings_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  double owed_ = 0; // particles due but not yet emitted
};

} // namespace dravel
