/*
 * Links nodes into a tree and works out from their placement fields where they lie. A new node
 * hangs from the stage's root until it is moved or removed. Transforms are built afresh on every
 * call, so a changed field needs no notice.
 */
#include "engine/node.h"

#include "engine/painter.h"
#include "engine/stage.h"

#include <algorithm>

namespace dravel {

Node::Node(Stage& stage, Root) : stage_(stage) { ++stage_.nodeCount_; }

Node::Node(Stage& stage, int depth) : Node(stage, Root{}) {
  zOrder = depth;
  stage.root().addChild(*this);
}

Node::~Node() {
  // Children may outlive this node, so they must not keep a pointer to it.
  for (Node* child : children_) child->parent_ = nullptr;
  removeFromParent();
  --stage_.nodeCount_;
}

void Node::addChild(Node& child) {
  // Adding a child again gives it a new arrival, which puts it over siblings of its depth.
  child.removeFromParent();
  child.parent_ = this;
  child.arrival_ = ++stage_.arrivals_;
  children_.push_back(&child);
}

void Node::removeFromParent() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

Transform Node::toParent() const {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const double sine = std::sin(degreesToRadians(rotation));
  const double cosine = std::cos(degreesToRadians(rotation));
  return {Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y, position};
}

Transform Node::boxToNode() const {
  const auto [width, height] = size();
  // Flipped, a box 40 wide with its anchor at 0.5 maps x 0 to 20 and x 40 to -20.
  return {{xFlip ? -1.0 : 1.0, 0}, {0, 1}, {((xFlip ? 1 : 0) - anchor.x) * width, -anchor.y * height}};
}

bool Node::covers(Point displayPoint) const {
  Transform boxToDisplay = boxToNode();
  const Node* node = this;
  for (; node->parent_; node = node->parent_) boxToDisplay = node->toParent() * boxToDisplay;
  if (node != &stage_.root()) return false; // not on the display
  boxToDisplay = node->toParent() * boxToDisplay;
  const Point inBox = boxToDisplay.undo(displayPoint);
  const Size box = size();
  return inBox.x >= 0 && inBox.x <= box.width && inBox.y >= 0 && inBox.y <= box.height;
}

const std::vector<Node*>& Node::childrenBackToFront() {
  const auto order = [](const Node* node) { return std::pair(node->zOrder, node->arrival_); };
  // Depths can change at any time, so the order is checked at each call.
  if (!std::ranges::is_sorted(children_, {}, order)) std::ranges::sort(children_, {}, order);
  return children_;
}

RectangleNode::RectangleNode(Stage& stage, const Box& box, Color fill, int depth)
    : Node(stage, depth), size_{box.width, box.height} {
  position = {box.x, box.y};
  color = fill;
}

void RectangleNode::paint(const Painter& painter) const { painter.fill({0, 0, size_.width, size_.height}); }

} // namespace dravel
