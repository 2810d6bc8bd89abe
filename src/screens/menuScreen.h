// What the screens outside a level have in common: the backdrop, and the ways they arrive and leave.
#pragma once

#include "screens/layer.h"
#include "screens/menuCatalogue.h"

namespace dravel {

// The veil of the overlays and of the credits.
inline constexpr Color menuGreen{57, 181, 74};

// The buttons of a menu arrive one after another. Slots are counted from 0; the delay is in seconds.
constexpr double entranceDelayOf(int slot) { return 0.2 + 0.1 * slot; }

// The leafy strips along the top and the bottom of the display.
void addBanners(const Services& services, Layer& layer);

class MenuScreen {
public:
  MenuScreen(const MenuScreen&) = delete;
  MenuScreen& operator=(const MenuScreen&) = delete;

protected:
  MenuScreen(Services& services, const MenuCatalogue& menu) : services_(services), menu_(menu) {}
  ~MenuScreen() = default;

  // These add to `topNode_`.
  void addBackground();
  void addBackdrop(); // the background and the banners
  void addSeriesLogo(int depth = 0);
  void addTitle(const std::string& key);

  // A delayed call that is dropped with the screen.
  void after(double seconds, std::function<void()> action);

  void fadeIn();
  // Starts `node` transparent and that many pixels to the right of its place.
  static void putAside(Node& node, double offset);
  void slideIn(Node& node, double delay);

  // Deadens the buttons for good, and drops the animations and button actions that are under way.
  void beginExit();
  // Fades `topNode_` out, shows the loading screen and changes the state `pause` seconds later.
  void fadeOutTo(State next, double pause);
  // Shows the loading screen at once, and calls `change` when the player has seen it.
  void leaveBehindLoadingScreen(std::function<void()> change);
  // An action that changes the state on the spot.
  std::function<void()> goTo(State next) const;

  Services& services_;
  const MenuCatalogue& menu_;
  const Graphics& graphics_ = services_.graphics;
  const Point centre_ = graphics_.centre();
  Layer topNode_{services_};
};

} // namespace dravel
