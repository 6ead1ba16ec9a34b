// Writes our icon: vimbrel.svg, vimbrel-32.png (32 x 32, 16 colours) and vimbrel-48.png.
#include "widgets/Icon.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUTPUT_FOLDER\n");
        return 2;
    }
    // Painting shapes into a QImage needs no application object, hence no platform plugin
    // and no runtime folder.
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QFile svg(dir + "/vimbrel.svg");
    if (!svg.open(QIODevice::WriteOnly)) return 1;
    svg.write(vimbrel::iconSvg().toUtf8());
    svg.close();
    const bool ok = vimbrel::iconImage(32, true).save(dir + "/vimbrel-32.png") &&
                    vimbrel::iconImage(48).save(dir + "/vimbrel-48.png");
    return ok ? 0 : 1;
}
