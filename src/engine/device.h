// Everything the game runs on, put together by whoever starts it: a window, the replay tool or a test.
#pragma once

#include "engine/audioDevice.h"
#include "engine/onlineServices.h"
#include "engine/stage.h"
#include "engine/storageThread.h"

namespace dravel {

struct DeviceInfo {
  std::string platform; // "IPHONE", "ANDROID" or another name
  std::string language; // "ENGLISH", "FRENCH" and so on
  std::filesystem::path storage;

  bool isIphone() const { return platform == "IPHONE"; }
  bool isAndroid() const { return platform == "ANDROID"; }
};

struct Device {
  DeviceInfo info;
  Log& log;
  Resources& resources;
  Stage& stage;
  AudioDevice& audio;
  VantorExtensions& extensions;
  AnalyticsService& analytics;
  Browser& browser;
  // Where the save and the online services write the files that they share with other games.
  StorageThread& storage;
};

} // namespace dravel
