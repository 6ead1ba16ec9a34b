#pragma once
// Helpers for tests that drive the real windows under Xvfb.
#include "control/ControlWindow.h"
#include "control/Program.h"
#include "core/Scene.h"
#include "help/HelpWindow.h"
#include "support/AnswerTimes.h"
#include "support/DefaultRun.h"
#include "support/ProcessStatus.h"
#include "support/WindowAccess.h"
#include "view/ViewWindow.h"
#include "widgets/DesignScale.h"
#include "widgets/EditCombo.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <functional>

#ifndef _WIN32
#include <xcb/xcb.h>
#endif

namespace vimbrel::test {

/// One of the default run's texts (support/DefaultRun.h), as a control shows it.
inline QString shown(const std::string& text) {
    return QString::fromStdString(text);
}

/// Makes a window active, as a click would; Xvfb has no window manager to do it.
inline bool activate(QWidget* w) {
    w->activateWindow();
    w->raise();
    return QTest::qWaitForWindowActive(w, 2000);
}

inline bool running() {
    return controls().tickTimer.enabled();
}

/// Types into a box as a user does: focus, then one key at a time.
inline void typeInto(EditCombo* box, const QString& text) {
    QVERIFY(activate(&form()));
    box->setFocus();
    QVERIFY(QTest::qWaitFor([box] { return box->lineEdit()->hasFocus(); }, 1000));
    box->lineEdit()->clear(); // as the program would: no change event
    QTest::keyClicks(box->lineEdit(), text);
}

/// Runs an X client tool and gives what it wrote; bounded, so a server that never answers
/// fails the check instead of hanging it.
inline QString toolOutput(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(3000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

/// The frame the window manager told on a top-level window [device pixels]: on X11 its
/// _NET_FRAME_EXTENTS, none without a window manager; on Windows the frame it draws.
inline QMargins toldFrame(QWidget* w) {
#ifdef _WIN32
    return w->windowHandle()->frameMargins() * w->windowHandle()->devicePixelRatio();
#else
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QStringList e =
        toolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                             QStringLiteral("_NET_FRAME_EXTENTS")})
            .section('=', 1)
            .split(',');
    if (e.size() != 4) return {};
    return QMargins(e[0].toInt(), e[2].toInt(), e[1].toInt(), e[3].toInt());
#endif
}

/// A top-level window's client area as the X server (or Windows) has it [device pixels,
/// screen coordinates].
inline QRect clientOnScreen(QWidget* w) {
#ifdef _WIN32
    const qreal ratio = w->windowHandle()->devicePixelRatio();
    return QRect(w->geometry().topLeft() * ratio, w->geometry().size() * ratio);
#else
    const QString info = toolOutput(QStringLiteral("xwininfo"),
                                    {QStringLiteral("-id"), QString::number(w->winId())});
    auto field = [&info](const char* name) {
        return info.section(QLatin1String(name), 1).section('\n', 0, 0).trimmed().toInt();
    };
    return QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
                 field("Height:"));
#endif
}

/// A top-level window's outer rectangle as the X server has it [device pixels]: the client
/// area's place on the screen, widened by the frame extents the window manager published on
/// it (_NET_FRAME_EXTENTS; none without a window manager). Windows draws the frame itself,
/// and Qt reads it from there.
inline QRect outerFrame(QWidget* w) {
#ifdef _WIN32
    return w->frameGeometry();
#else
    return clientOnScreen(w).marginsAdded(toldFrame(w));
#endif
}

/// The controls of a window a user sees: its named widgets and the menu bar, not the parts
/// the toolkit makes inside them.
inline QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(window) &&
            ((!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) ||
             qobject_cast<QMenuBar*>(w)))
            out.append(w);
    return out;
}

/// How far down a window's controls reach [logical pixels from the client area's top].
inline int lowestControlBottom(QWidget* window) {
    int bottom = 0;
    for (QWidget* w : controlsOf(window))
        bottom = std::max(bottom, w->mapTo(window, QPoint(0, w->height())).y());
    return bottom;
}

/// A designed rectangle [design pixels] at a window's scale [device pixels], rounded once.
inline QRect scaledDesign(QWidget* w, const QRect& designed) {
    const qreal ratio = w->windowHandle() ? w->windowHandle()->devicePixelRatio() : 1.0;
    auto px = [ratio](double v) { return int(std::lround(v * designScale * ratio)); };
    return QRect(px(designed.x()), px(designed.y()), px(designed.width()), px(designed.height()));
}

