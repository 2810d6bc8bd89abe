/*
 * Takes the level above the current one for its panel and buttons, and tells the button levels
 * when it opens and when it is destroyed, so that the two calls pair up.
 */
#include "frame/simplePopup.h"

#include "frame/services.h"

namespace dravel {

SimplePopup::SimplePopup(Services& services, Point centrePixels, std::function<void()> onBack)
    : services_(services), popupLevel_(services.buttonLevels.currentPopupLevel + 1),
      panel_(services.stage, zOrderPopup + popupLevel_) {
  const Size display = services.stage.display();
  const Box box{centrePixels.x, centrePixels.y, 0.75 * display.width, 0.75 * display.height};
  panel_.adopt(std::make_unique<RectangleNode>(services.stage, box, Color{30, 255, 150})).anchor =
      centreAnchor;
  services.buttonLevels.popupCreated();
  // An empty function makes no button. `addButton` wants design units, so the centre is scaled
  // back first: at scale 2, pixels (400, 300) become (200, 150), and the button goes to (200,
  // 120).
  if (onBack)
    addButton(centrePixels / services.graphics.textureScalar - Point{0, 30}, "Back button",
              std::move(onBack));
}

SimplePopup::~SimplePopup() {
  services_.log.debugPrint("SIMPLE POP UP DELETE");
  services_.buttonLevels.popupClosed();
}

void SimplePopup::addButton(Point units, const std::string& key, std::function<void()> action) {
  panel_.adopt(std::make_unique<TextButton>(services_, units, key, std::move(action), popupLevel_));
}

} // namespace dravel
