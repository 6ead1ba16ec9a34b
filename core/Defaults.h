#pragma once
// What the program starts with: the controls' values, the hold, the unit and where the ball
// hangs before the first run. Change one here; the default run's figures the window and page
// tests compare with follow from the core (tests/support/DefaultRun.h).
#include "core/RunState.h"

#include <string_view>

namespace vimbrel::defaults {

/// The camera group's item: Ground.
constexpr int camera = cameraGround;
/// The bounciness slider's position, 2 (Thud) to 100 (Bouncy).
constexpr int bounce = 70;
/// The gravity list's item: Earth.
constexpr int gravityItem = 0;
/// The height list's item: 50 ft.
constexpr int heightItem = 10;
/// The Sound check box.
constexpr bool sound = false;
/// Hold ticks at the start of every run.
constexpr int startDelay = 2;
/// The unit of measure: feet.
inline constexpr std::string_view unitCode = feetCode;
/// The height the ball hangs at until the first run [ft].
constexpr double ballHeight = 50;

} // namespace vimbrel::defaults