/// Where a window's designed outer rectangle [design pixels] belongs on the screen [device
/// pixels]: scaled; taller where the frame would leave the client area short of its
/// controls, by what they lack; and moved as little as needed into the screen's available
/// area.
inline QRect designedOuter(QWidget* w, const QRect& designed) {
    const qreal ratio = w->windowHandle() ? w->windowHandle()->devicePixelRatio() : 1.0;
    QRect r = scaledDesign(w, designed);
    const QMargins frame = toldFrame(w);
    const int need = int(std::ceil(lowestControlBottom(w) * ratio - 1e-6));
    r.setHeight(std::max(r.height(), need + frame.top() + frame.bottom()));
    const QRect a = w->screen()->availableGeometry();
    const QRect area(
        QPoint(int(std::lround(a.x() * ratio)), int(std::lround(a.y() * ratio))),
        QSize(int(std::lround(a.width() * ratio)), int(std::lround(a.height() * ratio))));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

/// Whether every edge of `got` is within a device pixel of `want`'s.
inline bool withinAPixel(const QRect& got, const QRect& want) {
    return std::abs(got.left() - want.left()) <= 1 && std::abs(got.top() - want.top()) <= 1 &&
           std::abs(got.right() - want.right()) <= 1 && std::abs(got.bottom() - want.bottom()) <= 1;
}

inline QString rectText(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// Whether the toolkit has caught up with the X server on a shown top-level window: framed
/// where a window manager runs, and the client area where and as large as the server has
/// it. The program sizes its windows by their frames with requests of its own, which the
/// server applies at once and the toolkit learns only from its event queue; until then the
/// toolkit's sizes, and a frame read back at them, are of a moment that has passed.
inline bool settled(QWidget* w) {
#ifdef _WIN32
    (void)w;
    return true; // Windows frames and sizes a window inside the call that shows it
#else
    const bool managed =
        toolOutput(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id"));
    const bool framed =
        toolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                             QStringLiteral("_NET_FRAME_EXTENTS")})
            .contains(QLatin1Char('='));
    if (managed && !framed) return false;
    // Every event the server sent before now handled, the frame's among them, and with it
    // any placement that follows the frame requested.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QCoreApplication::processEvents();
    // Compared in the toolkit's own pixels, which it rounds from the server's at a scale.
    const qreal ratio = w->windowHandle() ? w->windowHandle()->devicePixelRatio() : 1.0;
    const QRect s = clientOnScreen(w), g = w->geometry();
    auto near = [ratio](int server, int toolkit) {
        return std::abs(server / ratio - toolkit) <= 1;
    };
    return near(s.x(), g.x()) && near(s.y(), g.y()) && near(s.width(), g.width()) &&
           near(s.height(), g.height());
#endif
}

/// Waits until a window's outer rectangle, as the X server (or Windows) has it, is its
/// designed one within a device pixel; false, with both, when it is not.
inline bool outerAsDesigned(QWidget* w, const QRect& designed, QString& why) {
    const QRect want = designedOuter(w, designed);
    QRect got;
    if (QTest::qWaitFor([&] { return withinAPixel(got = outerFrame(w), want); }, 5000)) return true;
    why = QString("%1: outer %2, designed %3").arg(w->windowTitle(), rectText(got), rectText(want));
    return false;
}

/// The designed outer rectangles [design pixels] of the view, the control window and the
/// help window.
inline const QRect viewDesigned(0, 0, 1000, 600), controlDesigned(88, 562, 866, 221),
    helpDesigned(26, 12, 977, 618);

/// Shows the help window and waits until all three windows have their designed outer
/// rectangles; false, naming the first that has not, when they do not.
inline bool everyWindowAsDesigned(QString& why) {
    form().showHelp(nullptr);
    if (!QTest::qWaitForWindowExposed(&help())) {
        why = QStringLiteral("the help window was never exposed");
        return false;
    }
    return outerAsDesigned(&view(), viewDesigned, why) &&
           outerAsDesigned(&form(), controlDesigned, why) &&
           outerAsDesigned(&help(), helpDesigned, why);
}

/// Whether a top-level window's outer corner is at `corner`, as the X server and as the
/// toolkit have it: the toolkit agrees only once the window manager's move has come back.
inline bool outerCornerAt(QWidget* w, QPoint corner) {
    return w->frameGeometry().topLeft() == corner && outerFrame(w).topLeft() == corner;
}

/// Whether the view has its designed outer rectangle, as the X server and the toolkit have it:
/// under a window manager it is put and sized by its frame once it is first exposed.
inline bool viewPlaced() {
    const QRect want = designedOuter(&view(), viewDesigned);
    const qreal ratio = view().windowHandle() ? view().windowHandle()->devicePixelRatio() : 1.0;
    const QPoint toolkit = view().frameGeometry().topLeft();
    return withinAPixel(outerFrame(&view()), want) &&
           std::abs(toolkit.x() - want.x() / ratio) <= 1 &&
           std::abs(toolkit.y() - want.y() / ratio) <= 1;
}

/// Resident memory of this process [KiB].
inline long residentKb() {
    return statusKb("VmRSS:");
}

/// How much longer than on X11 a box takes to open and close, for the bounds of waits on
/// runs with an error box at every bounce: Wine takes over a second for each.
#ifdef _WIN32
constexpr int boxSlowness = 10;
#else
constexpr int boxSlowness = 1;
#endif

/// Delivers timer ticks until the run ends or `ms` pass.
inline bool waitForRest(int ms) {
    return QTest::qWaitFor([] { return !running(); }, ms);
}

/// Watches for the error box: when one opens, `onBox` runs inside its modal loop (where it
/// may wait and look around), then the box is dismissed with OK.
class BoxWatcher {
public:
    explicit BoxWatcher(std::function<void(QMessageBox*)> whenOpen = {})
        : onBox(std::move(whenOpen)) {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == handling) return;
            handling = box;
            texts.append(box->text());
            titles.append(box->windowTitle());
            icons.append(box->icon());
            if (this->onBox) this->onBox(box);
            box->button(QMessageBox::Ok)->click();
            handling = nullptr;
        });
        poll.start();
    }

    QStringList texts, titles;
    QList<QMessageBox::Icon> icons;

