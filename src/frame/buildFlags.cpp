/*
 * Turns a flag on by its name, looking it up in a table that ties names to the members.
 */
#include "frame/buildFlags.h"

#include <utility>

namespace dravel {

bool BuildFlags::switchOn(std::string_view name) {
  // Each pair holds a reference, so setting `flag` in the loop writes to this object. A new switch
  // can be turned on by name only once it has an entry here.
  const std::pair<std::string_view, bool&> flags[] = {
      {"haveLives", haveLives},
      {"plumo", plumo},
      {"isThisAnAmazonApp", isThisAnAmazonApp},
      {"canVisitPreviousRooms", canVisitPreviousRooms},
      {"showBakedBackground", showBakedBackground},
      {"renderBackground", renderBackground},
      {"renderBackgroundTiles", renderBackgroundTiles},
      {"debug", debug},
      {"showHitBoxes", showHitBoxes},
      {"showiOSStuff", showiOSStuff},
      {"canSwipeOnWindows", canSwipeOnWindows},
      {"renderingOnly", renderingOnly},
      {"showFPS", showFPS},
      {"testCharacterSets", testCharacterSets},
  };
  for (const auto& [flagName, flag] : flags) {
    if (flagName != name) continue;
    flag = true;
    return true;
  }
  return false;
}

} // namespace dravel
