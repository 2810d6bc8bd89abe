// A node that a screen fills, back to front, with pictures, texts and buttons. It owns them, and they fade,
// slide and go with it. Positions are design units.
#pragma once

#include "frame/button.h"
#include "frame/services.h"

namespace dravel {

inline const LabelLook centred{.centralised = true};

class Layer : public Node {
public:
  explicit Layer(Services& services, int depth = 0) : Node(services.stage, depth), services_(services) {}

  Layer& addLayer() { return adopt(std::make_unique<Layer>(services_)); }

  Sprite& addSprite(Point units, AnimationRef image, const SpriteLook& look = {}) {
    return adopt(services_.graphics.createSprite(units, std::move(image), look));
  }
  RectangleNode& addVeil(Color tint, double opacity = 1) {
    return adopt(services_.graphics.createVeil(tint, opacity, 0));
  }
  // Draws nothing.
  Node& addTouchArea(const Box& pixels, std::function<void(const Touch&)> listener);

  // The text of a key, in the player's language.
  GameLabel& addGameLabel(Point units, const std::string& key, FontRef font, const LabelLook& look = {}) {
    return adopt(services_.labels.createGameLabel(units, key, std::move(font), look));
  }
  Label& addLabel(Point units, std::string text, FontRef font, const LabelLook& look = {}) {
    return adopt(services_.labels.createLabel(units, std::move(text), std::move(font), look));
  }

  Button& addButton(Point units, ButtonImages images, std::function<void()> action,
                    ButtonOptions options = {});
  // The icon is pinned to the button's centre by its anchor.
  Button& addIconButton(Point units, ButtonImages images, AnimationRef icon, Point iconAnchor,
                        std::function<void()> action);
  Button& addBackButton(ButtonImages images, std::function<void()> action, ButtonOptions options = {});
  TextButton& addTextButton(Point units, const std::string& key, std::function<void()> action);

protected:
  // The level of the buttons in this layer and in the layers inside it.
  virtual int popupLevel() const;

  Services& services_;
};

// A layer that covers the screen. While it shows, its buttons are the only live ones, and a finger that lands
// on it reaches nothing below, not even by staying down until the overlay has closed.
class Overlay : public Layer {
public:
  // Made hidden.
  Overlay(Services& services, int depth, int popupLevel);

  void show();
  void hide();
  bool isShowing() const { return parent() != nullptr; }

  Size size() const override { return stage().display(); }

private:
  int popupLevel() const override { return popupLevel_; }

  int popupLevel_;
  int previousButtonLevel_ = ButtonLevels::screen;
};

} // namespace dravel
