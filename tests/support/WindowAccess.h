#pragma once
// The tests' and the benchmarks' one way in to the windows' private controls.
#include "control/Program.h"
#include "control/Unit1.h"
#include "help/Unit2.h"
#include "view/MainUnit.h"

namespace vimbrel {

/// A friend of the windows: their controls, player and timer by their designed names.
struct TestAccess {
    struct ControlWindow {
        QPushButton* Button1;
        QFrame* Panel1;
        QGroupBox* RadioGroup1;
        QButtonGroup* RadioGroup1Items;
        QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
            *Label10, *Label11;
        EditCombo* ComboBox1;
        EditCombo* ComboBox2;
        QSlider* TrackBar1;
        QLineEdit* Edit1;
        QLineEdit* Edit2;
        QGroupBox* RadioGroup2;
        QButtonGroup* RadioGroup2Items;
        QCheckBox* SoundCheckBox;
        const MediaPlayer& MediaPlayer1;
        TickTimer& Timer1;
        QAction *Go, *Top1, *Bottom1, *Rise1, *Help1, *Exit1;
        const QList<QAction*>& menuItems;
    };
    static ControlWindow of(TForm1& f) {
        return {f.Button1,       f.Panel1,
                f.RadioGroup1,   f.RadioGroup1Items,
                f.Label1,        f.Label2,
                f.Label3,        f.Label4,
                f.Label5,        f.Label6,
                f.Label7,        f.Label8,
                f.Label9,        f.Label10,
                f.Label11,       f.ComboBox1,
                f.ComboBox2,     f.TrackBar1,
                f.Edit1,         f.Edit2,
                f.RadioGroup2,   f.RadioGroup2Items,
                f.SoundCheckBox, f.MediaPlayer1,
                f.Timer1,        f.Go,
                f.Top1,          f.Bottom1,
                f.Rise1,         f.Help1,
                f.Exit1,         f.menuItems};
    }

    struct HelpWindow {
        QFrame* Panel2; ///< the instructions
        QPushButton* Button1;
        QFrame* Panel1; ///< about the program
    };
    static HelpWindow of(TForm2& f) { return {f.Panel2, f.Button1, f.Panel1}; }
};

namespace test {

/// The running program's windows; startProgram must have made one.
inline TForm1& form() {
    return runningProgram()->controlWindow();
}
inline TFForm& view() {
    return runningProgram()->viewWindow();
}
inline TForm2& help() {
    return runningProgram()->helpWindow();
}
inline TestAccess::ControlWindow controls() {
    return TestAccess::of(form());
}
inline TestAccess::HelpWindow helpControls() {
    return TestAccess::of(help());
}

} // namespace test
} // namespace vimbrel
