// What nearly every screen and actor needs, made in the order in which each part depends on the others.
#pragma once

#include "engine/device.h"
#include "frame/buttonLevels.h"
#include "frame/gameLabel.h"
#include "frame/loadingScreen.h"
#include "frame/outward.h"
#include "frame/saveNotice.h"
#include "frame/saving.h"
#include "frame/scenes.h"
#include "frame/tween.h"
#include "frame/zorvanaudio.h"

namespace dravel {

// The start-up, step by step. The members below are made in the order in which they are declared, which this
// list of initialisers follows (the compiler holds it to that), and `App` does the rest:
//   1. the sound system: audio, which also tells the device the sample rate it wants;
//   2. the strings of the player's language;
//   3. the texture scale, the fonts and the menu's stretch: graphics, on a display that is now told truly;
//   4. the banner's sheet, kept for the whole run;
//   5. the save file, read into the profile, which the audio's switches then follow;
//   6. the loading screen and the notice of a failed save, both hidden, and the scene machine;
//   then, in `App`: every screen and the level controller, the analytics session, and the splash screen.
struct Services {
  Services(const Device& device, const BuildFlags& flags, const Language& language, Outward& outward)
      : device(device), flags(flags), language(language), outward(outward), log(device.log),
        resources(device.resources), stage(device.stage), tweens(timers), audio(device, profile),
        strings(language.stringsFile(), resources, log), graphics(stage, resources, log),
        labels(graphics, language, strings, resources),
        banner(graphics.loadSheet("Menu_07").animation("menu_bg_top.png")),
        saving(device.storage, device.info.storage, log), loadingScreen(graphics, labels, timers),
        saveNotice(graphics, labels), scenes(*this) {
    profile = saving.loadGame();
  }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  const Device& device;
  const BuildFlags& flags;
  const Language& language;
  Outward& outward;
  const Log& log;
  Resources& resources;
  Stage& stage;

  Timers timers;
  Tweens tweens;
  ButtonLevels buttonLevels;

  Profile profile; // what the save file holds, from the end of the start-up on
  ZorvanAudio audio;
  const GameStrings strings;
  const Graphics graphics;
  const Labels labels;
  // Menus and levels both show it, so it is kept for the whole run.
  const AnimationRef banner;
  Saving saving;

  LoadingScreen loadingScreen;
  SaveNotice saveNotice;
  Scenes scenes;

  void saveGame() { saving.saveGame(profile); }
  // Keeps the best stars and score, opens what comes next, and saves.
  void levelCompleted(const LevelChoice& level, int stars, int score) {
    profile.levelCompleted(level, stars, score);
    saving.levelWon(level.levelNumber(), stars, score);
    saveGame();
  }
  // Back to a new game, but for the two switches, on disk too.
  void deleteGameProgress() {
    profile.deleteGameProgress();
    saving.replaceGame(profile);
  }
  // What the saves wrote comes into the profile, and the player hears of one that failed. Once a frame.
  void takeInSaves() {
    if (!saving.takeWritten(profile)) saveNotice.show();
  }
};

} // namespace dravel