private:
    std::function<void(QMessageBox*)> onBox;
    QMessageBox* handling = nullptr;
    QTimer poll;
};

/// Where the ball shows in the view: the colour at the point the camera puts its centre.
inline QColor colourAtBall() {
    const QImage frame = view().grabFrame();
    const FrameParams& f = view().frame();
    const QPoint p = view().project(f.ballX, f.ballY, f.ballZ).toPoint();
    if (!frame.rect().contains(p)) return {};
    return frame.pixelColor(p);
}

/// The same, read from the screen: what the user sees, frame presented and nothing over it.
inline QColor colourOnScreenAtBall() {
    const FrameParams& f = view().frame();
    (void)view().grabFrame(); // sets the projection that project() reads
    const QPoint p = view().project(f.ballX, f.ballY, f.ballZ).toPoint();
    const QImage shown = view().screen()->grabWindow(view().winId()).toImage();
    if (!shown.rect().contains(p)) return {};
    return shown.pixelColor(p);
}

/// Whether a pixel shows a colour of the scene's palette, within the driver's rounding.
inline bool isSceneColour(const QColor& c, const Colour& want) {
    return std::abs(c.red() - channel8(want.red)) <= 2 &&
           std::abs(c.green() - channel8(want.green)) <= 2 &&
           std::abs(c.blue() - channel8(want.blue)) <= 2;
}

inline bool isBallColour(const QColor& c) {
    return isSceneColour(c, ballColour);
}

} // namespace vimbrel::test

namespace vimbrel::test {

/// Whether an earlier test function's program came up wrong: start-up is the same for every
/// one, so the rest fail at once instead of each waiting out the same bound.
inline bool& startUpFailedBefore() {
    static bool failed = false;
    return failed;
}

/// Starts a program as main() does and waits until its windows are up and the view is at
/// its designed place; false, with the reason, when they are not.
inline bool programUp(QString& why) {
    // Tests of a hung sound output set the program's bound themselves.
    MediaPlayer::setAnswerTimes(roomyAnswerTimes);
    if (startUpFailedBefore()) {
        why = QStringLiteral("start-up failed in an earlier test function");
        return false;
    }
    startProgram();
    startUpFailedBefore() = true;
    if (!QTest::qWaitForWindowExposed(&form())) {
        why = QStringLiteral("the control window was never exposed");
        return false;
    }
    if (!QTest::qWaitForWindowExposed(&view())) {
        why = QStringLiteral("the view was never exposed");
        return false;
    }
    if (!QTest::qWaitFor(viewPlaced, 5000)) {
        why = QString("the view is not at its designed place: its outer rectangle is %1,%2 "
                      "%3x%4 (toolkit), %5,%6 %7x%8 (X server)")
                  .arg(view().frameGeometry().x())
                  .arg(view().frameGeometry().y())
                  .arg(view().frameGeometry().width())
                  .arg(view().frameGeometry().height())
                  .arg(outerFrame(&view()).x())
                  .arg(outerFrame(&view()).y())
                  .arg(outerFrame(&view()).width())
                  .arg(outerFrame(&view()).height());
        return false;
    }
    // After the placement, which resized the windows behind the toolkit's back.
    for (QWidget* w : {static_cast<QWidget*>(&view()), static_cast<QWidget*>(&form())})
        if (!QTest::qWaitFor([w] { return settled(w); }, 5000)) {
            why = QString("%1: the toolkit's client area %2 never became the X server's, or the "
                          "window manager never framed it")
                      .arg(w->windowTitle(), rectText(w->geometry()));
            return false;
        }
    startUpFailedBefore() = false;
    return true;
}

} // namespace vimbrel::test

/// One fresh program per test function, as main() builds it.
#define VIMBREL_PROGRAM_PER_TEST                                                                   \
    void init() {                                                                                  \
        QString why;                                                                               \
        QVERIFY2(vimbrel::test::programUp(why), qPrintable(why));                                  \
    }                                                                                              \
    void cleanup() {                                                                               \
        vimbrel::shutDownProgram();                                                                \
    }
