#include "control/Program.h"

#include "control/Unit1.h"
#include "help/Unit2.h"
#include "widgets/Icon.h"

#include <QApplication>

#include <memory>

namespace vimbrel {

TForm1* Form1 = nullptr;
TFForm* FForm = nullptr;
TForm2* Form2 = nullptr;

namespace {
// The windows start-up makes, owned here until shutdown.
std::unique_ptr<TForm1> controlWindow;
std::unique_ptr<TForm2> helpWindow;
} // namespace

void startProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Vimbrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIMBREL_VERSION));
    // Before any window exists: Wayland compositors match a window's app id to the desktop
    // entry of that name for its icon and grouping.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIMBREL_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false); // closing the control window is Exit
    QApplication::setWindowIcon(programIcon());
    controlWindow = std::make_unique<TForm1>();
    Form1 = controlWindow.get();
    FForm = Form1->viewWindow();
    helpWindow = std::make_unique<TForm2>();
    Form2 = helpWindow.get();
    Form1->show();
}

void shutDownProgram() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    helpWindow.reset();
    Form2 = nullptr;
    controlWindow.reset(); // with it the view and the sound player
    Form1 = nullptr;
    FForm = nullptr;
}

} // namespace vimbrel
