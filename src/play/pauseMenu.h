// The overlay behind the pause button. It has three pages: leave, settings or retry; the two sound switches;
// and "are you sure?" before leaving.
#pragma once

#include "frame/button.h"
#include "frame/services.h"

namespace dravel {

inline constexpr Color levelOverlayGreen{36, 128, 1};

class PauseMenu {
public:
  // The menu has closed itself by the time one of these runs.
  struct Actions {
    std::function<void()> resume;
    std::function<void()> retry;
    std::function<void()> exit;
  };

  // Made hidden.
  PauseMenu(Services& services, int chapter, Actions actions);

  void showPauseMenu(bool mayRetry);

private:
  enum class Page { none, pause, settings, confirmation };
  // Something on the overlay, and when it shows.
  struct Entry {
    Node& node;
    std::function<bool()> isShown;
  };

  void buildPausePage(const SpriteSheet& sheet);
  void buildSettingsPage(const SpriteSheet& sheet);
  void buildConfirmationPage(const SpriteSheet& sheet);
  Button& addButton(Point at, const ButtonImages& images, std::function<bool()> isShown,
                    std::function<void()> action);
  Sprite& addGreyedButton(Point at, Color tint, std::function<bool()> isShown);
  std::function<bool()> on(Page page) const;
  std::function<void()> closeAnd(const std::function<void()>& action);
  Point slot(int column, double drop = 0) const;
  void show(Page page);

  Services& services_;
  const Graphics& graphics_;
  int chapter_;
  Actions actions_;
  Node popupUINode_;
  ButtonImages roundButton_;
  std::vector<Entry> entries_;
  std::vector<std::pair<Button*, std::function<bool()>>> buttons_;
  Page currentMenu_ = Page::none;
  bool mayRetry_ = true;
};

} // namespace dravel
