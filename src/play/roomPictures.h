// Whatever never changes in a room (the backdrop, the scenery and the plain tiles) is drawn once into a
// picture the size of the display, which is kept on disk and shown as a single sprite.
//
// The files lie in a folder named after the display and after everything that goes into them, so an old
// picture can never be shown for a new room. Making a level's pictures anew removes its pictures of other
// displays and data. One that does not load, or whose header gives another size, is made again; one that
// cannot be written stays in memory.
#pragma once

#include "actors/levelContext.h"
#include "world/levels.h"

namespace dravel {

// The chapter's sheet of blocks and platforms. Tile code n is frame n + 1.
Atlas loadTileset(const Graphics& graphics, const Theme& theme);

class RoomPictures {
public:
  // Makes the pictures that are not on disk yet.
  RoomPictures(const LevelContext& level, const LevelData& data, const LevelChoice& choice,
               const Atlas& tileset);

  // Puts that room's picture behind everything else, and lets go of the one that was there.
  void createBakedImage(int roomNumber);

private:
  struct Scenery {
    AnimationRef backdrop;
    Atlas tiles;
  };

  std::filesystem::path fileOf(int roomNumber) const;
  // Whether the file may be the room's picture, as far as can be told without decoding it.
  bool isKept(int roomNumber) const;
  // Of the display sizes and data that are not this one's.
  void removeOtherPictures() const;
  std::size_t fingerprint() const;
  Scenery loadScenery() const;
  std::shared_ptr<Texture> bake(int roomNumber, const Scenery& scenery);
  std::shared_ptr<Texture> load(int roomNumber);

  const LevelContext& level_;
  Stage& stage_;
  const LevelData& data_;
  LevelChoice choice_;
  const Atlas& tileset_;
  std::filesystem::path folder_;
  std::map<int, std::shared_ptr<Texture>> unwritten_;
  Sprite bakedImage_;
  int shownRoom_ = 0;
};

} // namespace dravel
