/*
 * Drives one play of a level as a small state machine. The frame update steps the room while it is
 * in play and little else while it is paused. joinRoom is the one way into a room, whether through
 * a gate, after a death or on a retry, and it clears what the last attempt left behind. Actors,
 * buttons and menus report through callbacks, and much of what follows is put off by timers, so a
 * delayed step may have to check the hero's state again. Both endings, and quitting from the menu,
 * go through leaveFor.
 */
#include "play/level.h"

#include "frame/fader.h"
#include "play/surround.h"
#include "play/tutorial.h"

#include <fmt/core.h>

#include <utility>

namespace dravel {

// The callbacks handed out here capture a level that is still being built. Until the first
// joinRoom the state is preRoomState, so isPlaying() is false and mayPress() returns before it
// touches the later members.
Level::Level(Services& services, const LevelData& data, const LevelChoice& choice, LevelResult& result)
    : services_(services), data_(data), choice_(choice), result_(result),
      topNode_(services.stage), context_{.services = services,
                                         .events = *this,
                                         .currentLevelInfo = currentLevelInfo_,
                                         .topNode = topNode_,
                                         .grid = {services.stage.centre(),
                                                  16 * services.graphics.textureScalar},
                                         .textureScalar = services.graphics.textureScalar},
      art_(createAssets(services.graphics)), tileset_(loadTileset(services.graphics, data.theme)),
      collision_(context_.textureScalar), hero_(context_, art_.hero, art_.bullets),
      tarrin_(context_, art_.tarrin, art_.hero.at(Form::POWERUP_NONE), hero_),
      blockStep_(hero_, collision_, *this, services.audio, services.stage.random(), context_.textureScalar),
      pictures_(context_, data, choice, tileset_), effects_(services.stage, art_.effects),
      transformation_(services.stage, art_.effects),
      drawing_(context_, art_.effects, collision_,
               [this] { return isPlaying() || transformation_.morvexShowing(); }),
      achievements_(services.profile, services.outward),
      hud_(services, static_cast<int>(data.rooms.size()),
           {[this] { return mayPress() && hero_.hasStarted(); }, [this] { skipButtonClickedEffect(); },
            [this] { skipButtonReleased(); }},
           {[this] { return mayPress(); }, [this] { pauseButtonClickedEffect(); },
            [this] { holdForPress(); }}),
      pauseMenu_(services, choice.currentChapter, pauseActions()) {
  // A level counts as new until it has earned a star, however often it was tried. Level numbers
  // start at 1, the list at 0.
  const bool firstTime = services.profile.levelStars.at(choice.levelNumber() - 1) == 0;
  services.outward.logAnalyticEvent(fmt::format("STARTED_LEVEL_{}", choice.levelNumber()),
                                    {{"firstTime", firstTime ? "true" : "false"}});

  createSurroundGraphics(services.graphics, topNode_);
  // The total must be complete before the first joinRoom, which copies the info that a restart
  // later puts back.
  for (const RoomData& roomData : data.rooms)
    currentLevelInfo_.totalCollectables +=
        roomsArray_.emplace_back(context_, art_, tileset_, roomData).numberCollectables();
  hud_.updateBonusTimerText(bonusTimer_);
  services.audio.startGameMusic(choice.currentChapter);

  // With a help screen the level stays in preRoomState until its callback joins the room. Without
  // one the pointer is null and the room is joined at once.
  tutorial_ = showAlienHelpScreen(services, choice, [this] { joinRoom(); });
  if (!tutorial_) {
    joinRoom();
    return;
  }
  // joinRoom has not run yet on this path, so the loading screen has to be lifted here to show the
  // help.
  services.loadingScreen.hideAnimationAndLabel();
  services.loadingScreen.hideLoadingScreenAfterDelay();
}

void Level::after(double seconds, std::function<void()> callback, TimerOptions options) {
  // The callbacks capture this, so the timer is tied to the lifetime of topNode_, a member of the
  // level.
  services_.timers.after(seconds, topNode_.lifetime(), std::move(callback), std::move(options));
}

// A frame

void Level::update() {
  // A rescue takes place while the room is paused, which is why the partner is stepped in that
  // state.
  if (isPlaying())
    updateGameplay();
  else if (state_ == PlayState::pauseState)
    tarrin_.update();
  // The player may draw on while the room is frozen for a transformation.
  if (transformation_.morvexShowing()) drawing_.makeStoredSegment();
  hud_.update();
}

void Level::updateGameplay() {
  Room& here = room();
  // The check starts timers and does not change rooms itself, so the room taken above stays the
  // right one for the whole frame.
  if (hero_.mayLeave()) exitCheck();
  hero_.update(here.foes);
  if (hero_.isAlive()) {
    drawing_.makeStoredSegment();
    drawing_.placeEndCap();
    collision_.testCrossings(hero_);
    blockStep_.collisionUpdate(here.solidBlocks);
    // Asked again because the crossings or the blocks may just have killed him.
    if (hero_.isAlive()) collision_.testFeetInRock(hero_);
  }
  // From here on the steps also run after his death: foes keep moving and the bonus keeps falling
  // until the room restarts.
  updateBonusTimer();
  here.updateCollectables(hero_, bob_.advance());
  for (Enemy& enemy : here.foes.enemyObjects) enemy.update(hero_);
  hero_.bulletTable.updateBullets(hero_, here.foes);
  if (here.foes.gravok) here.foes.gravok->update(hero_);
  hero_.render();
  achievements_.report();
}

void Level::updateBonusTimer() {
  // Counts frames and not seconds, so the bonus stands still whenever the room does. At 60 frames
  // and 10 ticks a second, for instance, it would fall by one on every sixth frame.
  if (++bonusTickTimer_ < frameRate / constants::bonusCounterTicksPerSecond) return;
  bonusTickTimer_ = 0;
  bonusTimer_ = std::max(0, bonusTimer_ - 1);
  hud_.updateBonusTimerText(bonusTimer_);
}

void Level::updateRoomIcons() {
  for (int number = 1; const Room& each : roomsArray_) {
    hud_.updateRoomIcon(number, number == currentRoom_, each.haveWeGotAllCollectables());
    ++number;
  }
}

// A held press pauses first and its action pauses again, so everything called here must bear being
// paused twice. Ending the pause leads to gameplayState whatever the state was before.
void Level::pauseGame(bool paused, bool leaveParticles) {
  hero_.setPaused(paused);
  room().pauseRoom(paused);
  services_.timers.paused = paused;
  state_ = paused ? PlayState::pauseState : PlayState::gameplayState;
  if (!paused) return;
  effects_.hideAll();
  hero_.bulletTable.hideAllBulletSprays();
  if (!leaveParticles) drawing_.stopDrawingSoundAndParticles();
}

// From room to room

void Level::joinRoom() {
  // First of all, since a death or a gate still counting down from the last attempt would
  // otherwise act on the new one.
  services_.timers.deleteScreenTimers();
  // A retry or a rescue arrives here from a paused room, so the pause must be lifted as well.
  services_.timers.paused = false;
  tutorial_.reset();
  drawing_.deleteSegmentsAndResetCollision();
  hero_.reset();
  tarrin_.reset();
  isDead_ = false;
  // Taken before play begins. If 5 pickups were counted on entry and 7 at his death, restartRoom
  // goes back to 5.
  infoAtEntry_ = currentLevelInfo_;

  for (Room& each : roomsArray_) each.deactivateRoom();
  pictures_.createBakedImage(currentRoom_);
  room().enterRoom(currentGateIndex_, hero_, collision_);
  state_ = PlayState::gameplayState;

  hud_.setNumberLivesText(livesLeft_);
  hud_.updateNumberTarrinsText();
  updateRoomIcons();
  services_.audio.startGameMusic(choice_.currentChapter);
  services_.loadingScreen.hideAnimationAndLabel();
  services_.loadingScreen.hideLoadingScreenAfterDelay();
}

// The time bonus and the profile's lifetime totals are not set back.
void Level::restartRoom() {
  currentLevelInfo_ = infoAtEntry_;
  joinRoom();
}

void Level::exitCheck() {
  for (ExitGate& gate : room().exitGates()) {
    // exitReached takes the hero out of RUNNING, so a second gate touched in the same frame is
    // passed over.
    if (hero_.state != HeroState::RUNNING || !gate.isTouchedBy(hero_)) continue;
    const auto destination = data_.getExitGateDestination(gate.gateIndex);
    // From room 3 a gate to room 4 works, while one to room 2 needs canVisitPreviousRooms. The
    // final gate needs no destination.
    if (gate.gateIndex == finalGateNumber ||
        (destination && (destination->roomNumber > currentRoom_ || services_.flags.canVisitPreviousRooms)))
      exitReached(gate);
  }
}

void Level::exitReached(ExitGate& gate) {
  hero_.reachExit();
  // A crawler or a fire ball can still reach him in the gate. Then he has not left: the room is not saved as
  // this attempt left it, and his death restarts it as any other.
  const auto stillInGate = [this] { return hero_.state == HeroState::REACHED_EXIT; };
  after(0.65, [this, stillInGate] {
    if (stillInGate()) fadeOut(services_.timers, hero_.sprite());
  });
  // The delays set the order, not the lines: the gate opens at 0.35 seconds, he fades from 0.65
  // and the room is left at 2.5.
  after(0.35, [&gate] { gate.openAndCloseGate(); });
  after(2.5, [this, &gate, stillInGate] {
    if (!stillInGate()) return;
    room().saveState();
    processExit(gate.gateIndex);
  });
}

void Level::partnerLanded(int gateIndex) {
  // The rescue has paused the timers, so without dontPause this one would wait and the room would
  // stay frozen.
  after(2.0, [this, gateIndex] { processExit(gateIndex); }, {.dontPause = true});
}

void Level::processExit(int gateIndex) {
  if (gateIndex == finalGateNumber) return gotoEndLevelState();
  const auto destination = data_.getExitGateDestination(gateIndex);
  // The partner makes for the highest gate there is, even one that leads nowhere.
  if (!destination) return restartRoom();
  currentRoom_ = destination->roomNumber;
  currentGateIndex_ = destination->exitIndex;
  services_.saveGame();
  joinRoom();
}

// How a level ends

void Level::playerDies() {
  // Further reports of the same death must not start a second countdown or the music again.
  // joinRoom clears the flag.
  if (std::exchange(isDead_, true)) return;
  after(1.5, [this] { levelFailure(); });
  services_.audio.playAudioStream(sounds::musicDeath);
}

void Level::levelFailure() {
  if (hero_.state != HeroState::FALLEN_OFFSCREEN) return;
  if (!services_.flags.haveLives || livesLeft_ > 0) {
    // From 3 lives, three deaths restart the room and leave 2, 1 and 0; the fourth ends the game.
    // Without haveLives the count still falls, but stops at 0 and the room restarts regardless.
    livesLeft_ = std::max(0, livesLeft_ - 1);
    return restartRoom();
  }
  services_.outward.logAnalyticEvent(fmt::format("FAILED_LEVEL_{}", choice_.levelNumber()),
                                     {{"currentRoom", std::to_string(currentRoom_)}});
  hero_.state = HeroState::GAME_OVER;
  state_ = PlayState::gameOver;
  leaveFor(State::gameover, 0.2);
}

void Level::gotoEndLevelState() {
  result_ = calculateLevelResult(currentLevelInfo_, bonusTimer_);
  // The result holds the steps rounded down, so 12.7 becomes 12 here too and both agree.
  currentLevelInfo_ = result_.currentLevelInfo;
  recordLevelResult(services_, choice_, result_, livesLeft_);
  // The state set next stops updateGameplay, which reports otherwise, so the last changes are
  // reported now.
  achievements_.report();
  state_ = PlayState::afterLevelState;
  leaveFor(State::levelcomplete, 0.2);
}

void Level::leaveFor(State screen, double delay) {
  // A death or a gate that was still counting down must not restart the room behind the curtain.
  services_.timers.deleteScreenTimers();
  // Leaving from the pause menu finds the timers paused, and the change of screen below waits on a
  // timer.
  services_.timers.paused = false;
  drawing_.stopDrawingSoundAndParticles();
  hud_.showUI(false);
  services_.loadingScreen.showLoadingScreen();
  after(delay, [&scenes = services_.scenes, screen] { scenes.setCurrentState(screen); });
}

// The two buttons, and what the hero runs into

// Not in a gate, and not by a finger that has drawn: that is drawing, wherever it began.
bool Level::mayPress() const {
  return isPlaying() && hero_.state != HeroState::REACHED_EXIT && !drawing_.fingerHasDrawn();
}

// From the release of a button to its action the room stands still. Nothing, not a gate, a power-up or the
// restart after a death, can then come between a press that lit and what it asked for.
void Level::holdForPress() { pauseGame(true); }

void Level::pauseButtonClickedEffect() {
  pauseGame(true);
  hud_.showUI(false);
  // The same test that levelFailure makes before it restarts a room.
  pauseMenu_.showPauseMenu(livesLeft_ > 0 || !services_.flags.haveLives);
}

PauseMenu::Actions Level::pauseActions() {
  const auto resume = [this] {
    hud_.showUI(true);
    pauseGame(false);
  };
  // No pauseGame(false) is needed, because joinRoom sets the state and the timers going again.
  const auto retry = [this] {
    hud_.showUI(true);
    livesLeft_ = std::max(0, livesLeft_ - 1);
    restartRoom();
  };
  return {resume, retry, [this] { leaveFor(State::levelSelect, 0.4); }};
}

// With no rescue left the press changes nothing, and the room need not wait for it.
void Level::skipButtonReleased() {
  if (services_.profile.numberTarrins > 0) holdForPress();
}

void Level::skipButtonClickedEffect() {
  // Without a rescue left skipButtonReleased has not paused the room, so this must return before
  // it pauses or spends anything.
  if (services_.profile.numberTarrins <= 0) return;
  services_.outward.logAnalyticEvent("ASKED_HELP_FROM_TARRIN");
  pauseGame(true);
  tarrin_.startTarrinRescue(room().getGateWithHighestIndex());
  --services_.profile.numberTarrins;
  hud_.updateNumberTarrinsText();
  // Saved at once, so that a spent rescue stays spent if the level is then abandoned.
  services_.saveGame();
}

void Level::pickupTaken(Point where) {
  updateRoomIcons();
  effects_.showPickupBurst(where);
}

void Level::powerUpTaken(Point where) {
  // Drawing goes on during the transformation, so its sound and particles are left running.
  pauseGame(true, true);
  hero_.pauseCharacterBeforeMutating();
  effects_.showPickupBurst(where);
  transformation_.showMorvex([this] {
    pauseGame(false);
    context_.playSound(sounds::sfxGameZorvanTransform);
    hero_.setPowerup(hero_.powerupToChangeTo);
    transformation_.showMorvexFlash(room().roomNode);
  });
}

void Level::blockBroken(Cell cell) {
  ++currentLevelInfo_.numberWallsDestroyed;
  ++services_.profile.numberWallsDestroyedTotal;
  room().blockBroken(cell);
}

} // namespace dravel
