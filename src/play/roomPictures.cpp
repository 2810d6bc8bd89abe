/*
 * Makes a level's background pictures at its start and hands them out room by room. The
 * constructor bakes the rooms whose file is missing or of another size. Later createBakedImage()
 * asks load(), which tries the pictures held in memory, then the disk, and bakes again if both
 * fail. The folder's name depends on fingerprint(), so changed data leads to another folder, where
 * the pictures are made anew.
 */
#include "play/roomPictures.h"

#include "engine/files.h"
#include "frame/pictureCache.h"

#include <fmt/core.h>

#include <algorithm>

namespace dravel {
namespace {

Atlas loadGrid(const Graphics& graphics, const std::string& name, int cellCount) {
  const Atlas sheet = graphics.loadSheet(name).atlas();
  if (sheet.frames.empty()) return {};
  return Atlas::grid(sheet.texture, sheet.frames.front().size.width, 16 * graphics.textureScalar, cellCount);
}

// Draws the tiles of one layer that `isStill` accepts.
class TileLayer : public Node {
public:
  TileLayer(const LevelContext& level, const Atlas& sheet, const CodeLayer& layer, bool (*isStill)(int code))
      : Node(level.services.stage), grid_(level.grid), sheet_(sheet), layer_(layer), isStill_(isStill) {}

private:
  void paint(const Painter& painter) const override {
    for (const Cell cell : everyCell) {
      const int code = layer_[cell];
      // Code 0 is an empty cell. A code past the end of the sheet is skipped too, so an empty
      // atlas paints nothing; otherwise code 5 reads frames[5], the sixth frame.
      if (code == 0 || code >= std::ssize(sheet_.frames) || !isStill_(code)) continue;
      const Point corner = grid_.centreOf(cell) - Point{grid_.tileSize, grid_.tileSize} / 2;
      painter.drawFrame(*sheet_.texture, sheet_.frames[code], {std::floor(corner.x), std::floor(corner.y)});
    }
  }

