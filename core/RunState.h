#pragma once
#include "core/Bodies.h"
#include "core/Real.h"

#include <array>
#include <string>
#include <string_view>

namespace vimbrel {

constexpr int heightItemCount = 23;

/// The values of camMode: the item indexes of the camera group.
enum CameraItem : int { cameraTop = 0, cameraGround = 1, cameraRide = 2 };

/// The values of unitCode: "E" is feet; every other value counts as metres.
inline constexpr std::string_view feetCode = "E";
inline constexpr std::string_view metresCode = "M";

/// The variables of a run, one instance for the whole program. All zero before start-up.
struct RunState {
    std::array<Real, gravityItemCount> gravTable{}; ///< gravity presets [g], by gravity list item
    bool falling = false;                           ///< set while the ball descends
    Real grav;                                      ///< gravity of the run [ft/s^2]
    Real startHt;                                   ///< drop height [ft]
    Real vel;             ///< speed magnitude [ft per tick]; `falling` gives the direction
    Real velStep;         ///< change of `vel` each tick [ft per tick per tick]
    Real bounceFac;       ///< fraction of `vel` kept at a bounce, 0 to 0.98
    Real xStep;           ///< forward advance [scene units per tick]
    Real ht;              ///< current height of the ball's centre [ft]
    Real launchX;         ///< ball X at the run start [scene units]
    bool soundOn = false; ///< bounce sound wanted for this run
    int camMode = 0;      ///< a CameraItem: 0 Top, 1 Ground, 2 Ride it!
    int startDelay = 0;   ///< hold ticks at the start of every run
    int delayLeft = 0;    ///< hold ticks still to wait
    std::string unitCode; ///< "E" feet; any other value metres
};

/// The items of the height list, numbers in the unit of measure.
extern const std::array<std::string_view, heightItemCount> heightItems;

} // namespace vimbrel
