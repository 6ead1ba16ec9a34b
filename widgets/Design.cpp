#include "widgets/Design.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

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

QRect wholeDevicePixels(const QRect& r) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    int step = 1; // the fewest logical pixels that make whole device pixels
    while (step < 8 && std::abs(step * ratio - std::round(step * ratio)) > 1e-6)
        ++step;
    auto snap = [step](int v) { return qRound(double(v) / step) * step; };
    return QRect(QPoint(snap(r.left()), snap(r.top())),
                 QPoint(snap(r.right() + 1) - 1, snap(r.bottom() + 1) - 1));
}

QLabel* designLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void placeControl(QWidget* w, int left, int top, int width, int height) {
    const QSize hint = w->sizeHint();
    w->setGeometry(design(left), design(top), std::max(design(width), hint.width()),
                   std::max(design(height), std::min(hint.height(), design(height) + 6)));
}

namespace {

/// Puts a made window by its frame once it is first exposed, when the window manager has
/// framed it and its frame extents are known, then goes. Measured under openbox:
/// QWindow::setFramePosition at that point leaves the window where it is, so the client
/// area is placed, the frame's width inside of the corner. Given an outer size, the client
/// area becomes that size less the frame.
class FramePlacer : public QObject {
public:
    FramePlacer(QWindow* window, QPoint outerCorner, QSize outerSize)
        : QObject(window), corner(outerCorner), size(outerSize) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            const QMargins frame = window->frameMargins();
            const QPoint client = corner + QPoint(frame.left(), frame.top());
            if (size.isValid())
                window->setGeometry(QRect(client, size.shrunkBy(frame)));
            else
                window->setPosition(client);
            deleteLater();
        }
        return false;
    }

private:
    QPoint corner;
    QSize size; // invalid: keep the size
};

} // namespace

void placeOuterCorner(QWidget* window, QPoint corner) {
    window->move(corner);
    if (window->testAttribute(Qt::WA_WState_Created) && window->windowHandle())
        new FramePlacer(window->windowHandle(), corner, QSize());
}

void placeOuterRect(QWidget* window, const QRect& outer) {
    window->setGeometry(outer); // no frame yet: client area and outer size agree
    if (window->testAttribute(Qt::WA_WState_Created) && window->windowHandle())
        new FramePlacer(window->windowHandle(), outer.topLeft(), outer.size());
}

} // namespace vimbrel
