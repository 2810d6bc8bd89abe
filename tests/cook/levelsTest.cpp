/*
 * Runs small text maps through the parser and the cooker, then compares single cells of the cooked
 * layers or the message of the error thrown. Helpers fill in the parts of a room that a test does
 * not care about, so a test writes just its lowest rows above the ground. Cells are {column, row},
 * counted from 1, and the last row written is row 16. Parsing and cooking happen in one call, so
 * an expected error may come from either.
 */
#include "levels/blocks.h"
#include "levels/levelFile.h"

#include <gmock/gmock.h>

namespace dravel::cook {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A room whose rows end at row 16, on ground that fills the rest. Short rows are padded with air.
std::string room(int number, std::vector<std::string> rows, const std::string& dressing = "") {
  // The empty rows go in front, so that three given rows become rows 14 to 16. More than 16 rows
  // would wrap the unsigned difference round.
  rows.insert(rows.begin(), 16 - rows.size(), "");
  rows.resize(roomRows, std::string(roomColumns, '#'));
  std::string text = "room " + std::to_string(number) + " // a comment\n";
  for (std::string& row : rows) text += row.append(roomColumns - row.size(), '.') + '\n';
  return text + dressing + '\n';
}

std::vector<RoomLayers> cooked(const std::string& map, const std::string& morePieces = "") {
  // A piece's code is its atlas row times 16 plus its column: grass at column 3, row 4 is 67, and
  // rock is 1. The tests count on grass (100) in free floor cells and on the tree (0) just where a
  // map puts it.
  const std::string table =
      "grass floor 3 4 1 1 100\ntree floor 0 10 2 3 0\nrock buried 1 0 1 1 100\n" + morePieces;
  return cookLevel(parseLevelMap("1-1.map", map), parsePieceTable("pieces", table), 1);
}

std::vector<int> codes(const Grid<int>& layer, Area area) {
  std::vector<int> found;
  for (const Cell cell : area.cells()) found.push_back(layer[cell]);
  return found;
}

TEST(Levels, NumbersGatesAndActors) {
  const auto rooms = cooked(room(1, {".SE....oKHVGc@"}) + room(2, {".IE"}) + room(3, {".EI"}));
  const Area gates{{2, 16}, {3, 16}};
  EXPECT_EQ(codes(rooms[0].information, gates), (std::vector{1, 2}));
  EXPECT_EQ(codes(rooms[1].information, gates), (std::vector{3, 4}));
  // Gates count on from room to room, 1 to 5, but the exit of the last room is 12.
  EXPECT_EQ(codes(rooms[2].information, gates), (std::vector{12, 5}));
  EXPECT_EQ(codes(rooms[0].objects, {{8, 16}, {13, 16}}), (std::vector{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(codes(rooms[0].dangers, {{12, 16}, {14, 16}}), (std::vector{0, 1, 2}));
}

TEST(Levels, PlainBlocksHaveATopUnlessAnotherCoversThem) {
  const Grid<int> blocks = cooked(room(1, {"....#", ".SE.X^!-#%"}))[0].platforms;
  // The ground under columns 1 to 8 keeps its top although a wall, spikes or a fence stand on it;
  // the '#' and '%' in columns 9 and 10 take it away.
  for (int col = 1; col <= 8; ++col)
    EXPECT_THAT((blocks[{col, 17}]), testing::AllOf(testing::Ge(7), testing::Le(31)));
  for (const int covered : codes(blocks, {{9, 17}, {10, 20}})) EXPECT_GE(covered, 40);
  EXPECT_EQ((blocks[{5, 15}]), 8 + 7);
  EXPECT_EQ((blocks[{10, 16}]), 16 + 2);
  // Dividing by 4 accepts any of the four codes 36 to 39.
  EXPECT_EQ((blocks[{5, 16}]) / 4, 36 / 4);
  EXPECT_EQ((blocks[{6, 16}]) / 4, 32 / 4);
  EXPECT_EQ((blocks[{7, 16}]), 56);
}

TEST(Levels, DressingAvoidsGatesAndItemsAndKeepsTheWallBehindIt) {
  const RoomLayers layers =
      cooked(room(1, {".S..o.........E"}, "wall built 6 14 to 8 16\nput tree 10 16"))[0];
  const int grass = 67, builtWall = 48;
  // Columns 3 and 4 belong to the start door and its margin, and 5 holds an item, so all three
  // stay bare. Column 7 has grass before the wall, 64 codes or four atlas rows further on. The
  // tree's lowest row is atlas row 12, hence 192 and 193.
  EXPECT_EQ(codes(layers.backgrounds, {{3, 16}, {12, 16}}),
            (std::vector{0, 0, 0, builtWall + 1, grass + 64, builtWall + 2, grass, 192, 193, grass}));
  // A clear block with nothing behind it would be a hole in the ground.
  for (const Cell cell : wholeRoom.cells())
    EXPECT_EQ(layers.platforms[cell] == clearBlock, layers.backgrounds[cell] == 1);
  // Without one clear block known to exist, the loop above could pass on a room that has none.
  EXPECT_EQ((layers.platforms[{20, 19}]), clearBlock);
}

TEST(Levels, AFenceEndsInAPostWhereverItStopsInTheOpen) {
  const std::string posts = "postTop air 12 12 1 1 0\npostTopBuilt air 14 12 1 1 0\npostFoot air 15 12 1 1 0";
  const int top = 12 * 16 + 12, topOnWall = top + 2, foot = top + 3;
  // The fences stand in column 4, rows 14 to 16, in column 11, rows 13 and 14, and in column 17,
  // row 14. Posts are expected in the open cells just above and below them. The wall ends at row
  // 14, so the last fence has its top on the wall and its foot outside.
  const RoomLayers layers =
      cooked(room(1, {"..........!", "...!......!.....!", "...!.............", ".SE!....."},
                  "wall built 15 10 to 18 14"),
             posts)[0];
  // On the floor, in mid-air, and in front of a wall.
  EXPECT_EQ((layers.backgrounds[{4, 13}]), top);
  EXPECT_EQ(codes(layers.backgrounds, {{11, 12}, {11, 15}}), (std::vector{top, 0, 0, foot}));
  EXPECT_EQ((layers.backgrounds[{17, 13}]), topOnWall);
  EXPECT_EQ((layers.backgrounds[{17, 15}]), foot);
}

TEST(Levels, RefusesFaultyMapsAndSaysWhere) {
  const std::string good = room(1, {".SE"});
  std::string sixRooms = good;
  for (int number = 2; number <= 6; ++number) sixRooms += room(number, {".IE"});
  const std::pair<std::string, std::string> cases[] = {
      {good + room(2, {"..E"}), "1-1.map:17: room 1, column 3, row 16: the gate has no partner"},
      {room(1, {".SEI"}), "column 4, row 16: the gate has no partner"},
      {good + room(2, {".ISE"}), "room 2, column 3, row 16: only room 1"},
      {good + room(2, {".I"}), "room 2, column 2, row 16: there is no way on"},
      {room(1, {"..E"}), "no start gate"},
      {room(1, {".SEE"}), "column 4, row 16: a room holds only one 'E'"},
      {room(1, {".SE@@"}), "only one '@'"},
      {room(1, {"..E", ".S!"}), "column 3, row 15: the gate has no floor"},
      {room(1, {"...c", ".SE"}), "column 4, row 15: the enemy stands on nothing"},
      {room(1, {"oSE"}), "column 1, row 16: outside the window"},
      {room(1, {"...X", ".SEX"}), "column 4, row 15: a breakable wall has no walkable top"},
      {room(1, {".SE?"}), "column 4, row 16: '?' is not in the legend"},
      {sixRooms, "at most 5 rooms"},
      {"", "there is no room"},
      {good + good, "expected `room 2`"},
      {"room 1\n...", "row 1: expected 30 characters"},
      {"room 1\n", "has 0 rows"},
      {good + "put teapot 5 5", "`teapot` is not one of"},
      {good + "put tree 31 5", "outside the room"},
      {good + "put rock 5 17", "needs natural ground"},
      {good + "wall rough 5 5 to 9 9\nput tree 4 10", "in front of a back wall"},
  };
  for (const auto& fault : cases)
    EXPECT_THAT([&] { cooked(fault.first); }, ThrowsMessage<SourceError>(HasSubstr(fault.second)));
}

// A door covers three cells by three, and a clear cell round it keeps its frame readable; a crawler that
// starts beside one cannot be read either.
TEST(Levels, KeepsItemsAndCrawlersOffTheDoors) {
  // A gate at column 2, row 16 has a door over columns 1 to 3, rows 14 to 16, and a margin out to
  // column 4 and up to row 13. An item may therefore stand in column 5 or in row 12, while a
  // crawler is refused in column 5 and allowed in column 6.
  const std::string refused[] = {room(1, {".SoE"}),
                                 room(1, {"..K", ".S.E"}),
                                 room(1, {"...H", "", ".S.....E"}),
                                 room(1, {"...o", "", "", ".S.....E"}),
                                 room(1, {"..S.....E", "..-G....-"}),
                                 room(1, {".S..c....E"}),
                                 room(1, {".S....c.E"}),
                                 room(1, {"...c", ".S.%....E"})};
  for (const std::string& map : refused)
    EXPECT_THAT([&] { cooked(map); }, ThrowsMessage<SourceError>(HasSubstr("door"))) << map;
  const std::string allowed[] = {room(1, {".S..o..E"}), room(1, {"..o", "", "", "", ".S.E"}),
                                 room(1, {".S...c....E"})};
  for (const std::string& map : allowed) EXPECT_NO_THROW(cooked(map)) << map;
}

// The cooker's own dressing stays off a door's frame, whatever grows round it.
TEST(Levels, ScattersNothingAgainstADoor) {
  const RoomLayers layers = cooked(room(1, {".....S..........E"}))[0];
  const int grass = 67;
  // Round brackets make five zeros here; braces would make the two numbers 5 and 0.
  EXPECT_EQ(codes(layers.backgrounds, {{4, 16}, {8, 16}}), std::vector(5, 0));
  EXPECT_EQ((layers.backgrounds[{3, 16}]), grass);
  EXPECT_EQ((layers.backgrounds[{9, 16}]), grass);
}

} // namespace
} // namespace dravel::cook
