#include "widgets/Icon.h"

#include "core/Scene.h"

#include <QPainter>
#include <QPainterPath>

namespace vimbrel {

namespace {

// The picture on a 32-unit square.
struct Shape {
    enum Kind { Rect, Ellipse } kind;
    double x, y, w, h;
    QRgb colour;
};

QRgb rgb(const Colour& c) {
    return qRgb(channel8(c.red), channel8(c.green), channel8(c.blue));
}

// The colours of the view.
const Shape shapes[] = {
    {Shape::Rect, 0, 0, 32, 32, rgb(skyColour)},
    {Shape::Rect, 0, 20, 32, 12, rgb(groundFields[0].colour)}, // ground
    {Shape::Rect, 0, 23, 32, 7, rgb(groundFields[1].colour)},  // lane
    {Shape::Rect, 0, 23, 32, 1, rgb(gridColour)},              // lane edges
    {Shape::Rect, 0, 29, 32, 1, rgb(gridColour)},
    {Shape::Rect, 6, 23, 1, 7, rgb(gridColour)}, // distance lines
    {Shape::Rect, 16, 23, 1, 7, rgb(gridColour)},
    {Shape::Rect, 26, 23, 1, 7, rgb(gridColour)},
    {Shape::Ellipse, 10, 25, 12, 3, rgb(shadowColour)},
    {Shape::Ellipse, 9, 3, 14, 14, rgb(ballColour)},
    {Shape::Ellipse, 12, 6, 4, 4, qRgb(0xd0, 0xff, 0xb8)}, // the ball's highlight
};

} // namespace

QString iconSvg() {
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                 "height=\"32\" viewBox=\"0 0 32 32\">\n");
    for (const Shape& s : shapes) {
        const QString fill = QColor(s.colour).name();
        if (s.kind == Shape::Rect)
            svg += QStringLiteral(
                       "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                       .arg(s.x)
                       .arg(s.y)
                       .arg(s.w)
                       .arg(s.h)
                       .arg(fill);
        else
            svg +=
                QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n")
                    .arg(s.x + s.w / 2)
                    .arg(s.y + s.h / 2)
                    .arg(s.w / 2)
                    .arg(s.h / 2)
                    .arg(fill);
    }
    return svg + QStringLiteral("</svg>\n");
}

QImage iconImage(int size, bool sixteenColours) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    for (const Shape& s : shapes) {
        p.setBrush(QColor(s.colour));
        if (s.kind == Shape::Rect)
            p.drawRect(QRectF(s.x, s.y, s.w, s.h));
        else
            p.drawEllipse(QRectF(s.x, s.y, s.w, s.h));
    }
    p.end();
    if (!sixteenColours) return image;
    QList<QRgb> palette;
    for (const Shape& s : shapes)
        if (!palette.contains(s.colour)) palette.append(s.colour);
    while (palette.size() < 16)
        palette.append(qRgb(0x40, 0x40, 0x40 + 16 * palette.size()));
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

} // namespace vimbrel
