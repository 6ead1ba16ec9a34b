#pragma once
#include "core/FrameParams.h"
#include "core/RunState.h"

#include <string>
#include <string_view>

namespace vimbrel {

/// What the run needs of the control window: its controls, its timer, its hidden sound
/// player and its view. The window implements it over real widgets; tests over plain fields.
class RunHost {
public:
    virtual ~RunHost() = default;

    // Timer1: a run is active exactly while it is enabled.
    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual int timerInterval() const = 0; ///< [ms]
    virtual void setTimerInterval(int ms) = 0;

    /// Caption of Button1 and of the menu item Go.
    virtual void setGoCaptions(std::string_view button, std::string_view menuItem) = 0;

    // The settings a run start reads. An index below 0 means no item is selected.
    virtual int cameraIndex() const = 0;
    virtual bool soundChecked() const = 0;
    virtual int gravityIndex() const = 0;
    virtual std::string gravityText() const = 0;
    virtual int heightIndex() const = 0;
    virtual std::string heightItemText(int index) const = 0;
    virtual std::string heightText() const = 0;
    virtual int bouncePosition() const = 0;
    virtual void setGravityText(const std::string& text) = 0;
    virtual void setHeightText(const std::string& text) = 0;

    // Start-up's settings of the controls. Like every change the program makes they raise
    // no change event, except the camera group's selection, which raises the group's click
    // (BallRun::setCamera) when it changes the selected item.
    virtual void selectCameraItem(int item) = 0;
    virtual void setBouncePosition(int position) = 0;
    virtual void selectGravityItem(int item) = 0;
    virtual void selectHeightItem(int item) = 0;
    virtual void setSoundChecked(bool on) = 0;

    // Edit1 and Edit2.
    virtual void setHeightReadout(const std::string& text) = 0;
    virtual void setVelocityReadout(const std::string& text) = 0;

    // MediaPlayer1: open sets the file name and opens; play does not wait.
    virtual void openSound(const std::string& fileName) = 0;
    virtual void playSound() = 0;
    virtual void closeSound() = 0;

    /// The view draws and presents its frame parameters, just written in place, before
    /// returning.
    virtual void remoteFrame() = 0;
};

/// Tick interval of a run [ms].
constexpr int tickInterval = 10;
/// Gravity: one g is 32 ft/s^2.
constexpr double feetPerSecondSquaredPerG = 32;
/// Scene units are tenths of a foot.
constexpr double sceneUnitsPerFoot = 10;
/// Metric heights: feet = metres x 3.02 (not 3.2808), and back by its reciprocal,
/// 0.33112582781456956.
constexpr double metresToFeet = 3.02;
constexpr double feetToMetres = 1 / metresToFeet;

/// The ball's rules: run start and stop, the tick and the camera rig, on the one run state
/// and frame. Each function follows its handler's steps in order and throws where an error
/// arises, so a failure leaves the earlier steps done.
class BallRun {
public:
    BallRun(RunState& runState, FrameParams& viewFrame, RunHost& runHost)
        : state(runState), frame(viewFrame), host(runHost) {}

    /// Go while no run is active starts one; Go during a run stops it and drops its speed.
    void goOrStop();
    /// A new gravity or height: whatever runs now, a fresh run starts.
    void restart();
    /// One step of the run: the hold, or the ball's fall, bounce or rise; then the readouts
    /// and the frame.
    void tick();
    /// The camera chosen (a CameraItem) becomes the run's, and a tick shows it at once.
    void setCamera(int item);

    /// Start-up once the view exists (startUpConstants came first): the Ground camera, whose
    /// click runs the first tick, the controls' start values, the presets, and the ball
    /// hanging at 50 ft, drawn by an idle tick. The window, the tests and the benchmarks all
    /// start this way.
    void startUp();

private:
    /// Run set-up, only while no run is active: the settings read and normalised, the ball
    /// at its drop height, the hold armed, the timer on, the sound opened.
    void startRun();
    void startUpBall();
    void physicsStep();
    /// The end of a run from inside the tick: the captions back to Go, the timer off, the
    /// sound closed.
    void endRun();
    void writeReadouts();

    RunState& state;
    FrameParams& frame; ///< the view's
    RunHost& host;
};

/// Start-up's first steps, before the view exists: the hold length and the unit.
void startUpConstants(RunState& s);

/// Eye, aim and shadow for the state's camera, from the ball's position in the frame.
void placeCamera(const RunState& s, FrameParams& f);

/// The two readout texts for a height [ft] and a speed [ft per tick] in the given unit.
std::string heightReadout(double ht, std::string_view unitCode);
std::string velocityReadout(double vel, std::string_view unitCode);

} // namespace vimbrel
