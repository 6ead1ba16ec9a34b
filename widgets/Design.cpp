#include "widgets/Design.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#ifdef _WIN32
#include <windows.h>
#else
#include <xcb/xcb.h>
#endif

namespace vimbrel {

#ifdef _WIN32
QString systemFace(const QString& family) {
    LOGFONTW asked{};
    asked.lfCharSet = DEFAULT_CHARSET;
    family.left(LF_FACESIZE - 1).toWCharArray(asked.lfFaceName);
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontIndirectW(&asked);
    HGDIOBJ before = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, before);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return QString::fromWCharArray(face);
}
#endif

QFont designFont(const QString& family, int pixels) {
#ifdef _WIN32
    // Where Arial is missing (Wine), the face the system gives for it, as a program asking
    // Windows for it gets; the toolkit alone would take a font of its own choosing.
    static const bool substituted = [] {
        const QString face = systemFace(arialFamily);
        if (!face.isEmpty() && face != arialFamily) QFont::insertSubstitution(arialFamily, face);
        return true;
    }();
    (void)substituted;
#endif
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    // Point sizes keep the fraction a pixel size would round away.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    f.setPointSizeF(pixels * designScale * 72.0 / dpi);
    return f;
}

QRect wholeDevicePixels(const QRect& r, const QRect& room) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    int step = 1; // the fewest logical pixels that make whole device pixels
    while (step < 8 && std::abs(step * ratio - std::round(step * ratio)) > 1e-6)
        ++step;
    // An edge rounded out of the room goes a step in: there it would be cut off.
    auto snap = [step](int v, int from, int to) {
        int s = qRound(double(v) / step) * step;
        if (s < from) s += step;
        if (s > to) s -= step;
        return s;
    };
    const bool bounded = room.isValid();
    const int left = bounded ? room.left() : INT_MIN, top = bounded ? room.top() : INT_MIN;
    const int right = bounded ? room.right() + 1 : INT_MAX,
              bottom = bounded ? room.bottom() + 1 : INT_MAX;
    return QRect(
        QPoint(snap(r.left(), left, right), snap(r.top(), top, bottom)),
        QPoint(snap(r.right() + 1, left, right) - 1, snap(r.bottom() + 1, top, bottom) - 1));
}

QLabel* designLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

int textWidth(const QWidget* w, const QString& text) {
    return w->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, text).width();
}

void placeControl(QWidget* w, int left, int top, int width, int height) {
    QSize hint = w->sizeHint();
    // A push button's caption keeps the style's margin on both sides (the Windows style's
    // hint leaves less).
    if (auto* b = qobject_cast<QPushButton*>(w))
        hint.setWidth(std::max(
            hint.width(), b->fontMetrics().horizontalAdvance(b->text()) +
                              2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)));
    w->setGeometry(design(left), design(top), std::max(design(width), hint.width()),
                   std::max(design(height), std::min(hint.height(), design(height) + 6)));
}

int makeRoom(QWidget* parent) {
    // The gap the design leaves between a label and its box (8 design pixels); a smaller one
    // reads as touching.
    const int gap = design(8);
    const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int moved = 0;
    for (;;) {
        QWidget* pushed = nullptr;
        int by = 0, pusherLeft = 0;
        for (QWidget* a : controls)
            for (QWidget* b : controls) {
                const QRect ra = a->geometry(), rb = b->geometry();
                const bool sameLine = ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
                if (b->x() <= a->x() || !sameLine || ra.right() < rb.left()) continue;
                if (!pushed || b->x() < pushed->x()) {
                    pushed = b;
                    by = ra.right() + 1 + gap - rb.left();
                    pusherLeft = a->x();
                } else if (b == pushed) {
                    by = std::max(by, ra.right() + 1 + gap - rb.left());
                    pusherLeft = std::max(pusherLeft, a->x());
                }
            }
        if (!pushed) {
            // The rightmost may still run past the parent's inner edge.
            int over = 0;
            for (QWidget* c : controls)
                over = std::max(over, c->geometry().right() - parent->contentsRect().right());
            return std::max(moved, over);
        }
        // What starts in the pushed column moves, and with it what starts right of the text
        // and stands over or under something that moves (a slider and its end labels):
        // nothing is torn apart.
        const int from = pushed->x();
        QList<QWidget*> moving;
        for (QWidget* c : controls)
            if (c->x() >= from) moving.append(c);
        for (bool grew = true; grew;) {
            grew = false;
            for (QWidget* c : controls) {
                if (c->x() <= pusherLeft || moving.contains(c)) continue;
                const QRect rc = c->geometry();
                const bool spans = std::any_of(moving.begin(), moving.end(), [&](QWidget* m) {
                    return rc.left() <= m->geometry().right() && m->geometry().left() <= rc.right();
                });
                if (spans) moving.append(c), grew = true;
            }
        }
        for (QWidget* c : moving)
            c->move(c->x() + by, c->y());
        moved += by;
    }
}

