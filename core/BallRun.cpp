#include "core/BallRun.h"

#include "core/Defaults.h"
#include "core/NumberText.h"

namespace vimbrel {

namespace {
bool isFeet(std::string_view unitCode) {
    return unitCode == feetCode;
}
/// A height [ft] or a speed [ft per tick] in the unit of measure: as it is, or in metres.
double fromFeet(double feet, std::string_view unitCode) {
    return isFeet(unitCode) ? feet : feet * feetToMetres;
}
} // namespace

std::string heightReadout(double ht, std::string_view unitCode) {
    return fixedText(fromFeet(ht, unitCode), 9, 3);
}

// The speed is shown per tick [ft or m per tick], the step the ball takes each tick, although
// its caption says "per second": the readout shows the run's own number, unscaled.
std::string velocityReadout(double vel, std::string_view unitCode) {
    return fixedText(fromFeet(vel, unitCode), 5, 3);
}

void startUpConstants(RunState& s) {
    s.startDelay = defaults::startDelay;
    s.unitCode = defaults::unitCode;
}

void startUpProgram(RunState& s, const std::function<BallRun&()>& openView) {
    startUpConstants(s);
    openView().startUp();
}

bool switchUnit(RunState& s, int item) {
    s.unitCode = item == unitFeet ? feetCode : metresCode;
    return isFeet(s.unitCode);
}

void BallRun::startUp() {
    // The Ground camera's click runs the first tick, on the zero state.
    host.setStartValues({defaults::camera, defaults::bounce, defaults::gravityItem,
                         defaults::heightItem, defaults::sound});
    startUpBall();
}

void BallRun::setCamera(int item) {
    state.camMode = item;
    tick();
}

void BallRun::startUpBall() {
    for (int i = 0; i < gravityItemCount; ++i)
        state.gravTable[i] = gravityPresets[i];
    frame.ballX = 0;
    frame.ballZ = defaults::ballHeight * sceneUnitsPerFoot;
    frame.ballY = 50;
    state.ht = frame.ballZ * (1 / sceneUnitsPerFoot);
    state.startHt = defaults::ballHeight;
    state.delayLeft = 0;
    tick();
}

void BallRun::goOrStop() {
    if (host.timerEnabled()) {
        host.setTimerEnabled(false);
        host.setGoCaptions("Go", "F5=Go");
        state.vel = 0;
        return;
    }
    host.setGoCaptions("Stop", "F5=Stop");
    startRun();
}

void BallRun::startRun() {
    host.setTimerInterval(tickInterval);
    const RunHost::Settings in = host.settings();
    state.camMode = in.camera;
    state.soundOn = in.sound;

    if (in.gravityItem >= 0 && in.gravityItem < gravityItemCount)
        state.grav = state.gravTable[in.gravityItem];
    else
        state.grav = textToNumber(in.gravityText);
    state.grav = state.grav * feetPerSecondSquaredPerG;

    state.startHt = textToNumber(in.heightText);
    if (!(state.startHt >= 0)) state.startHt = 1;
    if (!isFeet(state.unitCode)) state.startHt = state.startHt * metresToFeet;

    state.bounceFac = in.bounce * 0.01;
    if (state.bounceFac > 0.98) state.bounceFac = 0.98;
    if (state.bounceFac < 0) state.bounceFac = 0;

    host.setBoxTexts(fixedText(state.grav * (1 / feetPerSecondSquaredPerG), 5, 3), // in g
                     fixedText(fromFeet(state.startHt, state.unitCode), 9, 0));

    state.falling = true;
    state.xStep = (1 - state.bounceFac) * 5 + 3;
    state.velStep = state.grav / (1000.0 / tickInterval);
    state.ht = state.startHt;
    frame.ballX = 0;
    frame.ballY = 50;
    state.launchX = frame.ballX;
    state.delayLeft = 0;
    tick(); // shows the ball at its drop height; the timer is still disabled
    state.delayLeft = state.startDelay;
    host.setTimerEnabled(true);
    if (state.soundOn) host.openSound("bounce.wav");
}

void BallRun::endRun() {
    host.setGoCaptions("Go", "F5=Go");
    host.setTimerEnabled(false);
    if (state.soundOn) host.closeSound();
}

void BallRun::restart() {
    if (host.timerEnabled()) {
        host.setTimerEnabled(false);
        state.vel = 0;
    }
    goOrStop();
}

void BallRun::tick() {
    try {
        if (state.delayLeft > 0) {
            if (host.timerEnabled()) state.delayLeft = state.delayLeft - 1;
        } else {
            if (host.timerEnabled()) physicsStep();
            frame.ballZ = state.ht * sceneUnitsPerFoot;
            if (host.timerEnabled()) frame.ballX = frame.ballX + state.xStep;
        }
        writeReadouts();
        placeCamera(state, frame);
        view.showFrame();
    } catch (const FloatOverflow&) {
        // Left running, the next tick would overflow again, every 10 ms: end the run first,
        // as a run that comes to rest ends, and drop its speed as a Stop does, or the next
        // run would start with it.
        if (host.timerEnabled()) {
            endRun();
            state.vel = 0;
        }
        throw;
    }
}

void BallRun::physicsStep() {
    if (state.falling) {
        state.vel = state.vel + state.velStep;
        state.ht = state.ht - state.vel;
        if (state.ht > 0) return;
        state.ht = 0; // bounce
        state.vel = state.vel * state.bounceFac;
        state.xStep = state.xStep * 0.85;
        if (state.xStep < 1.0) state.xStep = 1.0;
        state.falling = false;
        if (state.soundOn) host.playSound(); // a failure here leaves the bounce applied
    } else {
        state.vel = state.vel - state.velStep;
        state.ht = state.ht + state.vel;
        if (state.vel > 0) return;
        state.vel = -state.vel; // apex
        state.falling = true;
        if (state.ht < 0.001) {
            state.ht = 0;
            endRun();
        }
    }
}

void BallRun::writeReadouts() {
    host.showReadouts(heightReadout(state.ht, state.unitCode),
                      velocityReadout(state.vel, state.unitCode));
}

void placeCamera(const RunState& s, FrameParams& f) {
    switch (s.camMode) {
    case cameraTop: // Top: fixed behind the launch point, a little above the drop height
        f.eyeX = s.launchX - 75;
        f.eyeY = -20;
        f.eyeZ = s.startHt * sceneUnitsPerFoot + 50 + s.startHt * 0.01;
        f.aimX = f.ballX + 200;
        f.aimY = 0;
        f.aimZ = f.ballZ * 0.9;
        break;
    case cameraGround: // Ground: low beside the lane, following at half the ball's speed
        f.eyeX = f.ballX * 0.5 + 250;
        f.eyeY = -300 - s.startHt * 0.2;
        f.eyeZ = 60;
        f.aimX = f.ballX;
        f.aimY = 0;
        if (f.ballZ > 1000)
            f.aimZ = f.ballZ * 0.54;
        else if (f.ballZ > 600)
            f.aimZ = f.ballZ * 0.35 + 100;
        else if (f.ballZ > 400)
            f.aimZ = f.ballZ * 0.15 + 220;
        else
            f.aimZ = 280;
        break;
    case cameraRide: // Ride it!: travels with the ball
        f.eyeX = f.ballX - 75;
        f.eyeY = -20;
        f.eyeZ = f.ballZ + 50 + f.ballZ * 0.01;
        f.aimX = f.eyeX + 200;
        f.aimY = 0;
        f.aimZ = f.ballZ * 0.9;
        break;
    default:
        break;
    }
    f.shadowX = s.camMode == cameraGround ? f.ballX + 5 : f.ballX - 10;
    f.shadowY = f.ballZ * 0.75 + 50;
    f.shadowZ = 1;
}

} // namespace vimbrel
