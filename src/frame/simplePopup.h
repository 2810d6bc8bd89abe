// A plain panel one button level above whatever is open. The level drops again when the panel goes.
#pragma once

#include "frame/button.h"

namespace dravel {

class SimplePopup {
public:
  // With `onBack`, the panel has a back button that calls it; the owner closes the panel by destroying it.
  SimplePopup(Services& services, Point centrePixels, std::function<void()> onBack = {});
  ~SimplePopup();
  SimplePopup(const SimplePopup&) = delete;
  SimplePopup& operator=(const SimplePopup&) = delete;

  void addButton(Point units, const std::string& key, std::function<void()> action);

private:
  Services& services_;
  int popupLevel_;
  Node panel_;
};

} // namespace dravel
