/*
 * Moves a stream of short-lived specks one step per frame and paints them. A tick moves and ages
 * the particles in the air, adds those that are due, then drops those whose life is spent.
 * Painting only reads what the last tick left. A reset empties the air and opens the supply, which
 * is the only way emission starts.
 */
#include "engine/particleEmitter.h"

#include "engine/painter.h"
#include "engine/stage.h"

namespace dravel {
namespace {

// Needs a share from 0 to 1, so that each result fits a byte. The cast drops the fraction: from 0
// to 255 at 0.5 gives 127.
Color mix(Color from, Color to, double share) {
  const auto channel = [share](double a, double b) {
    return static_cast<std::uint8_t>(std::lerp(a, b, share));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
          channel(from.alpha, to.alpha)};
}

} // namespace

ParticleEmitter::ParticleEmitter(Stage& stage, std::shared_ptr<Texture> texture,
                                 const ParticleSettings& settings, int depth)
    : Node(stage, depth), Ticker(stage), source(stage.centre()), texture_(std::move(texture)),
      settings_(settings) {
  particles_.reserve(settings.capacity);
}

void ParticleEmitter::reset() {
  particles_.clear();
  owed_ = 0;
  emitting_ = true;
}

double ParticleEmitter::draw(Spread spread) {
  return spread.mean + spread.variance * std::uniform_real_distribution(-1.0, 1.0)(stage().random());
}

void ParticleEmitter::emit() {
  const double angle = degreesToRadians(draw(settings_.angle));
  particles_.push_back({
      .birthplace = {draw({source.x, settings_.sourceVariance.x}),
                     draw({source.y, settings_.sourceVariance.y})},
      .velocity = Point{std::cos(angle), std::sin(angle)} * draw(settings_.speed),
      .radialAcceleration = draw(settings_.radialAcceleration),
      .startSize = draw(settings_.startSize),
      .life = draw(settings_.life),
  });
}

void ParticleEmitter::tick() {
  for (Particle& particle : particles_) {
    const double distance = std::hypot(particle.offset.x, particle.offset.y);
    // A particle still at its birthplace has no outward direction. The zero vector avoids a
    // division by zero and leaves only gravity to act.
    const Point outward = distance > 0 ? particle.offset / distance : Point{};
    const Point acceleration = settings_.gravity + outward * particle.radialAcceleration;
    particle.velocity = particle.velocity + acceleration * oneOverFrameRate;
    particle.offset = particle.offset + particle.velocity * oneOverFrameRate;
    particle.age += oneOverFrameRate;
  }
  // The fraction carries over: at 1.5 due per tick, the first tick emits 1 and keeps 0.5, the
  // second emits 2.
  if (emitting_) owed_ += settings_.emissionRate * oneOverFrameRate;
  // A particle that comes due while the emitter is full is dropped, not saved up, so no burst
  // follows when room appears.
  for (; owed_ >= 1; --owed_)
    if (std::ssize(particles_) < settings_.capacity) emit();
  // Coming after emission, this also removes a particle born with a life of zero or less, so
  // painting never divides by zero.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::paint(const Painter& painter) const {
  for (const Particle& particle : particles_) {
    const double spent = particle.age / particle.life;
    const double side = std::lerp(particle.startSize, settings_.endSize, spent);
    const Point centre = particle.birthplace + particle.offset;
    painter.drawGlow(*texture_, {centre.x - side / 2, centre.y - side / 2, side, side},
                     mix(settings_.startColor, settings_.endColor, spent));
  }
}

} // namespace dravel
