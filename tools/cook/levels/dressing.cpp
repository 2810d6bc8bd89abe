/*
 * Builds a room's background layer as one tile number a cell, where a later stamp replaces what
 * the cell held. Walls are marked first, since the tile of a back wall depends on its neighbours'
 * walls; ordered pieces, fence posts and the random scatter follow. Stamped cells and the cells
 * round doors are recorded as taken, which the scatter alone respects. Burying a piece also
 * changes the caller's block codes, so these must be chosen beforehand.
 */
#include "levels/dressing.h"

#include "levels/blocks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace dravel::cook {
namespace {

// The background is one layer, so the sheet holds its small pieces three times: alone in rows 4 and 5, then
// in front of each wall. Rows 2 and 3 are the walls, by which of their sides are open.
enum class Wall { none, rough, built };

// Rough is 1 and built is 2, so these start at rows 2 and 3, and the sum of open sides is added as
// the column.
int wallTile(Wall wall) { return (1 + static_cast<int>(wall)) * sheetColumns; }
int wallVariant(Wall wall) { return static_cast<int>(wall) * sheetColumns - 3; } // three end rows 0 and 1
int shiftOnto(Wall wall) { return static_cast<int>(wall) * 2 * sheetColumns; }
// Dividing by the columns gives the sheet row, and by 2 again a pair of rows: rows 4 and 5 both
// give 2.
bool suitsWalls(const Piece& piece) { return piece.firstTile / sheetColumns / 2 == 2; }

class Dresser {
public:
  Dresser(const RoomMap& room, std::uint32_t seed, Grid<int>& blocks)
      : room_(room), seed_(seed), blocks_(blocks) {}

  Grid<int> dress(const std::vector<Piece>& pieces) {
    // Later lines win, so `none` can cut a hole in a wall marked before it.
    for (const Order& order : room_.walls) markWall(order);
    for (const Cell cell : wholeRoom.cells()) tiles_[cell] = backWall(cell);
    for (const Order& order : room_.pieces) put(order, pieces);
    for (const Cell cell : wholeRoom.cells()) postFence(cell, pieces);
    // Comes after the ordered pieces, which may thus stand in a door's surround, and before the
    // scatter, which may not.
    for (const Cell cell : wholeRoom.cells()) keepClear(cell);
    for (const Piece& piece : pieces) scatter(piece);
    return tiles_;
  }

private:
  SourceError error(const Order& order, std::string_view message) const {
    return {order.place, fmt::format("room {}: `{}` {}", room_.number, order.name, message)};
  }

  void markWall(const Order& order) {
    const std::map<std::string, Wall> kinds = {
        {"none", Wall::none}, {"rough", Wall::rough}, {"built", Wall::built}};
    if (!kinds.contains(order.name)) throw error(order, "is not a wall: rough, built or none");
    for (const Cell cell : order.area.cells()) walls_[cell] = kinds.at(order.name);
  }

  int backWall(Cell cell) const {
    Wall wall = walls_[cell];
    // A wall reaches behind the blocks round it, or the sky would show at their rounded corners.
    if (wall == Wall::none && isPlain(room_.at(cell)))
      for (const Cell next : {cell.left(), cell.right(), cell.above(), cell.below()})
        if (next.inRoom() && !isPlain(room_.at(next))) wall = std::max(wall, walls_[next]);
    if (wall == Wall::none) return 0;
    // Open sides decide an edge tile, so only a cell closed on all four rolls: 0 to 2 pick a
    // variant, 3 to 8 the common tile.
    if (const int sides = openSides(cell)) return wallTile(wall) + sides;
    const int variant = roll(cell, seed_, 9);
    return variant < 3 ? wallVariant(wall) + variant : wallTile(wall);
  }

  // The room's edge counts as closed. With sky to the left and above, the sum is 1 + 8 = 9.
  int openSides(Cell cell) const {
    const auto open = [&](Cell next) {
      return next.inRoom() && walls_[next] == Wall::none && !isPlain(room_.at(next));
    };
    return open(cell.left()) + 2 * open(cell.right()) + 4 * open(cell.below()) + 8 * open(cell.above());
  }

  void put(const Order& order, const std::vector<Piece>& pieces) {
    const auto piece = std::ranges::find(pieces, order.name, &Piece::name);
    if (piece == pieces.end()) throw error(order, "is not one of this chapter's pieces");
    for (int row = order.area.first.row; row <= order.area.last.row; row += piece->height)
      for (int col = order.area.first.col; col <= order.area.last.col; col += piece->width) {
        // A range is filled in steps of the piece's own size: one 2 wide, ordered over columns 3
        // to 7, is placed at 3, 5 and 7.
        const Area area = piece->areaAt({col, row});
        if (piece->habitat == Habitat::buried) {
          if (!isDeep(area)) throw error(order, "needs natural ground all round it");
        } else if (!suitsWalls(*piece) &&
                   std::ranges::any_of(area.cells(), [&](Cell cell) { return showsWall(cell); })) {
          throw error(order, "cannot stand in front of a back wall");
        }
        stamp(*piece, area);
      }
  }

