/*
 * Picks one scale from the display's width and uses it to choose files and to turn design units
 * into pixels. Positions are multiplied by the scale, but a look's own `scale` is not, because the
 * art in the chosen folder is already that size.
 */
#include "frame/graphics.h"

#include <fmt/core.h>

namespace dravel {
namespace {

// A display 1024 pixels wide gets scale 2 and so is 512 units wide; one of exactly 800 still gets
// 1, and one of 1750 gets 4.
double textureScalarFor(double displayWidth) {
  if (displayWidth >= 1750) return 4;
  return displayWidth > 800 ? 2 : 1;
}

} // namespace

// Members are initialised in the order the class declares them: the scalar first, since the sizes
// and font paths use it, and `stage_` and `resources_` after the fonts. That is why `loadFont`
// takes both as parameters and must not read the members.
Graphics::Graphics(Stage& stage, Resources& resources, const Log& log)
    : textureScalar(textureScalarFor(stage.display().width)), width(stage.display().width / textureScalar),
      height(stage.display().height / textureScalar), font1(loadFont(45, stage, resources)),
      font2(loadFont(28, stage, resources)), font3(loadFont(16, stage, resources)),
      font4(loadFont(10, stage, resources)), stage_(stage), resources_(resources) {
  log.debugPrint(fmt::format("tempScreenWidth = {}", stage.display().width));
  log.debugPrint(fmt::format("SETTING GRAPHICS SCALAR TO {}", textureScalar));
}

FontRef Graphics::loadFont(int size, Stage& stage, Resources& resources) const {
  const std::string file = texturePath(fmt::format("fonts/glyphar_{}px.fnt", size * textureScalar));
  return std::make_shared<const BitmapFont>(file, resources, stage.textures());
}

std::string Graphics::texturePath(std::string_view file) const {
  return fmt::format("graphics/@{}x/{}", textureScalar, file);
}

SpriteSheet Graphics::loadSheet(std::string_view baseName, Sampling sampling) const {
  return {texturePath(baseName) + ".xml", resources_, stage_.textures(), sampling};
}

std::unique_ptr<Sprite> Graphics::createSprite(Point units, AnimationRef source,
                                               const SpriteLook& look) const {
  auto sprite = std::make_unique<Sprite>(stage_, std::move(source), look.zOrder);
  sprite->position = toPixels(units);
  sprite->anchor = look.anchor;
  sprite->scale = {look.scale, look.scale};
  sprite->rotation = look.rotation;
  sprite->xFlip = look.xFlip;
  sprite->color = look.color;
  return sprite;
}

std::unique_ptr<RectangleNode> Graphics::createVeil(Color color, double alpha, int zOrder) const {
  auto veil = std::make_unique<RectangleNode>(stage_, stage_.bounds(), color, zOrder);
  veil->alpha = alpha;
  return veil;
}

std::unique_ptr<ParticleEmitter> Graphics::createSparks(ParticleSettings settings) const {
  // Speeds are in pixels, so they grow with the scale: at 2 the gravity is -600. The settings came
  // by value, so the caller's stay as they were.
  settings.gravity = {0, -300 * textureScalar};
  settings.radialAcceleration = {0, 20 * textureScalar};
  settings.angle = {-45, 180};
  settings.life = {0.6, 0.1};
  settings.startColor = {168, 255, 0, 128};
  settings.endColor = {81, 230, 0, 16};
  return std::make_unique<ParticleEmitter>(stage_, stage_.textures().load(texturePath("Particle_01.png")),
                                           settings, zOrderUI);
}

} // namespace dravel
