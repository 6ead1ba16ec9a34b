#pragma once
#include "core/FrameParams.h"
#include "core/RunState.h"

#include <functional>
#include <string>
#include <string_view>

namespace vimbrel {

/// What the run needs of the control window: its settings, its captions and readouts, its
/// timer and its hidden sound player. The window implements it over real widgets, the tests
/// over plain fields, the web page over its page's elements (and FrameView over its canvas).
/// Every call does one thing the run's order of effects depends on: when an error stops a
/// handler, what was called is done and nothing after it is.
class RunHost {
public:
    /// The controls a run start reads, all at once: reading them changes nothing.
    struct Settings {
        int camera = -1;         ///< the camera group's selected item (a CameraItem); -1 none
        bool sound = false;      ///< the Sound check box
        int gravityItem = -1;    ///< the gravity list's selected item; -1 when one was typed
        std::string gravityText; ///< the gravity box's text
        /// The height list's selected item, or the height box's text when none is selected.
        std::string heightText;
        int bounce = 0; ///< the bounciness slider's position, 2 (Thud) to 100 (Bouncy)
    };

    /// Start-up's values of the controls. Like every change the program makes they raise no
    /// change event, except the camera group's selection, which raises the group's click
    /// (BallRun::setCamera) when it changes the selected item; they are set in this order.
    struct StartValues {
        int camera;
        int bounce;
        int gravityItem;
        int heightItem;
        bool sound;
    };

    virtual ~RunHost() = default;

    /// The tick timer: a run is active exactly while it is enabled.
    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual void setTimerInterval(int ms) = 0;

    /// The captions of the Go/Stop button and of the menu's Go item.
    virtual void setGoCaptions(std::string_view button, std::string_view menuItem) = 0;

    virtual Settings settings() const = 0;
    /// The gravity [g] and the height, normalised, written back into their boxes.
    virtual void setBoxTexts(const std::string& gravity, const std::string& height) = 0;
    virtual void setStartValues(const StartValues& values) = 0;

    /// The height and velocity readouts.
    virtual void showReadouts(const std::string& height, const std::string& velocity) = 0;

    /// The bounce sound: open sets the file name and opens it; play does not wait.
    virtual void openSound(const std::string& fileName) = 0;
    virtual void playSound() = 0;
    virtual void closeSound() = 0;
};

/// The view as the run sees it: it holds the frame parameters, which the run writes in place,
/// and draws and presents them in showFrame before returning.
class FrameView {
public:
    virtual FrameParams& frame() = 0;
    virtual void showFrame() = 0;

protected:
    ~FrameView() = default;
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
    BallRun(RunState& runState, FrameView& frameView, RunHost& runHost)
        : state(runState), view(frameView), frame(frameView.frame()), host(runHost) {}

    /// Go while no run is active starts one; Go during a run stops it and drops its speed.
    void goOrStop();
    /// A new gravity or height: whatever runs now, a fresh run starts.
    void restart();
    /// One step of the run: the hold, or the ball's fall, bounce or rise; then the readouts
    /// and the frame.
    void tick();
    /// The camera chosen (a CameraItem) becomes the run's, and a tick shows it at once.
    void setCamera(int item);

    /// Start-up once the view exists (startUpProgram's last step): the controls' start values
    /// (core/Defaults.h), the camera's first, whose click runs the first tick, the presets,
    /// and the ball hanging at its start height, drawn by an idle tick.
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
    FrameView& view;
    FrameParams& frame; ///< the view's
    RunHost& host;
};

/// Start-up's first steps, before the view exists: the hold length and the unit.
void startUpConstants(RunState& s);

/// The program's start-up, in its order: startUpConstants, then `openView`, which makes and
/// shows the view and returns the run over it, then that run's BallRun::startUp. The window,
/// the page and the tests all start this way; an error stops it with the earlier steps done.
void startUpProgram(RunState& s, const std::function<BallRun&()>& openView);

/// The items of the unit of measure group.
enum UnitItem : int { unitFeet = 0, unitMetres = 1 };
/// The units switch: item unitFeet gives feet, any other metres. Returns whether it is feet.
bool switchUnit(RunState& s, int item);

/// Eye, aim and shadow for the state's camera, from the ball's position in the frame.
void placeCamera(const RunState& s, FrameParams& f);

/// The two readout texts for a height [ft] and a speed [ft per tick] in the given unit.
std::string heightReadout(double ht, std::string_view unitCode);
std::string velocityReadout(double vel, std::string_view unitCode);

} // namespace vimbrel
