#include "control/CommandLine.h"
#include "control/Platform.h"
#include "control/Program.h"
#include "i18n/Translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// While the toolkit starts: its plugin loader's words are held back, so that a platform that
// cannot start gives one line of ours and a plain exit instead of a core dump.
QtMessageHandler outerHandler = nullptr;
QString loaderSaid;

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line =
            vimbrel::translatedEarly(vimbrel::platformFailureMessage(loaderSaid.toStdString()));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::_Exit(1); // inside the toolkit's constructor: nothing to tidy
    }
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0)
        loaderSaid += text + '\n';
    else
        outerHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    // Before any display is needed: --help and --version work over ssh too.
    const vimbrel::CommandLine line = vimbrel::readCommandLine(argc, argv);
    if (line.exitStatus) return *line.exitStatus;
#ifndef _WIN32
    // Windows always has its desktop; elsewhere a missing display is said plainly.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM") && !line.platformGiven) {
        //: A line on standard error; DISPLAY and xvfb-run are names, not to be translated
        const vimbrel::Message noDisplay{
            "vimbrel::Startup",
            QT_TRANSLATE_NOOP("vimbrel::Startup", "vimbrel: no display found (DISPLAY is not "
                                                  "set); start it on a desktop or under "
                                                  "xvfb-run.")};
        std::fprintf(stderr, "%s\n", vimbrel::translatedEarly(noDisplay).toLocal8Bit().constData());
        return 1;
    }
#endif
    vimbrel::choosePlatformForSession();
    outerHandler = qInstallMessageHandler(whileStarting);
    QApplication app(argc, argv);
    qInstallMessageHandler(outerHandler);
    // What the loader said on the way to a platform that did start (a fallback) still counts.
    if (!loaderSaid.isEmpty()) qWarning("%s", qPrintable(loaderSaid.trimmed()));
    const vimbrel::Program program;
    return QApplication::exec();
}
