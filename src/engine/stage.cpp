/*
 * Ticks everything that moves once per frame, turns the node tree into draw calls and routes
 * touches to nodes. Drawing and the touch search walk the tree alike, parent first and then
 * children back to front, multiplying transforms on the way down. So what is painted later is also
 * found later, and counts as further in front.
 */
#include "engine/stage.h"

#include "engine/painter.h"

namespace dravel {

// New tickers join at the front, behind a pass that is under way, so their first tick is in the next frame.
Ticker::Ticker(Stage& stage) : clock_(stage), entry_(stage.tickers_.insert(stage.tickers_.begin(), this)) {}

Ticker::~Ticker() {
  // If the ticker being destroyed is next in line, the pass under way steps over it; otherwise
  // advance would go on from an erased entry.
  if (clock_.nextTicker_ == entry_) ++clock_.nextTicker_;
  clock_.tickers_.erase(entry_);
}

Stage::Stage(Size display, Renderer& renderer, Resources& resources, unsigned randomSeed)
    : display_(display), renderer_(renderer), textures_(renderer, resources), random_(randomSeed) {}

void Stage::advance() {
  ++frame_;
  // The iterator moves on before the call, so a ticker may destroy itself in its own tick.
  for (nextTicker_ = tickers_.begin(); nextTicker_ != tickers_.end();) (*nextTicker_++)->tick();
}

void Stage::touch(const Touch& touch) {
  Targets& held = targetsByFinger_[touch.finger];
  if (touch.phase == Touch::Phase::began) {
    held.clear();
    findTargets(root_, {}, touch.position, held);
  }
  // Reversed because the search gathers back to front. The copy is needed since the finger's own
  // list is erased below when the touch ends.
  const Targets targets(held.rbegin(), held.rend());
  if (touch.phase == Touch::Phase::ended) targetsByFinger_.erase(touch.finger);

  for (const auto& target : targets) {
    const Node* node = target.get();
    // The listener is copied because it may destroy its own node.
    if (const auto listener = node ? node->onTouch : nullptr) listener(touch);
  }
}

void Stage::findTargets(Node& node, const Transform& parentToDisplay, Point point, Targets& targets) {
  const Transform toDisplay = parentToDisplay * node.toParent();
  if (node.isTouchable) {
    const Point inBox = (toDisplay * node.boxToNode()).undo(point);
    const Size size = node.size();
    if (inBox.x >= 0 && inBox.x <= size.width && inBox.y >= 0 && inBox.y <= size.height) {
      // Drops all that was gathered so far, which lies behind this node and includes its own
      // ancestors.
      if (node.hidesTouches) targets.clear();
      targets.emplace_back(node);
    }
  }
  for (Node* child : node.childrenBackToFront()) findTargets(*child, toDisplay, point, targets);
}

void Stage::draw() { frameCache_.draw(renderer_, display_, callsOf(root_)); }

std::vector<DrawCall> Stage::callsOf(Node& tree) {
  std::vector<DrawCall> calls;
  // Flips the y axis, as the device counts from the top: on a display 600 high, y = 100 becomes
  // 500.
  collect(tree, {{1, 0}, {0, -1}, {0, display_.height}}, 1, calls);
  return clipToDisplay(std::move(calls), display_);
}

void Stage::collect(Node& node, const Transform& parentToDevice, double parentAlpha,
                    std::vector<DrawCall>& calls) {
  const double alpha = parentAlpha * node.alpha;
  // Alpha multiplies down the tree, so 0.5 inside 0.5 gives 0.25. A hidden or fully clear node
  // takes its whole subtree with it.
  if (!node.isVisible || alpha <= 0) return;
  const Transform toDevice = parentToDevice * node.toParent();
  node.paint(Painter(calls, toDevice * node.boxToNode(), node.color, alpha));
  for (Node* child : node.childrenBackToFront()) collect(*child, toDevice, alpha, calls);
}

std::unique_ptr<Image> Stage::renderToImage(Node& tree) {
  if (&tree == &root_) return renderer_.renderToImage(display_, [&] { draw(); });
  // Bypasses the frame cache. The tree is collected as if it were the root, so its ancestors'
  // transforms and alpha do not count.
  return renderer_.renderToImage(display_, [&] {
    for (const DrawCall& call : callsOf(tree)) renderer_.draw(call.image, call.quad);
  });
}

} // namespace dravel
