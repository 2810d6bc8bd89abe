// What nearly every screen and actor needs, made in the order in which each part depends on the others.
#pragma once

#include "engine/device.h"
#include "frame/buttonLevels.h"
#include "frame/file.h"
#include "frame/gameLabel.h"
#include "frame/loadingScreen.h"
#include "frame/outward.h"
#include "frame/scenes.h"
#include "frame/tween.h"
#include "frame/zorvanaudio.h"

namespace dravel {

struct Services {
  Services(const Device& device, const BuildFlags& flags, const Language& language, Outward& outward)
      : device(device), flags(flags), language(language), outward(outward) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  const Device& device;
  const BuildFlags& flags;
  const Language& language;
  Outward& outward;
  const Log& log = device.log;
  Resources& resources = device.resources;
  Stage& stage = device.stage;

  Timers timers;
  Tweens tweens{timers};
  ButtonLevels buttonLevels;

  const SaveFile saveFile{device.info.storage, log};
  Profile profile = saveFile.loadGame();
  ZorvanAudio audio{device, profile};

  const GameStrings strings{language.stringsFile(), resources, log};
  const Graphics graphics{stage, resources, log};
  const Labels labels{graphics, language, strings, resources};
  // Menus and levels both show it, so it is kept for the whole run.
  const AnimationRef banner = graphics.loadSheet("Menu_07").animation("menu_bg_top.png");

  LoadingScreen loadingScreen{graphics, labels, language, timers};
  Scenes scenes{*this};

  void saveGame() const { saveFile.saveGame(profile); }
};

} // namespace dravel
