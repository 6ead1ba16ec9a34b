#pragma once
#include "control/BallRun.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vimbrel::test {

/// The control window reduced to fields, with a log of what the run did to it.
struct FakeHost : RunHost {
    bool enabled = false;
    int interval = 1000;
    std::string button = "Go", menuItem = "F5=Go";
    int camera = 1;
    bool sound = false;
    int gravityItem = 0;
    std::string gravityBox = "Earth ( 1 g)";
    int heightItem = 10;
    std::string heightBox = "50";
    int bounce = 70;
    std::string edit1, edit2;
    int frames = 0;
    FrameParams lastFrame;
    bool soundOpen = false;
    std::string openError; ///< thrown by openSound when not empty
    int plays = 0, closes = 0;
    std::vector<std::string> log;

    bool timerEnabled() const override { return enabled; }
    void setTimerEnabled(bool on) override {
        enabled = on;
        log.push_back(on ? "enable" : "disable");
    }
    int timerInterval() const override { return interval; }
    void setTimerInterval(int ms) override { interval = ms; }
    void setGoCaptions(std::string_view b, std::string_view m) override {
        button = b;
        menuItem = m;
    }
    int cameraIndex() const override { return camera; }
    bool soundChecked() const override { return sound; }
    int gravityIndex() const override { return gravityItem; }
    std::string gravityText() const override { return gravityBox; }
    int heightIndex() const override { return heightItem; }
    std::string heightItemText(int i) const override { return std::string(heightItems.at(i)); }
    std::string heightText() const override { return heightBox; }
    int bouncePosition() const override { return bounce; }
    void setGravityText(const std::string& t) override {
        gravityBox = t;
        log.push_back("gravity text");
    }
    void setHeightText(const std::string& t) override {
        heightBox = t;
        log.push_back("height text");
    }
    void setHeightReadout(const std::string& t) override { edit1 = t; }
    void setVelocityReadout(const std::string& t) override { edit2 = t; }
    void openSound(const std::string& name) override {
        log.push_back("open " + name);
        soundOpen = false;
        if (!openError.empty()) throw std::runtime_error(openError);
        soundOpen = true;
    }
    void playSound() override {
        if (!soundOpen) throw std::runtime_error("No MCI device open");
        ++plays;
    }
    void closeSound() override {
        ++closes;
        soundOpen = false;
    }
    void remoteFrame(const FrameParams& f) override {
        ++frames;
        lastFrame = f;
        log.push_back("frame");
    }

    /// Types text into a box: the box then has no selected item.
    void typeGravity(std::string t) {
        gravityItem = -1;
        gravityBox = std::move(t);
    }
    void typeHeight(std::string t) {
        heightItem = -1;
        heightBox = std::move(t);
    }
};

/// The program as it stands when start-up ends: the state, the view's frame and the window.
struct StartedProgram {
    RunState state;
    FrameParams frame = FrameParams::atViewCreation();
    FakeHost host;
    BallRun run{state, frame, host};

    StartedProgram() {
        // As the control window does it: the timer as designed, the Ground camera's click,
        // the controls' start values, then the ball.
        host.enabled = true;
        host.interval = 1000;
        startUpConstants(state);
        state.camMode = 1;
        run.Timer1Timer();
        run.startUpBall();
        host.log.clear();
        host.frames = 0;
    }

    /// Presses Go and then delivers timer ticks as long as the run is active, up to `max`.
    int goAndTick(int max) {
        run.Button1Click();
        int ticks = 0;
        while (host.enabled && ticks < max) {
            run.Timer1Timer();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace vimbrel::test
