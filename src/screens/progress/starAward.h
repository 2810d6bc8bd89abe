// The stars of a finished level pop out in turn, to a chime and a burst of sparks.
#pragma once

#include "frame/services.h"

namespace dravel {

class StarAward {
public:
  // Takes the stars that were won, and hides them until their turn.
  StarAward(Services& services, std::vector<Node*> stars);

  void start();

private:
  void showStar(std::size_t index);
  void stopParticles();

  Services& services_;
  std::vector<Node*> stars_;
  std::unique_ptr<ParticleEmitter> pickupParticles_;
  Lifetime lifetime_;
};

} // namespace dravel
