#include "control/Platform.h"
#include "control/Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "vimbrel: no display found (DISPLAY is not set); start it on a desktop "
                     "or under xvfb-run.\n");
        return 1;
    }
    vimbrel::choosePlatformForSession();
    QApplication app(argc, argv);
    vimbrel::startProgram();
    const int result = QApplication::exec();
    vimbrel::shutDownProgram();
    return result;
}
