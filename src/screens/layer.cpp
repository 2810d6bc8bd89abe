/*
 * Fills a layer with children that it owns, and gives its buttons the popup level they answer to.
 * The level is looked up through the enclosing layers until an overlay answers with its own or the
 * chain ends. An overlay makes its level the current one when shown, and puts the former one back
 * when hidden.
 */
#include "screens/layer.h"

#include "frame/overlay.h"

#include <utility>

namespace dravel {

Node& Layer::addTouchArea(const Box& pixels, std::function<void(const Touch&)> listener) {
  Node& area = adopt(std::make_unique<RectangleNode>(stage(), pixels));
  area.isVisible = false;
  area.isTouchable = true;
  area.onTouch = std::move(listener);
  return area;
}

Button& Layer::addButton(Point units, ButtonImages images, std::function<void()> action,
                         ButtonOptions options) {
  // The level comes from where this layer hangs at this moment, and replaces whatever the caller
  // put in the options.
  options.popupLevel = popupLevel();
  return adopt(
      std::make_unique<Button>(services_, units, std::move(images), std::move(action), std::move(options)));
}

Button& Layer::addIconButton(Point units, ButtonImages images, AnimationRef icon, Point iconAnchor,
                             std::function<void()> action) {
  Button& button = addButton(units, std::move(images), std::move(action));
  addIcon(services_.graphics, button, std::move(icon), {.anchor = iconAnchor});
  return button;
}

Button& Layer::addBackButton(ButtonImages images, std::function<void()> action, ButtonOptions options) {
  return addButton(backButtonPosition(services_.graphics), std::move(images), std::move(action),
                   std::move(options));
}

TextButton& Layer::addTextButton(Point units, const std::string& key, std::function<void()> action) {
  return adopt(std::make_unique<TextButton>(services_, units, key, std::move(action), popupLevel()));
}

int Layer::popupLevel() const {
  const auto* outer = dynamic_cast<const Layer*>(parent());
  return outer ? outer->popupLevel() : ButtonLevels::screen;
}

// Starts detached, because isShowing() goes by the parent.
Overlay::Overlay(Services& services, int depth, int popupLevel)
    : Layer(services, depth), popupLevel_(popupLevel) {
  isTouchable = hidesTouches = true;
  removeFromParent();
}

// Call this only while hidden: a second call would save the overlay's own level as the one to
// return to. Overlays opened over one another must close in reverse order.
void Overlay::show() {
  stage().root().addChild(*this);
  previousButtonLevel_ = std::exchange(services_.buttonLevels.currentPopupLevel, popupLevel_);
}

void Overlay::hide() {
  removeFromParent();
  services_.buttonLevels.currentPopupLevel = previousButtonLevel_;
}

} // namespace dravel
