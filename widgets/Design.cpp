#include "widgets/Design.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vimbrel {

QFont designFont(const QString& family, int pixels) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    // Point sizes keep the fraction a pixel size would round away.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    f.setPointSizeF(pixels * designScale * 72.0 / dpi);
    return f;
}

void placeControl(QWidget* w, int left, int top, int width, int height) {
    const QSize hint = w->sizeHint();
    w->setGeometry(design(left), design(top), std::max(design(width), hint.width()),
                   std::max(design(height), std::min(hint.height(), design(height) + 6)));
}

} // namespace vimbrel
