#pragma once
// The frames of real runs, from the core alone: the same sequence for our view and for the
// bare OpenGL baseline.
#include "control/BallRun.h"

#include <vector>

namespace vimbrel::bench {

/// A control window that does nothing, for the tick and the frame sequence.
struct NullHost : RunHost {
    bool enabled = false;
    int interval = 1000;
    bool timerEnabled() const override { return enabled; }
    void setTimerEnabled(bool on) override { enabled = on; }
    int timerInterval() const override { return interval; }
    void setTimerInterval(int ms) override { interval = ms; }
    void setGoCaptions(std::string_view, std::string_view) override {}
    int cameraIndex() const override { return camera; }
    bool soundChecked() const override { return false; }
    int gravityIndex() const override { return 0; }
    std::string gravityText() const override { return {}; }
    int heightIndex() const override { return 10; }
    std::string heightItemText(int i) const override { return std::string(heightItems[i]); }
    std::string heightText() const override { return {}; }
    int bouncePosition() const override { return 70; }
    void setGravityText(const std::string&) override {}
    void setHeightText(const std::string&) override {}
    void setHeightReadout(const std::string&) override {}
    void setVelocityReadout(const std::string&) override {}
    void openSound(const std::string&) override {}
    void playSound() override {}
    void closeSound() override {}
    void remoteFrame(const FrameParams& f) override {
        if (frames) frames->push_back(f);
    }
    int camera = 1;
    std::vector<FrameParams>* frames = nullptr;
};

/// Default runs to rest, one after another, through the three cameras in turn.
inline std::vector<FrameParams> frameSequence(std::size_t count) {
    std::vector<FrameParams> frames;
    frames.reserve(count + 100);
    RunState s;
    FrameParams f;
    NullHost host;
    BallRun run(s, f, host);
    startUpConstants(s);
    run.startUpBall();
    host.frames = &frames;
    while (frames.size() < count) {
        host.camera = (host.camera + 1) % 3;
        run.Button1Click();
        while (host.enabled)
            run.Timer1Timer();
    }
    frames.resize(count);
    return frames;
}

} // namespace vimbrel::bench
