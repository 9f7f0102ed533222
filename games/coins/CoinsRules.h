// The fixed rules of the coin-collecting game: the round, the field and the
// speeds. The field is the top-left 800 x 600 of the window whatever its size,
// like the jump'n'run whose pictures it shows; the shell's header covers its top
// 80 pixels. Times are milliseconds of round time, speeds pixels per millisecond.
#pragma once

#include <cstdint>

#include "appdata/Layout.h"

namespace CoinsRules {

// A round lasts one minute of true time; it is simulated in fixed steps, so
// catches and losses do not depend on the frame rate.
constexpr int32_t kRoundMs = 60000;
constexpr int32_t kStepMs = 10;

constexpr int32_t kFieldWidth = kLayoutWidth;
constexpr int32_t kHeaderBottom = kHeaderHeight;  // the pointer steers only below this
constexpr int32_t kCoinSize = 30;      // the coin strip's square frames
// Coins start half hidden behind the header and are lost when their lower edge
// reaches the ground line, where the mascot's feet stand.
constexpr int32_t kSpawnTop = 50;
constexpr int32_t kGroundY = 557;
constexpr int32_t kFallDistance = kGroundY - kCoinSize - kSpawnTop;
constexpr int32_t kCoinMaxX = kFieldWidth - kCoinSize;

// The mascot: the player sheet's 60-pixel figure standing on the ground.
constexpr int32_t kMascotSize = 60;
constexpr int32_t kMascotTop = 500;
constexpr int32_t kMascotMaxX = kFieldWidth - kMascotSize;
// Top walking speed, 320 pixels a second: the field is crossed in 2.5 s.
constexpr double kTopSpeed = 0.32;

// Coins come every 1.3 s at first and every 0.35 s at the end (each interval
// varied by -20 % to +20 %), and fall at 140 pixels a second at first and at
// 400 at the end: from 3.4 s to 1.2 s from the top to the ground.
constexpr int32_t kFirstSpawnMs = 600;
constexpr int32_t kIntervalStartMs = 1300;
constexpr int32_t kIntervalEndMs = 350;
constexpr double kSpeedStart = 0.14;
constexpr double kSpeedEnd = 0.40;
// Two coins never land closer together than this, so the next one is never
// already on the ground when the previous one is caught.
constexpr int32_t kMinLandGapMs = 100;
// A coin lands at least a third of the reachable distance (at most 150 pixels)
// away from the one before where the field allows, so a player who stands
// still catches little even when the coins come close together.
constexpr int32_t kMinStepCap = 150;

constexpr int32_t kPointsPerCoin = 50;

}  // namespace CoinsRules
