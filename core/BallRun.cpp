#include "core/BallRun.h"

#include "core/NumberText.h"

namespace vimbrel {

namespace {
bool isFeet(std::string_view unitCode) {
    return unitCode == feetCode;
}
} // namespace

std::string heightReadout(double ht, std::string_view unitCode) {
    return fixedText(isFeet(unitCode) ? ht : ht * feetToMetres, 9, 3);
}

std::string velocityReadout(double vel, std::string_view unitCode) {
    return fixedText(isFeet(unitCode) ? vel : vel * feetToMetres, 5, 3);
}

void startUpConstants(RunState& s) {
    s.startDelay = 2;
    s.unitCode = feetCode;
}

void BallRun::startUp() {
    host.selectCameraItem(cameraGround); // its click runs the first tick, on the zero state
    host.setBouncePosition(70);
    host.selectGravityItem(0);
    host.selectHeightItem(10);
    host.setSoundChecked(false);
    startUpBall();
}

void BallRun::cameraClick(int item) {
    s.camMode = item;
    Timer1Timer();
}

void BallRun::startUpBall() {
    for (int i = 0; i < gravityItemCount; ++i)
        s.gravTable[i] = gravityPresets[i];
    f.ballX = 0;
    f.ballZ = 500;
    f.ballY = 50;
    s.ht = f.ballZ * (1 / sceneUnitsPerFoot);
    s.startHt = 50;
    s.delayLeft = 0;
    Timer1Timer();
}

void BallRun::Button1Click() {
    if (host.timerEnabled()) {
        host.setTimerEnabled(false);
        host.setGoCaptions("Go", "F5=Go");
        s.vel = 0;
        return;
    }
    host.setGoCaptions("Stop", "F5=Stop");
    Timer1Start();
}

void BallRun::Timer1Start() {
    host.setTimerInterval(tickInterval);
    s.camMode = host.cameraIndex();
    s.soundOn = host.soundChecked();

    const int gravityIndex = host.gravityIndex();
    if (gravityIndex >= 0 && gravityIndex < gravityItemCount)
        s.grav = s.gravTable[gravityIndex];
    else
        s.grav = textToNumber(host.gravityText());
    s.grav = s.grav * feetPerSecondSquaredPerG;

    const int heightIndex = host.heightIndex();
    s.startHt =
        textToNumber(heightIndex >= 0 ? host.heightItemText(heightIndex) : host.heightText());
    if (!(s.startHt >= 0)) s.startHt = 1;
    if (!isFeet(s.unitCode)) s.startHt = s.startHt * metresToFeet;

    s.bounceFac = host.bouncePosition() * 0.01;
    if (s.bounceFac > 0.98) s.bounceFac = 0.98;
    if (s.bounceFac < 0) s.bounceFac = 0;

    host.setGravityText(fixedText(s.grav * (1 / feetPerSecondSquaredPerG), 5, 3)); // in g
    host.setHeightText(
        fixedText(isFeet(s.unitCode) ? double(s.startHt) : s.startHt * feetToMetres, 9, 0));

    s.falling = true;
    s.xStep = (1 - s.bounceFac) * 5 + 3;
    s.velStep = s.grav / (1000.0 / host.timerInterval());
    s.ht = s.startHt;
    f.ballX = 0;
    f.ballY = 50;
    s.launchX = f.ballX;
    s.delayLeft = 0;
    Timer1Timer(); // shows the ball at its drop height; the timer is still disabled
    s.delayLeft = s.startDelay;
    host.setTimerEnabled(true);
    if (s.soundOn) host.openSound("bounce.wav");
}

void BallRun::endRun() {
    Timer1End();
    if (s.soundOn) host.closeSound();
}

void BallRun::Timer1End() {
    host.setGoCaptions("Go", "F5=Go");
    host.setTimerEnabled(false);
}

void BallRun::restart() {
    if (host.timerEnabled()) {
        host.setTimerEnabled(false);
        s.vel = 0;
    }
    Button1Click();
}

void BallRun::Timer1Timer() {
    try {
        if (s.delayLeft > 0) {
            if (host.timerEnabled()) s.delayLeft = s.delayLeft - 1;
        } else {
            if (host.timerEnabled()) physicsStep();
            f.ballZ = s.ht * sceneUnitsPerFoot;
            if (host.timerEnabled()) f.ballX = f.ballX + s.xStep;
        }
        writeReadouts();
        placeCamera(s, f);
        host.remoteFrame();
    } catch (const FloatOverflow&) {
        // Left running, the next tick would overflow again, every 10 ms: end the run first,
        // as a run that comes to rest ends, and drop its speed as a Stop does, or the next
        // run would start with it.
        if (host.timerEnabled()) {
            endRun();
            s.vel = 0;
        }
        throw;
    }
}

void BallRun::physicsStep() {
    if (s.falling) {
        s.vel = s.vel + s.velStep;
        s.ht = s.ht - s.vel;
        if (s.ht > 0) return;
        s.ht = 0; // bounce
        s.vel = s.vel * s.bounceFac;
        s.xStep = s.xStep * 0.85;
        if (s.xStep < 1.0) s.xStep = 1.0;
        s.falling = false;
        if (s.soundOn) host.playSound(); // a failure here leaves the bounce applied
    } else {
        s.vel = s.vel - s.velStep;
        s.ht = s.ht + s.vel;
        if (s.vel > 0) return;
        s.vel = -s.vel; // apex
        s.falling = true;
        if (s.ht < 0.001) {
            s.ht = 0;
            endRun();
        }
    }
}

void BallRun::writeReadouts() {
    host.setHeightReadout(heightReadout(s.ht, s.unitCode));
    host.setVelocityReadout(velocityReadout(s.vel, s.unitCode));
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
