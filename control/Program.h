#pragma once
#include "core/Message.h"

#include <memory>

namespace vimbrel {

class ControlWindow;
class HelpWindow;
class ViewWindow;

/// The program's windows from start-up to shutdown. The constructor is start-up after the
/// toolkit: the title, the control window (which makes the view), the hidden help window,
/// the control window shown. The destructor is shutdown: windows hidden, then the help and
/// the control window destroyed. main() holds it inside the toolkit's lifetime, so the
/// windows are gone before the toolkit is.
///
/// While one exists, a library that ends the process from inside the loop (Xlib and Qt's
/// X11 client call exit() when the display goes away) ends it at once with one line on
/// standard error and status 1: tearing windows down then would fault in a toolkit that is
/// half gone.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ControlWindow& controlWindow() const { return *control; }
    ViewWindow& viewWindow() const;
    HelpWindow& helpWindow() const { return *help; }

private:
    std::unique_ptr<ControlWindow> control; ///< the main window; it owns the view
    std::unique_ptr<HelpWindow> help;       ///< handed to the control window, which shows it
};

/// The line said when the process is ended while a Program exists.
//: A line on standard error when the desktop session ends under the program
constexpr const char* displayLostMessage = QT_TRANSLATE_NOOP(
    "vimbrel::Startup",
    "vimbrel: the display went away (its X server or the desktop session ended), so the "
    "program ends.");

/// One Program at a time for tests and benchmarks, which start many in one process.
void startProgram();
void shutDownProgram();
/// The one startProgram made; null before and after.
Program* runningProgram();

} // namespace vimbrel
