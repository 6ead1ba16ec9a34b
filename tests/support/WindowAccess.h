#pragma once
// The tests' and the benchmarks' one way in to the windows' private controls.
#include "control/ControlWindow.h"
#include "control/Program.h"
#include "help/HelpWindow.h"
#include "view/ViewWindow.h"

namespace vimbrel {

/// A friend of the windows: their controls, player and timer.
struct TestAccess {
    struct ControlParts {
        QPushButton* goButton;
        QFrame* settingsPanel;
        QGroupBox* cameraGroup;
        QButtonGroup* cameraItems;
        QLabel *heightLabel, *gravityLabel, *bounceLabel, *thudLabel, *bouncyLabel, *gravityUnit,
            *heightUnit, *heightReadoutLabel, *velocityLabel, *heightReadoutUnit, *velocityUnit;
        EditCombo* gravityBox;
        EditCombo* heightBox;
        QSlider* bounceSlider;
        QLineEdit* heightReadout;
        QLineEdit* velocityReadout;
        QGroupBox* unitGroup;
        QButtonGroup* unitItems;
        QCheckBox* soundBox;
        const MediaPlayer& bounceSound;
        TickTimer& tickTimer;
        QAction *goItem, *topItem, *groundItem, *rideItem, *helpItem, *exitItem;
        const QList<QAction*>& menuItems;
    };
    static ControlParts of(ControlWindow& f) {
        return {f.goButton,      f.settingsPanel,
                f.cameraGroup,   f.cameraItems,
                f.heightLabel,   f.gravityLabel,
                f.bounceLabel,   f.thudLabel,
                f.bouncyLabel,   f.gravityUnit,
                f.heightUnit,    f.heightReadoutLabel,
                f.velocityLabel, f.heightReadoutUnit,
                f.velocityUnit,  f.gravityBox,
                f.heightBox,     f.bounceSlider,
                f.heightReadout, f.velocityReadout,
                f.unitGroup,     f.unitItems,
                f.soundBox,      f.bounceSound,
                f.tickTimer,     f.goItem,
                f.topItem,       f.groundItem,
                f.rideItem,      f.helpItem,
                f.exitItem,      f.menuItems};
    }

    struct HelpParts {
        QFrame* instructions; ///< the instructions
        QPushButton* closeButton;
        QFrame* aboutPanel; ///< about the program
    };
    static HelpParts of(HelpWindow& f) { return {f.instructions, f.closeButton, f.aboutPanel}; }
};

namespace test {

/// The running program's windows; startProgram must have made one.
inline ControlWindow& form() {
    return runningProgram()->controlWindow();
}
inline ViewWindow& view() {
    return runningProgram()->viewWindow();
}
inline HelpWindow& help() {
    return runningProgram()->helpWindow();
}
inline TestAccess::ControlParts controls() {
    return TestAccess::of(form());
}
inline TestAccess::HelpParts helpControls() {
    return TestAccess::of(help());
}

} // namespace test
} // namespace vimbrel
