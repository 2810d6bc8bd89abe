// The map of the game: a page of five levels for each chapter, and two arrows to leaf through them.
#pragma once

#include "engine/repeatingTimer.h"
#include "screens/menuScreen.h"
#include "screens/progress/levelButton.h"

namespace dravel {

class LevelSelect : MenuScreen {
public:
  LevelSelect(Services& services, const MenuCatalogue& menu, LevelChoice& choice);

private:
  using Page = std::vector<LevelButton>;

  void addChapter(int chapter);
  void addLevels(int chapter);
  void addTouchAreas();
  Button& addArrow(double xShare, const SpriteLook& icon, int direction);

  void turnPage(int direction);
  void slideAnimation();
  void placePages();
  void updatePrevNextButtons();

  void levelClicked(int level, const Touch& touch);
  void showButtonsGrowing();
  void fadeOutAndShrinkEverything(State nextScreen);

  LevelChoice& choice_;       // its chapter is the page on show, or the one that is sliding in
  Layer* chapters_ = nullptr; // fades with the backdrop
  Layer levels_{services_};   // these grow and shrink one by one instead
  std::vector<Page> pages_;
  Layer touchAreas_{services_};
  Button* prevChapterButton_ = nullptr;
  Button* nextChapterButton_ = nullptr;

  bool buttonDelayFlag_ = false;
  double slideLeft_ = 0; // in pages; positive while they move to the left
  RepeatingTimer slideTimer_{services_.stage, 0.01, [this] { slideAnimation(); }};
};

} // namespace dravel
