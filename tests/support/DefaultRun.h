#pragma once
// The default run's figures, made by the core from the program's start values: what a window
// shows after start-up, and after Go until the ball rests. The window tests compare with
// these, default_run_fixture writes them for the page's tests, and the core's tests pin them
// by hand, so a changed start value needs no figure recomputed here.
#include "support/FakeHost.h"

#include <string>
#include <vector>

namespace vimbrel::test {

struct DefaultRun {
    RunHost::StartValues start;           ///< the controls as start-up leaves them
    std::string startHeight;              ///< the height readout after start-up
    std::string startVelocity;            ///< the velocity readout after start-up
    std::string goHeight;                 ///< the height readout once Go set the run up
    std::string gravityBox, heightBox;    ///< the boxes as Go writes them back
    double xStep = 0;                     ///< the ball's forward step at first [scene units]
    std::vector<int> bounceTicks;         ///< timer ticks from Go
    int restTicks = 0;                    ///< the timer tick that ends the run
    std::string restHeight, restVelocity; ///< the readouts at rest
    double restBallX = 0;                 ///< [scene units]
};

/// The frame after start-up, Go and `ticks` timer ticks, the camera as start-up left it.
inline FrameParams defaultRunFrame(int ticks) {
    StartedProgram p;
    p.run.goOrStop();
    for (int i = 0; i < ticks; ++i)
        p.run.tick();
    return p.frame;
}

inline DefaultRun makeDefaultRun() {
    StartedProgram p;
    DefaultRun d;
    const FakeHost& h = p.host;
    d.start = {h.camera, h.bounce, h.gravityItem, h.heightItem, h.sound};
    d.startHeight = h.edit1;
    d.startVelocity = h.edit2;
    p.run.goOrStop();
    d.goHeight = h.edit1;
    d.gravityBox = h.gravityBox;
    d.heightBox = h.heightBox;
    d.xStep = p.state.xStep;
    int tick = 0;
    while (h.enabled && tick < 100000) {
        const bool wasFalling = p.state.falling;
        p.run.tick();
        ++tick;
        if (wasFalling && !p.state.falling) d.bounceTicks.push_back(tick);
    }
    d.restTicks = tick;
    d.restHeight = h.edit1;
    d.restVelocity = h.edit2;
    d.restBallX = p.frame.ballX;
    return d;
}

inline const DefaultRun& defaultRun() {
    static const DefaultRun d = makeDefaultRun();
    return d;
}

} // namespace vimbrel::test
