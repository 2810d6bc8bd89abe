// Sizes and places what the game draws. Layouts are written in design units; a design unit is
// `textureScalar` pixels, and the art is cooked once for each of the three scales.
#pragma once

#include "engine/bitmapFont.h"
#include "engine/particleEmitter.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "frame/xmlTextureLoader.h"

namespace dravel {

// The ladder of depths. Higher is in front.
inline constexpr int zOrderBackground = 1;
inline constexpr int zOrderExitGates = 2;
inline constexpr int zOrderMapObjects = 3;
inline constexpr int zOrderCollectables = 4;
inline constexpr int zOrderBullet = 9;
inline constexpr int zOrderDrawnLines = 10;
inline constexpr int zOrderDanger = 11;
inline constexpr int zOrderZorvan = 12;
inline constexpr int zOrderSurround = 14;
inline constexpr int zOrderMorvexAnims = 16;
inline constexpr int zOrderUI = 17;
inline constexpr int zOrderPopup = 18;
inline constexpr int zOrderPopupUI = 19;
inline constexpr int zOrderLoadingScreen = 100;
inline constexpr int zOrderNotice = 110; // over everything, the loading screen too

struct SpriteLook {
  Point anchor = centreAnchor;
  double scale = 1;
  double rotation = 0;
  bool xFlip = false;
  Color color;
  int zOrder = 0;
};

class Graphics {
public:
  Graphics(Stage& stage, Resources& resources, const Log& log);

  const double textureScalar;
  // The display, in design units.
  const double width;
  const double height;
  // Scales that make a menu background, a banner and the title picture span the display.
  const double bgScaleRatio = width / 256;
  const double bannerScaleRatio = width / 512;
  const double splashRatio = width / 512;

  Stage& stage() const { return stage_; }
  Point centre() const { return {width / 2, height / 2}; }
  // The point at those shares of the display's width and height.
  Point at(double xShare, double yShare) const { return {width * xShare, height * yShare}; }
  Point toPixels(Point units) const { return units * textureScalar; }

  void setNodePosition(Node& node, Point units) const { node.position = toPixels(units); }
  Point getNodePosition(const Node& node) const { return node.position / textureScalar; }

  // A file of the current scale's folder.
  std::string texturePath(std::string_view file) const;
  SpriteSheet loadSheet(std::string_view baseName, Sampling sampling = Sampling::smooth) const;

  // What these make hangs on the stage's root until another node adopts it.
  std::unique_ptr<Sprite> createSprite(Point units, AnimationRef source, const SpriteLook& look = {}) const;
  // A sheet of colour over the whole display.
  std::unique_ptr<RectangleNode> createVeil(Color color, double alpha, int zOrder) const;
  // The lime sparks that trail the finger and burst from a star. Takes the settings in which those differ.
  std::unique_ptr<ParticleEmitter> createSparks(ParticleSettings settings) const;

  // From large digits down to small print.
  const FontRef font1;
  const FontRef font2;
  const FontRef font3;
  const FontRef font4;

private:
  FontRef loadFont(int size, Stage& stage, Resources& resources) const;

  Stage& stage_;
  Resources& resources_;
};

} // namespace dravel
