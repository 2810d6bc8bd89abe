// The display and everything on it: it keeps the engine's time, draws the scene graph and hands out touches.
// It must outlive its nodes.
#pragma once

#include "engine/frameCache.h"
#include "engine/node.h"
#include "engine/texture.h"
#include "engine/ticker.h"

#include <map>
#include <random>

namespace dravel {

class Stage {
public:
  Stage(Size display, Renderer& renderer, Resources& resources, unsigned randomSeed);

  Size display() const { return display_; }
  Point centre() const { return {display_.width / 2, display_.height / 2}; }
  Box bounds() const { return {0, 0, display_.width, display_.height}; }

  Node& root() { return root_; }
  Renderer& renderer() { return renderer_; }
  Textures& textures() { return textures_; }
  // For looks only: the rules of the game never draw from it.
  std::minstd_rand& random() { return random_; }

  // Moves the clock, the animations, the particles and the repeating timers on by one frame.
  void advance();
  long frame() const { return frame_; }
  double clock() const { return static_cast<double>(frame_) / frameRate; }

  // A touch goes to every attached, touchable node under the point where it began, front to back, and stays
  // with those nodes until it ends.
  void touch(const Touch& touch);

  // What has not changed since the last frame may come from a picture of it.
  void draw();
  // A picture of `tree` alone, the size of the display. The root's is drawn as `draw` would draw it.
  std::unique_ptr<Image> renderToImage(Node& tree);
  const FrameCache& frameCache() const { return frameCache_; }

  int nodeCount() const { return nodeCount_; }

private:
  friend class Node;
  friend class Ticker;
  using Targets = std::vector<Weak<Node>>;

  // What `tree` draws, within the display.
  std::vector<DrawCall> callsOf(Node& tree);
  void collect(Node& node, const Transform& parentToDevice, double parentAlpha, std::vector<DrawCall>& calls);
  static void findTargets(Node& node, const Transform& parentToDisplay, Point point, Targets& targets);

  Size display_;
  Renderer& renderer_;
  Textures textures_;
  std::minstd_rand random_;
  long frame_ = 0;
  int nodeCount_ = 0;
  std::uint64_t arrivals_ = 0;
  std::list<Ticker*> tickers_;
  std::list<Ticker*>::iterator nextTicker_ = tickers_.end();
  std::map<int, Targets> targetsByFinger_;
  FrameCache frameCache_;
  Node root_{*this, Node::Root{}};
};

} // namespace dravel
