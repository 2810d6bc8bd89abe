// Everything in one room that can be shot at.
#pragma once

#include "actors/enemy.h"
#include "actors/gravok.h"

#include <deque>

namespace dravel {

struct Foes {
  std::deque<Enemy> enemyObjects;
  std::optional<Gravok> gravok;

  template <class Visit>
  void forEach(Visit visit) {
    for (Enemy& enemy : enemyObjects) visit(enemy);
    if (gravok) visit(*gravok);
  }

  bool hasTargetFor(const Character& hero) const {
    return std::ranges::any_of(enemyObjects, [&](const Enemy& enemy) { return enemy.isTargetFor(hero); }) ||
           (gravok && gravok->isTargetFor(hero));
  }

  // Kills all that the shot touches. Returns whether it bursts, which it does on a crawlet but not on the
  // boss.
  bool takeShot(const Rectangle& shot) {
    const bool bursts =
        std::ranges::any_of(enemyObjects, [&](const Enemy& enemy) { return enemy.isHitBy(shot); });
    forEach([&](Foe& foe) {
      if (foe.isHitBy(shot)) foe.kill();
    });
    return bursts;
  }
};

} // namespace dravel
