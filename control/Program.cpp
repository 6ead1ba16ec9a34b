#include "control/Program.h"

#include "control/ControlWindow.h"
#include "help/HelpWindow.h"
#include "i18n/Translations.h"
#include "widgets/Icon.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace vimbrel {

namespace {

bool programAlive = false;
QByteArray displayLostLine; // worded while the toolkit is there

// Registered once, after the toolkit started, so it runs before the static destructors of
// what came earlier; thread-local storage of the exiting thread is already gone by then.
void endAtOnceIfWindowsAreUp() {
    if (!programAlive) return;
    std::fprintf(stderr, "%s\n", displayLostLine.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's Wayland client says this and ends the process with _exit(1) when the compositor goes
// away: no exit handler runs there, so the program's line follows Qt's words here, and the
// process ends as Qt's client would next. Its event thread and the GUI thread can both find
// the connection broken: the second waits here for the end, so each line is said once.
QtMessageHandler beforeProgram = nullptr;
std::mutex connectionBroke;
void sayWhenWaylandBreaks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool broke = programAlive && type == QtWarningMsg &&
                       text.startsWith(QLatin1String("The Wayland connection "));
    if (broke) connectionBroke.lock(); // never unlocked: the process ends
    if (beforeProgram) beforeProgram(type, context, text);
    if (broke) {
        std::fprintf(stderr, "%s\n", displayLostLine.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

Program::Program() {
    static const bool registered = std::atexit(endAtOnceIfWindowsAreUp) == 0;
    (void)registered;
    QCoreApplication::setApplicationName(QStringLiteral("Vimbrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIMBREL_VERSION));
    // Before any window exists: Wayland compositors match a window's app id to the desktop
    // entry of that name for its icon and grouping.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIMBREL_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false); // closing the control window is Exit
    QApplication::setWindowIcon(programIcon());
    installTranslations(); // before any text is worded
    displayLostLine = translated({"vimbrel::Startup", displayLostMessage}).toLocal8Bit();
    programAlive = true;
    beforeProgram = qInstallMessageHandler(sayWhenWaylandBreaks);
    control = std::make_unique<ControlWindow>();
    help = std::make_unique<HelpWindow>();
    control->setHelpWindow(help.get());
    control->show();
}

Program::~Program() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    control->setHelpWindow(nullptr);
    help.reset();
    control.reset(); // with it the view and the sound player
    programAlive = false;
    qInstallMessageHandler(beforeProgram);
}

ViewWindow& Program::viewWindow() const {
    return *control->viewWindow();
}

namespace {
std::optional<Program>& current() {
    static std::optional<Program> program;
    return program;
}
} // namespace

void startProgram() {
    current().emplace();
}

void shutDownProgram() {
    current().reset();
}

Program* runningProgram() {
    return current() ? &*current() : nullptr;
}

} // namespace vimbrel
