// The tuning table. Lengths are design units, and speeds and accelerations are per frame.
#pragma once

#include "engine/geometry.h"
#include "engine/ticker.h"

namespace dravel::constants {

inline constexpr int numberChapters = 3;
inline constexpr int numberLevels = 5; // in a chapter
inline constexpr int totalNumberLevels = numberChapters * numberLevels;

// The hero
inline constexpr double playerFallAcceleration = -0.35;
inline constexpr double playerMaxFallSpeed = -4.5;
inline constexpr double playerMovementSpeed = 0.5;
inline constexpr double LANDING_CRASH_THRESHOLD = -7;
inline constexpr double playerMoveUpwardsAtDeathSpeed = 6.0;
inline constexpr double playerDeathFallAcceleration = -0.65;
inline constexpr int POWER_UP_TIMER = frameRate * 13;

// Take-off speeds, forward and upward
inline constexpr Point normalJump{2.2, 3.3};
inline constexpr Point sparkhulkJump{2, 3};
inline constexpr Point globberJump{1.5, 3};
inline constexpr Point skyrendJump{2.5, 3.5};
inline constexpr Point vaultrokJump{3, 5.5};

// Shooting
inline constexpr int maxPlayerBullets = 3;
inline constexpr double bulletWaitTimeMax = 0.4; // seconds
inline constexpr double arcingBulletXSpeed = 6;
inline constexpr double arcingBulletStartYSpeed = 2.5;
inline constexpr double arcingBulletGravity = 0.17;
inline constexpr double straightBulletXSpeed = 7;
inline constexpr double gravokBulletXSpeed = 3;

// These three are design units and yet grow with the texture scale. Levels and players rely on it.
constexpr double shootXDiff(double textureScalar) { return 140 * textureScalar; }
constexpr double shootYDiff(double textureScalar) { return 50 * textureScalar; }
constexpr double enemyMovementSpeed(double textureScalar) { return 0.5 * textureScalar; }

// Scoring
inline constexpr int pointsPerCollectable = 200;
inline constexpr int pointsPerMutation = 250;
inline constexpr int pointsPerEnemyKilled = 500;
inline constexpr int pointsPerWallDestroyed = 100;
inline constexpr int bonusMaxTimeCounter = 2000;
inline constexpr int bonusCounterTicksPerSecond = 2;
inline constexpr int bonusLostPerStep = 10;
inline constexpr double twoStarPercent = 0.65;
inline constexpr double threeStarPercent = 1.0;

inline constexpr double splashScreenTimer = 2; // seconds for each logo card

} // namespace dravel::constants
