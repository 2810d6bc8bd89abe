// The poses and animations of one drawing, read from the .poses file beside it.
#pragma once

#include "common/files.h"
#include "pictures/track.h"

#include <functional>
#include <map>

namespace dravel::cook {

using PartTracks = std::map<std::string, Track>; // by property

// An animation, or a pose, which is one frame long.
struct Clip {
  Place place;
  bool animated = false;
  Timing timing;
  std::map<std::string, PartTracks> parts; // by id
};

using PoseTable = std::map<std::string, Clip>; // by name

// Gives an attribute of the part with this id, empty if it has none, or nothing if there is no such part.
using DrawnAttribute = std::function<std::optional<std::string>(const std::string& id, const char* name)>;

PoseTable readPoseTable(const std::filesystem::path& file, const DrawnAttribute& drawn);

} // namespace dravel::cook
