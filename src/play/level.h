// One play of a level, from its first gate to its last: it owns the rooms and the hero, steps them in a fixed
// order, and leads from room to room, through deaths, pauses, transformations and rescues.
#pragma once

#include "actors/character.h"
#include "actors/tarrin.h"
#include "play/hud.h"
#include "play/levelEnd.h"
#include "play/lineDrawing.h"
#include "play/pauseMenu.h"
#include "play/room.h"
#include "play/roomPictures.h"
#include "play/transformation.h"
#include "world/blockStep.h"

namespace dravel {

// preRoomState lasts until the first joinRoom. pauseState serves the menu, a held press, a rescue
// and a transformation alike. afterLevelState and gameOver are set just before the level is left.
enum class PlayState {
  preRoomState = 0,
  gameplayState = 1,
  afterLevelState = 2,
  pauseState = 3,
  gameOver = 999
};

// Both bases are private, so the level alone can pass itself on as a listener, as it does to
// context_ and blockStep_.
class Level final : LevelEvents, BlockListener {
public:
  // Leaves its outcome in `result` when it ends.
  Level(Services& services, const LevelData& data, const LevelChoice& choice, LevelResult& result);

  void update();

  const LevelChoice& choice() const { return choice_; }
  PlayState state() const { return state_; }
  int currentRoom() const { return currentRoom_; }
  const Character& hero() const { return hero_; }
  const LevelInfo& currentLevelInfo() const { return currentLevelInfo_; }
  int numSegment() const { return drawing_.numSegment(); }
  int bonusTimer() const { return bonusTimer_; }
  int livesLeft() const { return livesLeft_; }

private:
  static constexpr int INIT_NUM_LIVES = 3;

  // Rooms are numbered from 1. A reference taken here stays with its room when currentRoom_
  // changes.
  Room& room() { return roomsArray_[currentRoom_ - 1]; }
  void after(double seconds, std::function<void()> callback, TimerOptions options = {});

  void updateGameplay();
  void updateBonusTimer();
  void updateRoomIcons();
  void pauseGame(bool paused, bool leaveParticles = false);

  void joinRoom();
  void restartRoom();
  void exitCheck();
  void exitReached(ExitGate& gate);
  void processExit(int gateIndex);
  void levelFailure();
  void gotoEndLevelState();
  void leaveFor(State screen, double delay);

  bool mayPress() const;
  void holdForPress();
  void pauseButtonClickedEffect();
  void skipButtonReleased();
  void skipButtonClickedEffect();
  PauseMenu::Actions pauseActions();

  bool isPlaying() const override { return state_ == PlayState::gameplayState; }
  void playerDies() override;
  void showVaultrokJumpFX(Point feet) override { effects_.showVaultrokJumpFX(room().roomNode, feet); }
  void pickupTaken(Point where) override;
  void powerUpTaken(Point where) override;
  void partnerLanded(int gateIndex) override;
  void blockBroken(Cell cell) override;
  void showWallImpact(Point pixels, int startFrame) override { effects_.showWallImpact(pixels, startFrame); }

  Services& services_;
  const LevelData& data_;
  // A copy, so that a later change to the caller's choice does not reach a level in play.
  const LevelChoice choice_;
  LevelResult& result_;

  PlayState state_ = PlayState::preRoomState;
  int currentRoom_ = 1;
  int currentGateIndex_ = startGateNumber;
  // context_ refers to this object, so a restart assigns to it in place.
  LevelInfo currentLevelInfo_;
  LevelInfo infoAtEntry_;
  int bonusTimer_ = constants::bonusMaxTimeCounter;
  // Frames in play since the bonus last fell.
  int bonusTickTimer_ = 0;
  int livesLeft_ = INIT_NUM_LIVES;
  bool isDead_ = false;
  Bob bob_;

  // From here on the order of declaration matters: hero_ is built from context_ and art_,
  // blockStep_ from hero_ and collision_. Destruction runs the other way, so topNode_ outlives the
  // members below it.
  Node topNode_;
  const LevelContext context_;
  const GameGraphics art_;
  const Atlas tileset_;
  Collision collision_;
  Character hero_;
  Tarrin tarrin_;
  BlockStep blockStep_;
  // A deque, because adding a room at its end leaves the earlier ones in place and references into
  // them valid.
  std::deque<Room> roomsArray_;
  RoomPictures pictures_;
  EffectPools effects_;
  Transformation transformation_;
  LineDrawing drawing_;
  RealtimeAchievements achievements_;
  Hud hud_;
  PauseMenu pauseMenu_;
  // Null if there is no help screen, and again once a room is joined.
  std::unique_ptr<Node> tutorial_;
};

} // namespace dravel
