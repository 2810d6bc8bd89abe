// What the desktop knows about its user and about where the game is installed.
#pragma once

#include "engine/onlineServices.h"
#include "engine/resources.h"

namespace dravel {

// A code such as "fr".
std::string userLanguage();
std::filesystem::path userStorage();
// Beside the program in a build folder, or in its shared folder once installed. Throws when there is none.
std::filesystem::path findDataFolder();

class DesktopBrowser final : public Browser {
public:
  DesktopBrowser(Resources& resources, const Log& log) : resources_(resources), log_(log) {}

  // An address without a scheme is a page of the data folder.
  void open(const std::string& address) override;

private:
  Resources& resources_;
  const Log& log_;
};

} // namespace dravel