  RoomGrid grid_;
  // Sheet and layer are held by reference, so a TileLayer must go before they do. In bake() it
  // goes with the local picture node.
  const Atlas& sheet_;
  const CodeLayer& layer_;
  bool (*isStill_)(int code);
};

} // namespace

Atlas loadTileset(const Graphics& graphics, const Theme& theme) {
  return loadGrid(graphics, theme.tileSheet, 64);
}

// fingerprint() runs inside the initialiser list and reads level_ and data_, so these must stay
// declared ahead of folder_.
RoomPictures::RoomPictures(const LevelContext& level, const LevelData& data, const LevelChoice& choice,
                           const Atlas& tileset)
    : level_(level), stage_(level.services.stage), data_(data), choice_(choice), tileset_(tileset),
      folder_(pictureCacheOf(level.services.device.info.storage) /
              pictureFolderName(stage_.display(), fingerprint())),
      bakedImage_(stage_, nullptr, -1) {
  level.topNode.addChild(bakedImage_);
  // Loaded for the first picture that has to be made and shared by the rest, so a level with its
  // files in place loads no scenery. Being set also tells that something was baked, which is the
  // condition for clearing old pictures.
  std::optional<Scenery> scenery;
  for (int number = 1; number <= std::ssize(data.rooms); ++number) {
    removeAbandonedDrafts(fileOf(number));
    if (isKept(number)) continue;
    if (!scenery) scenery = loadScenery();
    bake(number, *scenery);
  }
  if (scenery) removeOtherPictures();
}

bool RoomPictures::isKept(int roomNumber) const {
  const auto file = fileOf(roomNumber);
  if (!fileExists(file)) return false;
  // Nothing else is decoded: another kind of file could claim any size.
  const auto size = pngSize(file);
  return size && *size == stage_.display();
}

// The underscore after the level number matters: bakeFile2_1_ does not match bakeFile2_12_3.png,
// which is room 3 of level 12.
void RoomPictures::removeOtherPictures() const {
  // Only this level's: those of the other levels may still be of use.
  removeCachedPictures(level_.services.device.info.storage,
                       fmt::format("bakeFile{}_{}_", choice_.currentChapter, choice_.currentLevel), folder_);
}

std::filesystem::path RoomPictures::fileOf(int roomNumber) const {
  return folder_ /
         fmt::format("bakeFile{}_{}_{}.png", choice_.currentChapter, choice_.currentLevel, roomNumber);
}

// Gathers what bake() draws from: the two flags, the background and platform codes, and the
// contents of both files of three sheets, a missing file counting as empty text. Whatever else
// bake() comes to draw must be added here, or a change to it would leave the old picture in use.
std::size_t RoomPictures::fingerprint() const {
  const Services& services = level_.services;
  std::string ingredients =
      fmt::format("{} {} ", services.flags.renderBackground, services.flags.renderBackgroundTiles);
  for (const RoomData& room : data_.rooms)
    for (const Cell cell : everyCell)
      ingredients += {static_cast<char>(room.backgrounds[cell]), static_cast<char>(room.platforms[cell])};

  const Theme& theme = data_.theme;
  for (const std::string& name : {theme.background, theme.backgroundTileSheet, theme.tileSheet}) {
    for (const char* ending : {".xml", ".png"}) {
      const auto path = services.resources.find(services.graphics.texturePath(name + ending));
      ingredients += fmt::format(" {}", std::hash<std::string>{}(path ? readFile(*path).value_or("") : ""));
    }
  }
  return std::hash<std::string>{}(ingredients);
}

RoomPictures::Scenery RoomPictures::loadScenery() const {
  const Services& services = level_.services;
  Scenery scenery;
  // With the backdrop off the scenery tiles stay empty too, whatever their own flag says; bake()
  // still draws the plain platform tiles.
  if (!services.flags.renderBackground) return scenery;
  scenery.backdrop = createAnimation(services.graphics.loadSheet(data_.theme.background).atlas(), {1});
  if (services.flags.renderBackgroundTiles)
    scenery.tiles = loadGrid(services.graphics, data_.theme.backgroundTileSheet, 256);
  return scenery;
}

std::shared_ptr<Texture> RoomPictures::bake(int roomNumber, const Scenery& scenery) {
  const Graphics& graphics = level_.services.graphics;
  const RoomData& room = data_.rooms.at(roomNumber - 1);
  Node picture(stage_);
  picture.adopt(graphics.createSprite(graphics.centre() - Point{0, 50}, scenery.backdrop));
  picture.adopt(
      std::make_unique<TileLayer>(level_, scenery.tiles, room.backgrounds, [](int) { return true; }));
  picture.adopt(std::make_unique<TileLayer>(level_, tileset_, room.platforms,
                                            [](int code) { return blockKindOf(code) == BlockKind::plain; }));

  auto image = stage_.renderToImage(picture);
  // Encoding must come before the image is moved into the textures.
  const std::string png = image ? stage_.renderer().encodePng(*image) : "";
  auto texture = stage_.textures().adopt(std::move(image));
  // Writing is tried only when there is a picture and room for it. If it cannot be written, the
  // texture is held in unwritten_, where load() looks first.
  const auto file = fileOf(roomNumber);
  if (png.empty() || !hasRoomForPicture(file, png.size()) || !replaceFile(file, png, Durability::cache))
    unwritten_[roomNumber] = texture;
  return texture;
}

std::shared_ptr<Texture> RoomPictures::load(int roomNumber) {
  if (const auto kept = unwritten_.find(roomNumber); kept != unwritten_.end()) return kept->second;
  auto image =
      isKept(roomNumber) ? stage_.renderer().loadImage(fileOf(roomNumber), Sampling::smooth) : nullptr;
  // isKept() has read no more than the header, so the decoded image is tested again, and one that
  // fails is baked anew.
  if (image && image->size() == stage_.display()) return stage_.textures().adopt(std::move(image));
  return bake(roomNumber, loadScenery());
}

void RoomPictures::createBakedImage(int roomNumber) {
  // Rooms count from 1 and shownRoom_ starts at 0, so the first request is not taken for a room
  // already shown.
  if (roomNumber == shownRoom_ || !level_.services.flags.showBakedBackground) return;
  shownRoom_ = roomNumber;
  bakedImage_.setAnimation(nullptr); // so that two such large pictures are never held at once
  bakedImage_.setAnimation(createAnimation(Atlas::whole(load(roomNumber), stage_.display()), {1}));
}

} // namespace dravel
