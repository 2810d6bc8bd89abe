// The hero as lines and blocks see him: a moving box that they may land, turn, push back or kill.
// Lengths are pixels and speeds are pixels a frame.
#pragma once

#include "world/segment.h"

#include <array>

namespace dravel {

enum class HeroState {
  TRANSFORM_PAUSE = -2,
  WAITING_TO_START = -1,
  IN_AIR = 0,
  RUNNING = 1,
  DEAD_FALL = 2,
  FALLEN_OFFSCREEN = 3,
  REACHED_EXIT = 4,
  TARRIN_RESCUE = 6,
  GAME_OVER = 99,
};

// A power-up's code in a level file is the number of the form that it gives.
enum class Form {
  POWERUP_NONE = 0,
  POWERUP_SKYREND = 2,
  POWERUP_SPARKHULK = 3,
  POWERUP_VAULTROK = 4,
  POWERUP_GLOBBER = 5,
};

// The box's corners, and two points up its middle that catch a block narrower than he is.
using TestPoints = std::array<Point, 6>;

class Body {
public:
  Point pos; // the feet
  Point oldPos;
  Point speed;
  double fallSpeedY = 0; // what the vertical speed would be without its limit
  int dir = 1;           // 1 facing right, -1 facing left
  HeroState state = HeroState::WAITING_TO_START;
  Form powerupState = Form::POWERUP_NONE;
  TestPoints cornerPoints;                   // as of the last `setPosition`
  std::array<const Segment*, 3> localSegs{}; // under his feet, and on either side

  // Frames until a block may push him, or make one of its sounds, again.
  int hitSideCounter = 0;
  int immunitySoundTimer = 0;
  int wallCrushTimer = 0;

  bool isAlive() const { return state < HeroState::DEAD_FALL; }
  bool isMoving() const { return state == HeroState::IN_AIR || state == HeroState::RUNNING; }
  bool isInAirAs(Form form) const { return state == HeroState::IN_AIR && powerupState == form; }

  // Of his picture's canvas, which is larger than his box.
  virtual double getWidth() const = 0;
  virtual double getHeight() const = 0;
  virtual TestPoints getCornerPoints(Point feet) const = 0;

  // Leaves `oldPos` alone.
  virtual void setPosition(Point feet) = 0;
  virtual void joinSegment(const Segment& segment, Point crossing) = 0;
  virtual void changeDirection() = 0;
  virtual void setToFalling() = 0;
  // After his jump has been knocked straight back down before he has left the end of the line he jumped off,
  // in the frame of the jump or the next: he drops from that end, past the line. Whether there was such a
  // jump.
  virtual bool fallFromTakeOff() = 0;
  virtual void setBreakBlockAnimation() = 0;
  virtual void killPlayer() = 0;

protected:
  ~Body() = default;
};

} // namespace dravel
