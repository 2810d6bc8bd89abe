// An atlas read from its XML description, in which animations are found by a piece of their frames' names.
// The file's entries are numbered from 2, because number 1 stands for the uncut picture.
#pragma once

#include "engine/atlas.h"

namespace dravel {

// Puts a copy of the last frame in front. Such an animation rests on frame 1 and is played from frame 2.
std::vector<int> addEndElementToTheFront(std::vector<int> frames);

class SpriteSheet {
public:
  // A description that is missing or malformed is reported, and gives a sheet without frames.
  SpriteSheet(std::string file, Resources& resources, Textures& textures,
              Sampling sampling = Sampling::smooth);

  const Atlas& atlas() const { return atlas_; }
  // The name of frame 2 comes first.
  const std::vector<std::string>& frameNames() const { return names_; }

  // Dots are wildcards, as in `findPattern`. A search that finds nothing is reported.
  std::vector<int> getFramesWithTextString(std::string_view text, bool exactString = false) const;

  AnimationRef animation(std::string_view text, double delay = Animation::defaultDelay) const;
  AnimationRef endFirstAnimation(std::string_view text, double delay = Animation::defaultDelay) const;

private:
  bool parse(std::string_view description, Textures& textures, Sampling sampling);

  std::string file_;
  Resources& resources_;
  Atlas atlas_;
  std::vector<std::string> names_;
};

} // namespace dravel
