// A game with a player who knows where the buttons of the menus are.
#pragma once

#include "support/testGame.h"

#include <gmock/gmock.h>

namespace dravel {

// A share of the display, and from there some design units.
struct Place {
  double xShare;
  double yShare;
  Point offset;
};

namespace places {

inline constexpr Place back{0.09, 0.88};
inline constexpr Place titlePlay{0.8, 0.14};

inline constexpr Place menuPrivacy{0.95, 0.93, {0, 5}};
inline constexpr Place menuMoreGames{0.83, 0.78};
inline constexpr Place menuShop{0.89, 0.59};
inline constexpr Place menuSubmenu{0.86, 0.39};
inline constexpr Place menuPlay{0.73, 0.18};

inline constexpr Place instructions{0.32, 0.6};
inline constexpr Place openSettings{0.32, 0.6, {186, 0}};
inline constexpr Place moreGames{0.32, 0.6, {0, -67}};
inline constexpr Place rate{0.32, 0.6, {186, -67}};
inline constexpr Place achievements{0.32, 0.6, {0, -134}};
inline constexpr Place scores{0.32, 0.6, {186, -134}};
inline constexpr Place privacy{0.04, 0.03, {0, 5}};
inline constexpr Place credits{0.91, 0.03, {0, 5}};
inline constexpr Place nextPage{0.94, 0.5, {0, -10}};

// The three on an overlay's band, and the two answers to its question.
inline constexpr Place music{0.35, 0.5};
inline constexpr Place effects{0.5, 0.5};
inline constexpr Place deleteProgress{0.65, 0.5};
inline constexpr Place no{0.35, 0.5, {0, -46}};
inline constexpr Place yes{0.65, 0.5, {0, -46}};

inline constexpr Place previousChapter{0.09, 0.5};
inline constexpr Place nextChapter{0.91, 0.5};
inline constexpr Place level1{0.5, 0.5, {-75, 50}};
inline constexpr Place level2{0.5, 0.5, {-108, -50}};
inline constexpr Place level4{0.5, 0.5, {115, -50}};
inline constexpr Place level5{0.5, 0.5, {100, 50}};

inline constexpr Place pause{1, 1, {-40, -30}};
inline constexpr Place quit{0.35, 0.5};

inline constexpr Place completeRetry{0.14, 0.12};
inline constexpr Place completeLevels{0.27, 0.12};
inline constexpr Place completeNext{0.86, 0.12};
inline constexpr Place gameOverLevels{0.32, 0.3};
inline constexpr Place gameOverRetry{0.7, 0.3};

} // namespace places

// Levels that need no player: the hero walks to the gate of one and off the ledge of the other.
inline const RoomMap stroll{{15, "   S    o o o       F"}, {16, " ###########################"}};
inline const RoomMap pitfall{{15, "   S                F"}, {16, " #####             ###"}};

inline BuildFlags flagsOn(const std::vector<std::string_view>& names) {
  BuildFlags flags;
  for (const auto name : names) EXPECT_TRUE(flags.switchOn(name)) << name;
  return flags;
}

inline TestSetup startingIn(const RoomMap& room) {
  TestSetup setup;
  setup.rooms = {room};
  setup.level = {1, 1};
  return setup;
}

class MenuGame : public TestGame {
public:
  using TestGame::TestGame;

  State screen() { return services().scenes.current(); }
  int buttonLevel() { return services().buttonLevels.currentPopupLevel; }

  void touch(Touch::Phase phase, Place place, int finger = 1) {
    const Graphics& graphics = services().graphics;
    Replay::touch(phase, graphics.at(place.xShare, place.yShare) + place.offset - graphics.centre(), finger);
  }
  // Takes no time.
  void tap(Place place, int finger = 1) {
    touch(Touch::Phase::began, place, finger);
    touch(Touch::Phase::ended, place, finger);
  }
  // Waits for the action, and for a page that it turns.
  void press(Place place) {
    tap(place);
    wait(24);
  }
  void passGate() { run("down 100 0 2; move -100 0 2; up -100 0 2"); }

  // The online services' pages close at a touch anywhere.
  void closePage() { press({1, 0.5}); }

  // Waits for a screen, and then until its buttons are live and in their places.
  void arriveAt(State state) {
    run("until screen " + std::to_string(static_cast<int>(state)) + " 1500; until buttonLevel 0 30; wait 36");
  }
  void go(Place button, State state) {
    tap(button);
    arriveAt(state);
  }
  // From the splash screen.
  void openMenu() {
    wait(130);
    go(places::titlePlay, State::menu);
  }
  void openSubmenu() {
    openMenu();
    go(places::menuSubmenu, State::submenu);
  }
  void openLevelSelect() {
    openMenu();
    go(places::menuPlay, State::levelSelect);
  }
  void quitLevel() {
    run("until playState 1");
    for (const Place place : {places::pause, places::quit}) press(place);
    go(places::yes, State::levelSelect);
  }

  int levelNumber() {
    return static_cast<int>(((*this)["chapter"] - 1) * constants::numberLevels + (*this)["level"]);
  }

  // The events since they were last taken, but for sounds and music.
  std::vector<std::string> outwardCalls() {
    auto events = takeEvents();
    std::erase_if(events, [](const std::string& event) {
      return event.starts_with("sound") || event.starts_with("music");
    });
    return events;
  }
};

} // namespace dravel