namespace {

/// A designed rectangle [design pixels] in the screen's device pixels, rounded once.
QRect inDevicePixels(const QRect& designed, qreal ratio) {
    auto px = [ratio](int v) { return int(std::lround(v * designScale * ratio)); };
    return QRect(px(designed.x()), px(designed.y()), px(designed.width()), px(designed.height()));
}

/// `outer` moved as little as needed to lie within `area` (both in device pixels); a
/// rectangle larger than the area keeps its top-left corner in it.
QRect within(QRect outer, const QRect& area) {
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    return outer;
}

/// What the controls need of the client area [device pixels], rounded up: a part of a
/// device pixel short is a cut edge.
QSize neededDevicePixels(const QWindow* window, const std::function<QSize()>& need) {
    if (!need) return {};
    const QSize n = need();
    const qreal ratio = window->devicePixelRatio();
    return QSize(int(std::ceil(n.width() * ratio - 1e-6)),
                 int(std::ceil(n.height() * ratio - 1e-6)));
}

#ifndef _WIN32
xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* c) {
    static const xcb_atom_t atom = [c] {
        const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }();
    return atom;
}

/// The frame the window manager has told on the window (_NET_FRAME_EXTENTS) [device
/// pixels]; none until it has. The toolkit's own guess at a first exposure can be the
/// window's size with a minus sign (KWin), so it is not used.
QMargins toldFrame(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, frameExtentsAtom(c), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QMargins frame;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        // left, right, top, bottom; a frame is never negative nor larger than a screen
        if (v[0] < 1000 && v[1] < 1000 && v[2] < 1000 && v[3] < 1000)
            frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(r);
    return frame;
}
#endif

/// `outer` grown where `frame` leaves its client area less than `need` (all in device
/// pixels), then moved into the screen's available area.
QRect grownAndOnScreen(const QWindow* window, QRect outer, const QMargins& frame,
                       const QSize& need) {
    outer.setWidth(std::max(outer.width(), need.width() + frame.left() + frame.right()));
    outer.setHeight(std::max(outer.height(), need.height() + frame.top() + frame.bottom()));
    const qreal ratio = window->devicePixelRatio();
    if (const QScreen* screen = window->screen()) {
        const QRect a = screen->availableGeometry();
        outer = within(
            outer, QRect(QPoint(int(std::lround(a.x() * ratio)), int(std::lround(a.y() * ratio))),
                         QSize(int(std::lround(a.width() * ratio)),
                               int(std::lround(a.height() * ratio)))));
    }
    return outer;
}

