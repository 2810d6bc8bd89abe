// Eases fields of a node towards targets, fast at first and slowing down ("outCubic", the game's one curve).
// Tweens are never paused; only the wait before a delayed one is.
#pragma once

#include "engine/node.h"
#include "frame/timer.h"

#include <optional>

namespace dravel {

struct TweenTargets {
  std::optional<double> x; // pixels
  std::optional<double> alpha;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> xAnchor;
  std::optional<double> yAnchor;
};

class Tweens {
public:
  explicit Tweens(Timers& timers) : timers_(timers) {}

  // Times are seconds.
  void start(double length, Node& node, const TweenTargets& targets, std::function<void()> onFinished = {});
  // Starts from the values the node has when the delay is over.
  void addDelayToTween(double delay, double length, Node& node, const TweenTargets& targets);
  void addDelayToTweenTable(double delay, double length, const std::vector<Node*>& nodes,
                            const TweenTargets& targets);

  void update(double step);
  // These leave the fields where they are. Tweens still waiting for their delay are not affected.
  void stop(const Node& node);
  void stopAll() { running_.clear(); }

private:
  struct Field {
    double* value;
    double from;
    double to;
  };
  struct Tween {
    Weak<Node> node;
    std::vector<Field> fields;
    double length;
    std::function<void()> onFinished;
    double elapsed = 0;
  };

  Timers& timers_;
  std::vector<Tween> running_;
};

} // namespace dravel
