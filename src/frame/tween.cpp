/*
 * Each tween keeps pointers to the fields it moves and their values at the start, and `update`
 * writes eased values through them. A delayed tween is only a timer until `start` runs. If two
 * tweens move one field, the later started writes last.
 */
#include "frame/tween.h"

#include <algorithm>

namespace dravel {
namespace {

double outCubic(double progress) { return (progress - 1) * (progress - 1) * (progress - 1) + 1; }

} // namespace

void Tweens::start(double length, Node& node, const TweenTargets& targets, std::function<void()> onFinished) {
  const std::pair<double*, std::optional<double>> wishes[] = {
      {&node.position.x, targets.x},   {&node.alpha, targets.alpha},      {&node.scale.x, targets.xScale},
      {&node.scale.y, targets.yScale}, {&node.anchor.x, targets.xAnchor}, {&node.anchor.y, targets.yAnchor},
  };
  Tween tween{Weak(node), {}, length, std::move(onFinished)};
  for (const auto& [value, target] : wishes)
    if (target) tween.fields.push_back({value, *value, *target});
  running_.push_back(std::move(tween));
}

void Tweens::addDelayToTween(double delay, double length, Node& node, const TweenTargets& targets) {
  timers_.after(delay, node.lifetime(), [this, length, &node, targets] { start(length, node, targets); });
}

void Tweens::addDelayToTweenTable(double delay, double length, const std::vector<Node*>& nodes,
                                  const TweenTargets& targets) {
  for (Node* node : nodes) addDelayToTween(delay, length, *node, targets);
}

void Tweens::update(double step) {
  const auto isOver = [](const Tween& tween) { return tween.elapsed >= tween.length - 1e-9; };

  // Comes first, because the field pointers of a dead node must not be written through.
  std::erase_if(running_, [](const Tween& tween) { return !tween.node.get(); });
  std::vector<Tween> finished;
  for (Tween& tween : running_) {
    tween.elapsed += step;
    // The last factor is exactly 1, so a field lands on its target, and a length of 0 is never
    // divided by.
    const double eased = isOver(tween) ? 1 : outCubic(tween.elapsed / tween.length);
    for (const auto& [value, from, to] : tween.fields) *value = std::lerp(from, to, eased);
    if (isOver(tween) && tween.onFinished) finished.push_back(tween);
  }
  std::erase_if(running_, isOver);

  // Run from copies after the loop, since a callback may start or stop tweens and so change
  // `running_`, or destroy the node of a later one.
  for (const Tween& tween : finished)
    if (tween.node.get()) tween.onFinished();
}

void Tweens::stop(const Node& node) {
  std::erase_if(running_, [&](const Tween& tween) { return tween.node.get() == &node; });
}

} // namespace dravel
