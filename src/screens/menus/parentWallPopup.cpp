/*
 * Holds an action back until a finger has swiped far enough to the left. before() wraps the
 * action, and running the wrapper stores it, forgets old touches and shows the overlay.
 * parentWallSwipeTouched then follows each finger from its recorded start and runs the stored
 * action when one has gone the distance.
 */
#include "screens/menus/parentWallPopup.h"

#include "frame/overlay.h"
#include "screens/menuScreen.h"

namespace dravel {

ParentWallPopup::ParentWallPopup(Services& services, const MenuCatalogue& menu)
    : services_(services), overlay_(services, zOrderPopupUI + 1, ButtonLevels::parentalGate) {
  const auto [width, height] = services.stage.display();
  addVeilWithBand(services, overlay_, menuGreen);
  addRequest();
  overlay_.addTouchArea({0, 0.35 * height, width, 0.3 * height},
                        [this](const Touch& touch) { parentWallSwipeTouched(touch); });
  overlay_.addBackButton(menu.back_btn, [this] { overlay_.hide(); });
}

void ParentWallPopup::addRequest() {
  const Graphics& graphics = services_.graphics;
  const auto addLine = [&](const std::string& key, double y) {
    overlay_.addGameLabel(graphics.centre() + Point{0, y}, key, graphics.font3, centred);
  };

  // Where texts are pictures, one picture holds the whole request.
  if (services_.language.isArabic()) {
    addLine("parent_lock_2", -7);
  } else if (services_.language.isRussian()) {
    addLine("parent_lock_1", 10 + services_.labels.textImageLift("parent_lock_1"));
  } else {
    addLine("parent_lock_1", 10);
    addLine("parent_lock_2", -7);
    addLine("parent_lock_3", -24);
  }
}

std::function<void()> ParentWallPopup::before(std::function<void()> guarded) {
  return [this, guarded = std::move(guarded)] {
    callbackFunction_ = guarded;
    // A start left over from an earlier showing could otherwise let a finger through on its first
    // move.
    swipeStartByFinger_.clear();
    overlay_.show();
  };
}

void ParentWallPopup::parentWallSwipeTouched(const Touch& touch) {
  if (!overlay_.isShowing()) return;

  if (touch.phase == Touch::Phase::began) {
    // A first finger gets no start unless the flag allows it, so its moves find nothing in the map
    // and are ignored.
    if (touch.finger > 1 || services_.flags.canSwipeOnWindows)
      swipeStartByFinger_[touch.finger] = touch.position.x;
  } else if (touch.phase == Touch::Phase::ended) {
    swipeStartByFinger_.erase(touch.finger);
  } else if (const auto start = swipeStartByFinger_.find(touch.finger); start != swipeStartByFinger_.end()) {
    // The distance is a share of the height, though the swipe is horizontal: on a display 1000
    // pixels high the finger must end up more than 400 left of its start. Going right gives a
    // negative difference and never passes.
    if (start->second - touch.position.x <= 0.4 * services_.stage.display().height) return;
    overlay_.hide();
    callbackFunction_();
  }
}

} // namespace dravel
