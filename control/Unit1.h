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
class TFForm;
class TForm2;

/// The control window: every setting of a run, Go/Stop, the readouts and the menu whose
/// function keys act from every window of the program.
class TForm1 : public QMainWindow, private RunHost {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Handlers, named after their controls and events.
    void FormCreate(QObject* sender);
    void FormDestroy(QObject* sender);
    void Button1Click(QObject* sender);
    void newGrav(QObject* sender);
    void newHt(QObject* sender);
    void Timer1Timer(QObject* sender);
    void RadioGroup1Click(QObject* sender);
    void TopClick(QObject* sender);
    void gouundClick(QObject* sender);
    void rideClick(QObject* sender);
    void unClick(QObject* sender);
    void Help(QObject* sender);
    void ExitClick(QObject* sender);

    /// The help window, which F1 shows; the program hands it over once both exist.
    void setHelpWindow(TForm2* help) { Form2 = help; }

    RunState& runState() { return state; }
    TFForm* viewWindow() const { return view.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct TestAccess; // the tests' one way in to the controls

    // Controls, by their designed names.
    QPushButton* Button1 = nullptr;
    QFrame* Panel1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    EditCombo* ComboBox1 = nullptr;
    EditCombo* ComboBox2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* RadioGroup2Items = nullptr;
    QCheckBox* SoundCheckBox = nullptr;
    MediaPlayer MediaPlayer1;
    TickTimer Timer1;
    QAction *Go = nullptr, *Top1 = nullptr, *Bottom1 = nullptr, *Rise1 = nullptr, *Help1 = nullptr,
            *Exit1 = nullptr;
    QList<QAction*> menuItems;      ///< all twelve, blanks included, in order
    Announcer* announcer = nullptr; ///< the run's start and end, for the screen reader

    void loadDesign();
    void describeUnits(); ///< each box and readout is described by its unit label
    void wireEvents();
    void chooseCamera(int item); ///< the menu's camera items
    /// Checks the camera item; a change of the checked item raises the group's click.
    void selectCamera(int item);

    // RunHost
    bool timerEnabled() const override { return Timer1.enabled(); }
    void setTimerEnabled(bool on) override { Timer1.setEnabled(on); }
    void setTimerInterval(int ms) override { Timer1.setInterval(ms); }
    void setGoCaptions(std::string_view button, std::string_view menuItem) override;
    Settings settings() const override;
    void setBoxTexts(const std::string& gravity, const std::string& height) override;
    void setStartValues(const StartValues& values) override;
    void showReadouts(const std::string& height, const std::string& velocity) override;
    void openSound(const std::string& fileName) override;
    void playSound() override { MediaPlayer1.play(); }
    void closeSound() override { MediaPlayer1.close(); }

    RunState state;
    // FForm: owned, not parented, so it neither stacks above this window nor hides its menu.
    std::unique_ptr<TFForm> view;
    std::optional<BallRun> run; // made once the view holds the frame
    TForm2* Form2 = nullptr;    // owned by the program
};

} // namespace vimbrel
