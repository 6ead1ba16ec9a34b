#pragma once
#include "control/TickTimer.h"
#include "core/BallRun.h"
#include "sound/MediaPlayer.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace vimbrel {

class Announcer;
class EditCombo;
class ViewWindow;
class HelpWindow;

/// The control window: every setting of a run, Go/Stop, the readouts and the menu whose
/// function keys act from every window of the program.
class ControlWindow : public QMainWindow, private RunHost {
    Q_OBJECT
public:
    ControlWindow();
    ~ControlWindow() override;

    // Handlers of the controls' and the menu's events.
    void startUp(QObject* sender);
    void goClicked(QObject* sender);
    void gravityChanged(QObject* sender);
    void heightChanged(QObject* sender);
    void timerTicked(QObject* sender);
    void cameraClicked(QObject* sender);
    void topChosen(QObject* sender);
    void groundChosen(QObject* sender);
    void rideChosen(QObject* sender);
    void unitsClicked(QObject* sender);
    void showHelp(QObject* sender);
    void exitClicked(QObject* sender);

    /// The help window, which F1 shows; the program hands it over once both exist.
    void setHelpWindow(HelpWindow* help) { helpWindow = help; }

    RunState& runState() { return state; }
    ViewWindow* viewWindow() const { return view.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct TestAccess; // the tests' one way in to the controls

    // Controls, by their designed names.
    QPushButton* goButton = nullptr;
    QFrame* settingsPanel = nullptr;
    QGroupBox* cameraGroup = nullptr;
    QButtonGroup* cameraItems = nullptr;
    QLabel *heightLabel = nullptr, *gravityLabel = nullptr, *bounceLabel = nullptr,
           *thudLabel = nullptr, *bouncyLabel = nullptr, *gravityUnit = nullptr,
           *heightUnit = nullptr, *heightReadoutLabel = nullptr, *velocityLabel = nullptr,
           *heightReadoutUnit = nullptr, *velocityUnit = nullptr;
    EditCombo* gravityBox = nullptr;
    EditCombo* heightBox = nullptr;
    QSlider* bounceSlider = nullptr;
    QLineEdit* heightReadout = nullptr;
    QLineEdit* velocityReadout = nullptr;
    QGroupBox* unitGroup = nullptr;
    QButtonGroup* unitItems = nullptr;
    QCheckBox* soundBox = nullptr;
    MediaPlayer bounceSound;
    TickTimer tickTimer;
    QAction *goItem = nullptr, *topItem = nullptr, *groundItem = nullptr, *rideItem = nullptr,
            *helpItem = nullptr, *exitItem = nullptr;
    QList<QAction*> menuItems;      ///< all twelve, blanks included, in order
    Announcer* announcer = nullptr; ///< the run's start and end, for the screen reader

    void loadDesign();
    void describeUnits(); ///< each box and readout is described by its unit label
    void wireEvents();
    void chooseCamera(int item); ///< the menu's camera items
    /// Checks the camera item; a change of the checked item raises the group's click.
    void selectCamera(int item);

    // RunHost
    bool timerEnabled() const override { return tickTimer.enabled(); }
    void setTimerEnabled(bool on) override { tickTimer.setEnabled(on); }
    void setTimerInterval(int ms) override { tickTimer.setInterval(ms); }
    void setGoCaptions(std::string_view button, std::string_view menuItem) override;
    Settings settings() const override;
    void setBoxTexts(const std::string& gravity, const std::string& height) override;
    void setStartValues(const StartValues& values) override;
    void showReadouts(const std::string& height, const std::string& velocity) override;
    void openSound(const std::string& fileName) override;
    void playSound() override { bounceSound.play(); }
    void closeSound() override { bounceSound.close(); }

    RunState state;
    // The view: owned, not parented, so it neither stacks above this window nor hides its menu.
    std::unique_ptr<ViewWindow> view;
    std::optional<BallRun> run;       // made once the view holds the frame
    HelpWindow* helpWindow = nullptr; // owned by the program
};

} // namespace vimbrel
