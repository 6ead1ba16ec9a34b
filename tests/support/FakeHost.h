#pragma once
// The control window reduced to fields, for the tests and the benchmarks alike.
#include "core/BallRun.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vimbrel::test {

/// The control window and the view reduced to fields, with a log of what the run did to
/// them. As a window starts: the timer enabled at 1000 ms, no camera selected, the boxes
/// empty, the slider at 2.
struct FakeHost : RunHost, FrameView {
    bool enabled = true;
    int interval = 1000;
    std::string button = "Go", menuItem = "F5=Go";
    int camera = -1;
    bool sound = false;
    int gravityItem = -1;
    std::string gravityBox;
    int heightItem = -1;
    std::string heightBox;
    int bounce = 2;
    std::string edit1, edit2;
    FrameParams params = FrameParams::atViewCreation();
    int frames = 0;
    bool soundOpen = false;
    std::string openError; ///< thrown by openSound when not empty
    int plays = 0, closes = 0;
    std::vector<std::string> log;
    /// Off for the tick benchmark: readout texts and the log are then not kept, so a tick
    /// costs what the core costs (and the log does not grow without end).
    bool recording = true;
    /// The camera group's click, as the toolkit raises it for a changed selection.
    std::function<void(int)> cameraChosen;

    bool timerEnabled() const override { return enabled; }
    void setTimerEnabled(bool on) override {
        enabled = on;
        note(on ? "enable" : "disable");
    }
    void setTimerInterval(int ms) override { interval = ms; }
    void setGoCaptions(std::string_view b, std::string_view m) override {
        button = b;
        menuItem = m;
    }
    Settings settings() const override {
        return {camera,
                sound,
                gravityItem,
                gravityBox,
                heightItem >= 0 ? std::string(heightItems.at(heightItem)) : heightBox,
                bounce};
    }
    void setBoxTexts(const std::string& gravity, const std::string& height) override {
        gravityBox = gravity;
        heightBox = height;
        note("box texts");
    }
    void setStartValues(const StartValues& v) override {
        if (v.camera != camera) { // choosing the selected item raises nothing
            camera = v.camera;
            if (cameraChosen) cameraChosen(v.camera);
        }
        bounce = v.bounce;
        gravityItem = v.gravityItem;
        gravityBox = gravityItems.at(v.gravityItem);
        heightItem = v.heightItem;
        heightBox = heightItems.at(v.heightItem);
        sound = v.sound;
    }
    void showReadouts(const std::string& height, const std::string& velocity) override {
        if (!recording) return;
        edit1 = height;
        edit2 = velocity;
    }
    void openSound(const std::string& name) override {
        note("open " + name);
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
    FrameParams& frame() override { return params; }
    void showFrame() override {
        ++frames;
        note("frame");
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

private:
    void note(std::string_view event) {
        if (recording) log.emplace_back(event);
    }
};

/// What a run reads that a test states instead of taking the program's start values.
struct RunInputs {
    int gravityItem;
    int heightItem;
    int bounce; ///< the slider's position
    bool sound;
    int hold; ///< hold ticks at a run's start
};
/// The run most tests watch: Earth (item 0), 50 ft (item 10), slider 70, no sound, a hold of 2.
constexpr RunInputs fiftyFeetOnEarth{0, 10, 70, false, 2};

/// The program as it stands when start-up ends: the state, the view's frame and the window.
struct StartedProgram {
    RunState state;
    FakeHost host;
    FrameParams& frame = host.params; ///< the view's
    BallRun run{state, host, host};

    StartedProgram() {
        host.cameraChosen = [this](int item) { run.setCamera(item); };
        startUpProgram(state, [this]() -> BallRun& { return run; });
        host.log.clear();
        host.frames = 0;
    }

    /// Sets the controls as a user picks them (which raises nothing here) and the hold.
    void choose(const RunInputs& in) {
        host.gravityItem = in.gravityItem;
        host.gravityBox = gravityItems.at(in.gravityItem);
        host.heightItem = in.heightItem;
        host.heightBox = heightItems.at(in.heightItem);
        host.bounce = in.bounce;
        host.sound = in.sound;
        state.startDelay = in.hold;
    }

    /// Presses Go and then delivers timer ticks as long as the run is active, up to `max`.
    int goAndTick(int max) {
        run.goOrStop();
        int ticks = 0;
        while (host.enabled && ticks < max) {
            run.tick();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace vimbrel::test