/// Puts a made window by its frame and sizes it [device pixels]: on X11 its client area goes where
/// the frame the window manager has told leaves it (the toolkit asks for static gravity, so the
/// client's place is taken as given); on Windows the system's frame is placed directly. Elsewhere
/// (Wayland) only the size counts. The client area is never smaller than `need`.
void putOuter(QWindow* window, QRect outer, const QSize& need) {
    const qreal ratio = window->devicePixelRatio();
#ifdef _WIN32
    // The frame as the toolkit has it from the system: what Windows draws, without the
    // borders Windows 10 keeps invisible.
    const QMargins frame = window->frameMargins();
    outer = grownAndOnScreen(window, outer, frame * ratio, need);
    window->resize(QSize(int(std::lround(outer.width() / ratio)) - frame.left() - frame.right(),
                         int(std::lround(outer.height() / ratio)) - frame.top() - frame.bottom()));
    window->setFramePosition(
        QPoint(int(std::lround(outer.x() / ratio)), int(std::lround(outer.y() / ratio))));
#else
    if (xcb_connection_t* c = x11Connection()) {
        const auto id = xcb_window_t(window->winId());
        const QMargins frame = toldFrame(c, id);
        outer = grownAndOnScreen(window, outer, frame, need);
        // The toolkit rounds the client area to whole logical pixels; where that reaches a
        // whole device pixel past the last one (an odd size at twice the size), widgets that
        // span it would lose their edge there, so the client area takes that pixel too.
        auto whole = [ratio](int device) {
            return std::round(device / ratio) * ratio >= device + 1 - 1e-6 ? device + 1 : device;
        };
        std::uint32_t values[4] = {
            std::uint32_t(outer.x() + frame.left()), std::uint32_t(outer.y() + frame.top()),
            std::uint32_t(std::max(1, whole(outer.width() - frame.left() - frame.right()))),
            std::uint32_t(std::max(1, whole(outer.height() - frame.top() - frame.bottom())))};
        xcb_configure_window(c, id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(c);
        return;
    }
    outer = grownAndOnScreen(window, outer, QMargins(), need);
    window->resize(QSize(int(outer.width() / ratio), int(outer.height() / ratio)));
#endif
}

/// Puts a window by its frame once it is first exposed, when the window manager has framed
/// it, and again should the window manager tell its frame only afterwards (KWin does, a
/// moment later), then goes: from then on the window is the user's to move.
class FramePlacer : public QObject
#ifndef _WIN32
    ,
                    public QAbstractNativeEventFilter
#endif
{
public:
    FramePlacer(QWindow* window, QRect designedOuter, std::function<QSize()> controlsNeed)
        : QObject(window), target(window), designed(designedOuter), need(std::move(controlsNeed)) {
        setObjectName(name);
        window->installEventFilter(this);
    }
    static constexpr const char* name = "vimbrelFramePlacer";
#ifndef _WIN32
    ~FramePlacer() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
#endif
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && target->isExposed()) {
            target->removeEventFilter(this);
            place();
#ifndef _WIN32
            if (x11Connection()) {
                QCoreApplication::instance()->installNativeEventFilter(this);
                QTimer::singleShot(frameTellingTime, this, [this] { deleteLater(); });
                return false;
            }
#endif
            deleteLater();
        }
        return false;
    }
#ifndef _WIN32
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        if (p->window == xcb_window_t(target->winId()) &&
            p->atom == frameExtentsAtom(x11Connection()))
            place();
        return false;
    }
#endif

private:
    void place() {
        putOuter(target, inDevicePixels(designed, target->devicePixelRatio()),
                 neededDevicePixels(target, need));
    }

    static constexpr int frameTellingTime = 2000; // [ms] after the first exposure
    QWindow* target;
    QRect designed; // [design pixels]
    std::function<QSize()> need;
};

/// The window's native window, made now if need be, so it can be placed when it first shows.
QWindow* made(QWidget* window) {
    (void)window->winId();
    return window->windowHandle();
}

} // namespace

QSize inDevicePixels(const QSize& designed, qreal ratio) {
    return inDevicePixels(QRect(QPoint(0, 0), designed), ratio).size();
}

void placeOuterRect(QWidget* window, const QRect& designedOuter, std::function<QSize()> need) {
    // Until it is framed: client area and outer rectangle agree.
    window->setGeometry(designRect(designedOuter.x(), designedOuter.y(), designedOuter.width(),
                                   designedOuter.height()));
    QWindow* native = made(window);
    // A later placement wins over one still waiting for the first exposure.
    for (QObject* earlier : native->findChildren<QObject*>(QLatin1String(FramePlacer::name),
                                                           Qt::FindDirectChildrenOnly))
        delete earlier;
#ifdef _WIN32
    // Windows frames a window when it is made: its outer rectangle can be set at once.
    putOuter(native, inDevicePixels(designedOuter, native->devicePixelRatio()),
             neededDevicePixels(native, need));
#endif
    new FramePlacer(native, designedOuter, std::move(need));
}

} // namespace vimbrel
