// A place in the scene graph. Children inherit its transform, alpha and visibility, and are drawn over it
// by depth and then in the order they were added.
//
// The graph does not own its nodes. Whoever made one holds it, and destroying it takes it off the display.
#pragma once

#include "engine/geometry.h"
#include "engine/lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravel {

class Painter;
class Stage;

struct Touch {
  enum class Phase { began, moved, ended };

  Phase phase = Phase::began;
  Point position; // pixels
  int finger = 1; // numbered from 1
};

inline constexpr Point centreAnchor{0.5, 0.5};

class Node {
public:
  // Starts attached to the root of the stage.
  explicit Node(Stage& stage, int depth = 0);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Point position; // of the anchor, in the parent's pixels
  Point anchor;   // as a share of the node's size
  Point scale{1, 1};
  double rotation = 0; // degrees, clockwise
  double alpha = 1;
  Color color;
  int zOrder = 0;
  bool xFlip = false; // mirrors the picture inside its box
  bool isVisible = true;

  // Invisible nodes are touched like any other.
  bool isTouchable = false;
  bool hidesTouches = false; // from the nodes behind it
  std::function<void(const Touch&)> onTouch;

  // In pixels, before scaling.
  virtual Size size() const { return {}; }
  double getNodeWidth() const { return size().width * scale.x; }
  double getNodeHeight() const { return size().height * scale.y; }
  // Whether a point of the display lies in this node's box, as the stage finds the nodes under a touch.
  bool covers(Point displayPoint) const;

  void addChild(Node& child);
  void removeFromParent();
  Node* parent() const { return parent_; }

  // Adds a child that needs no other owner: it lives as long as this node does.
  template <class T>
  T& adopt(std::unique_ptr<T> child) {
    T& adopted = *child;
    addChild(adopted);
    adopted_.push_back(std::move(child));
    return adopted;
  }

  const Lifetime& lifetime() const { return lifetime_; }

protected:
  virtual void paint(const Painter& /*painter*/) const {}
  Stage& stage() const { return stage_; }

private:
  friend class Stage;
  struct Root {};
  Node(Stage& stage, Root);

  Transform toParent() const;
  Transform boxToNode() const;
  const std::vector<Node*>& childrenBackToFront();

  Stage& stage_;
  Node* parent_ = nullptr;
  std::uint64_t arrival_ = 0;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Node>> adopted_;
  Lifetime lifetime_;
};

// A box filled with the node's colour.
class RectangleNode : public Node {
public:
  RectangleNode(Stage& stage, const Box& box, Color fill = {}, int depth = 0);

  Size size() const override { return size_; }

private:
  void paint(const Painter& painter) const override;

  Size size_;
};

} // namespace dravel
