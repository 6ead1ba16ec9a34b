// Writes our icon: vimbrel.svg, vimbrel-32.png (32 x 32, 16 colours), vimbrel-48.png and
// vimbrel.ico (16, 32, 48 and 256 pixels, for the Windows program and its installer).
#include "widgets/Icon.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

/// An icon file whose images are PNG streams, as Windows reads them since Vista.
bool saveIco(const QString& path, std::initializer_list<int> sizes) {
    QByteArray head, images;
    auto put = [&head](auto value) {
        const auto le = qToLittleEndian(value);
        head.append(reinterpret_cast<const char*>(&le), sizeof le);
    };
    put(quint16(0)); // reserved
    put(quint16(1)); // an icon, not a cursor
    put(quint16(sizes.size()));
    const int dataStart = 6 + 16 * int(sizes.size());
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!vimbrel::iconImage(size).save(&buffer, "PNG")) return false;
        put(quint8(size % 256)); // 0 stands for 256
        put(quint8(size % 256));
        put(quint8(0)); // no palette
        put(quint8(0));
        put(quint16(1));  // planes
        put(quint16(32)); // bits per pixel
        put(quint32(png.size()));
        put(quint32(dataStart + images.size()));
        images += png;
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head + images) == head.size() + images.size();
}

} // namespace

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
                    vimbrel::iconImage(48).save(dir + "/vimbrel-48.png") &&
                    saveIco(dir + "/vimbrel.ico", {16, 32, 48, 256});
    return ok ? 0 : 1;
}
