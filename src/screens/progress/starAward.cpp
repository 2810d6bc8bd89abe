/*
 * Pops the stars out in turn: start() shows the first at once and queues the rest on timers, and
 * the last one's turn also schedules the end of the sparks.
 */
#include "screens/progress/starAward.h"

namespace dravel {
namespace {

ParticleSettings burst(double textureScalar) {
  return {.capacity = 500,
          .emissionRate = 210,
          .sourceVariance = {40, 40},
          .speed = {200 * textureScalar, 40 * textureScalar},
          .startSize = {10 * textureScalar, 2},
          .endSize = 20 * textureScalar};
}

} // namespace

StarAward::StarAward(Services& services, std::vector<Node*> stars)
    : services_(services), stars_(std::move(stars)),
      pickupParticles_(services.graphics.createSparks(burst(services.graphics.textureScalar))) {
  for (Node* star : stars_) star->isVisible = false;
}

void StarAward::start() {
  // With no stars, showStar(0) would read past the end; stopParticles() is then never reached
  // either.
  if (stars_.empty()) return;
  showStar(0);
  // Turns come 0.6 apart but a pop lasts 0.4 + 0.3 = 0.7, so neighbours overlap; three stars start
  // at 0, 0.6 and 1.2.
  for (std::size_t index = 1; index < stars_.size(); ++index)
    services_.timers.after(0.6 * static_cast<double>(index), lifetime_, [this, index] { showStar(index); });
}

void StarAward::showStar(std::size_t index) {
  Node& star = *stars_[index];
  star.isVisible = true;
  star.scale = {0.4, 0.4};
  services_.tweens.start(0.4, star, {.xScale = 1.7, .yScale = 1.7}, [&tweens = services_.tweens, &star] {
    tweens.start(0.3, star, {.xScale = 1, .yScale = 1});
  });
  services_.audio.playAudioFile(sounds::starAward.at(index));

  // One emitter serves every star, so it moves before it restarts.
  pickupParticles_->source = star.position;
  pickupParticles_->reset();
  if (index + 1 == stars_.size()) services_.timers.after(0.3, lifetime_, [this] { stopParticles(); });
}

void StarAward::stopParticles() {
  pickupParticles_->stop();
  // The menu's tune takes over, unless the jingle is still playing.
  if (!services_.audio.isStreamPlaying()) services_.audio.startMenuMusic();
}

} // namespace dravel
