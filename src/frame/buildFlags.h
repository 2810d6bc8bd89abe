// The switches that make one edition of the game, or one debugging build, out of the same code.
#pragma once

#include <string_view>

namespace dravel {

struct BuildFlags {
  // Editions
  bool haveLives = false;         // lives run out, and the level is lost
  bool plumo = false;             // for children's tablets: no partner, no outward links
  bool isThisAnAmazonApp = false; // for the second Android store
  bool canVisitPreviousRooms = false;

  // Drawing
  bool showBakedBackground = true;
  bool renderBackground = true;
  bool renderBackgroundTiles = true;

  // Debugging
  bool debug = false;             // the debug log goes to the standard output
  bool showHitBoxes = false;      // of crawlers and items
  bool showiOSStuff = false;      // the sub-menu's iOS entries, on every platform
  bool canSwipeOnWindows = false; // one finger passes the parental gate
  bool renderingOnly = false;     // levels are drawn but never updated
  bool lockControl = true;        // off: level select lets the player into locked levels
  bool showFPS = false;
  bool testCharacterSets = false; // text images whatever the device language
  std::string_view testLanguage = "russian";

  // False when there is no flag of that name.
  bool switchOn(std::string_view name);
};

} // namespace dravel
