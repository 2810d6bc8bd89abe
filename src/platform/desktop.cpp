/*
 * Asks SDL for the user's language, storage folder and program folder, with a fallback for each,
 * and opens web addresses or local pages in the browser.
 */
#include "platform/desktop.h"

#include "platform/sdl.h"

#include <fmt/core.h>

#include <cstring>

namespace dravel {
namespace {

using SdlText = SdlOwned<char, SDL_free>;

// Letters, digits and the four listed signs stay, and every other byte is escaped by itself, so a
// space becomes %20. The cast to unsigned matters, because `isalnum` is undefined for negative
// values.
std::string fileAddress(const std::filesystem::path& path) {
  std::string address = "file://";
  for (const char letter : std::filesystem::absolute(path).string()) {
    const auto byte = static_cast<unsigned char>(letter);
    address += std::isalnum(byte) || std::strchr("/._-", letter) ? std::string(1, letter)
                                                                 : fmt::format("%{:02X}", byte);
  }
  return address;
}

} // namespace

std::string userLanguage() {
  const SdlOwned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "en";
}

std::filesystem::path userStorage() {
  // With no folder to be had, saving fails with its usual warning and the game goes on.
  const SdlText path(SDL_GetPrefPath("Vantor", "Dravel"));
  return path ? path.get() : "/dev/null";
}

std::filesystem::path findDataFolder() {
  const SdlText base(SDL_GetBasePath());
  const std::filesystem::path programFolder = base ? base.get() : ".";
  // The folder beside the program is tried first. If the second path is absolute, `/` drops the
  // program folder and uses it alone.
  for (const char* relative : {"data", DRAVEL_INSTALLED_DATA}) {
    std::error_code ignored;
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    if (const auto folder = programFolder / relative; is_directory(folder / "graphics", ignored))
      return folder.lexically_normal();
  }
  throw std::runtime_error(fmt::format("no data folder at {}", (programFolder / "data").string()));
}

void DesktopBrowser::open(const std::string& address) {
  std::string url = address;
  if (address.find("://") == std::string::npos) {
    const auto page = resources_.require(address);
    if (!page) return;
    url = fileAddress(*page);
  }
  if (SDL_OpenURL(url.c_str()) != 0) log_.warn(fmt::format("Could not open {}", url));
}

} // namespace dravel