  bool showsWall(Cell cell) const {
    return cell.inRoom() && walls_[cell] != Wall::none && !isPlain(room_.at(cell));
  }

  bool isDeep(Area area) const {
    // Takes in one more cell on every side, corners included. Past the room's edge the edge cell
    // is read again, so ground there can still be deep.
    const Area around{area.first.moved(-1, -1), area.last.moved(1, 1)};
    return std::ranges::all_of(around.cells(), [&](Cell cell) { return room_.at(cell) == Mark::ground; });
  }

  void stamp(const Piece& piece, Area area) {
    for (const Cell cell : area.cells()) {
      // Skipping a clear cell keeps the piece that was buried there first.
      if (!cell.inRoom() || blocks_[cell] == clearBlock) continue;
      tiles_[cell] = piece.firstTile + (cell.row - area.first.row) * sheetColumns + cell.col - area.first.col;
      if (suitsWalls(piece)) tiles_[cell] += shiftOnto(walls_[cell]);
      if (piece.habitat == Habitat::buried) blocks_[cell] = clearBlock;
      taken_[cell] = true;
    }
  }

  // A fence that stops short of a block ends in a post, drawn in the open cell beyond it.
  void postFence(Cell cell, const std::vector<Piece>& pieces) {
    if (room_.at(cell) != Mark::electric) return;
    for (const auto& [end, name] :
         {std::pair{cell.above(), "postTop"}, std::pair{cell.below(), "postFoot"}}) {
      if (!end.inRoom() || room_.at(end) != Mark::empty) continue;
      const std::string kind = std::string(name) + (walls_[end] == Wall::rough   ? "Rough"
                                                    : walls_[end] == Wall::built ? "Built"
                                                                                 : "");
      const auto post = std::ranges::find(pieces, kind, &Piece::name);
      // A chapter without this post goes without, whereas an unknown name in `put` is an error.
      if (post != pieces.end()) stamp(*post, post->areaAt(end));
    }
  }

  // Nothing grows against a door's frame.
  void keepClear(Cell cell) {
    if (!isGate(room_.at(cell))) return;
    for (const Cell covered : doorSurround(cell).cells())
      if (covered.inRoom()) taken_[covered] = true;
  }

  void scatter(const Piece& piece) {
    // The first tile enters the seed so that pieces with different tiles don't all come up in the
    // same cells.
    const std::uint32_t seed = seed_ * 256 + static_cast<std::uint32_t>(piece.firstTile);
    for (const Cell cell : wholeRoom.cells())
      if (const Area area = piece.areaAt(cell); roll(cell, seed, 100) < piece.chance && fits(piece, area))
        stamp(piece, area);
  }

  bool fits(const Piece& piece, Area area) const {
    return std::ranges::all_of(area.cells(), [&](Cell cell) {
      if (!cell.inRoom() || taken_[cell]) return false;
      if (piece.habitat == Habitat::buried) return isDeep({cell, cell});
      // A piece replaces the wall's tile, so at the wall's border it would wipe out the drawn
      // edge.
      if (showsWall(cell) && (!suitsWalls(piece) || openSides(cell) != 0)) return false;
      return room_.at(cell) == Mark::empty && isHeld(piece.habitat, area, cell);
    });
  }

  // Only natural ground grows things, and only plain blocks stay for good.
  bool isHeld(Habitat habitat, Area area, Cell cell) const {
    switch (habitat) {
    // Looks below the whole piece in this cell's column, so every column of it needs ground.
    case Habitat::floor: return room_.at({cell.col, area.last.row + 1}) == Mark::ground;
    case Habitat::ceiling: return isPlain(room_.at({cell.col, area.first.row - 1}));
    case Habitat::leftWall: return isPlain(room_.at({area.first.col - 1, cell.row}));
    case Habitat::rightWall: return isPlain(room_.at({area.last.col + 1, cell.row}));
    default: return true;
    }
  }

  const RoomMap& room_;
  std::uint32_t seed_;
  Grid<int>& blocks_;
  // As ordered; the reach behind blocks is worked out in backWall and not stored here.
  Grid<Wall> walls_;
  Grid<bool> taken_;
  Grid<int> tiles_;
};

} // namespace

Grid<int> dressRoom(const RoomMap& room, const std::vector<Piece>& pieces, std::uint32_t seed,
                    Grid<int>& blocks) {
  return Dresser(room, seed, blocks).dress(pieces);
}

} // namespace dravel::cook
