// How windows take their place and size from the frame the window manager tells, at the run's
// scale, on bare X: the test tells the frame itself (_NET_FRAME_EXTENTS, as a window manager
// does), so each case is exact. Also how a text that makes room moves what follows it, and how
// the help window's panels follow its size.
#include "GuiFixture.h"

#include "widgets/Design.h"

#include <QElapsedTimer>
#include <QFrame>

#include <cmath>
#include <memory>
#include <optional>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

/// Tells a frame on a window as a window manager does [device pixels].
bool tellFrame(QWidget* w, const QMargins& f) {
    const QString value =
        QString("%1, %2, %3, %4").arg(f.left()).arg(f.right()).arg(f.top()).arg(f.bottom());
    QProcess p;
    p.start(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("-f"),
             QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("32c"), QStringLiteral("-set"),
             QStringLiteral("_NET_FRAME_EXTENTS"), value});
    return p.waitForFinished(3000) && p.exitCode() == 0;
}

/// A top-level window of one control whose bottom edge is `controlBottom` [logical pixels]
/// from the client area's top, placed by its designed outer rectangle [design pixels].
struct PlacedWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QFrame* control = new QFrame(window.get());
    PlacedWindow(const QRect& designedOuter, int controlBottom) {
        window->setWindowTitle(QStringLiteral("placed"));
        control->setGeometry(0, 0, 50, controlBottom);
        QWidget* w = window.get();
        placeOuterRect(w, designedOuter, [w] { return QSize(0, w->childrenRect().bottom() + 1); });
    }
    qreal ratio() const { return window->windowHandle()->devicePixelRatio(); }
    /// The screen's available area [device pixels].
    QRect area() const {
        const QRect a = window->screen()->availableGeometry();
        return QRect(QPoint(qRound(a.x() * ratio()), qRound(a.y() * ratio())),
                     QSize(qRound(a.width() * ratio()), qRound(a.height() * ratio())));
    }
};

} // namespace

class GeometryTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    // Where the frame takes more of the outer height than is left over the control, the
    // client area is what the control needs and the outer rectangle grows by the difference;
    // where it takes that much or less, the outer rectangle is the designed one.
    void theWindowGrowsByWhatTheFrameTakesBeyondTheDesign_data() {
        QTest::addColumn<int>("frameTop");
        QTest::addColumn<int>("frameBottom");
        QTest::addColumn<int>("grownBy"); // [device pixels]
        // Designed 400 x 200 logical pixels; the control needs 180, leaving 20 for a frame.
        const int spare = [] {
            const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
            return qRound(250 * designScale * ratio) - int(std::ceil(180 * ratio - 1e-6));
        }();
        QTest::newRow("no frame") << 0 << 0 << 0;
        QTest::newRow("openbox's") << 20 << 5 << std::max(0, 25 - spare);
        QTest::newRow("exactly what is left") << spare - 4 << 4 << 0;
        QTest::newRow("a pixel more") << spare - 3 << 4 << 1;
        QTest::newRow("KWin X11's") << 41 << 0 << std::max(0, 41 - spare);
        QTest::newRow("a frame of 100") << 100 << 0 << 100 - spare;
    }
    void theWindowGrowsByWhatTheFrameTakesBeyondTheDesign() {
        QFETCH(int, frameTop);
        QFETCH(int, frameBottom);
        QFETCH(int, grownBy);
        PlacedWindow p(QRect(100, 100, 500, 250), 180);
        const QMargins frame(3, frameTop, 3, frameBottom);
        QVERIFY(tellFrame(p.window.get(), frame));
        p.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
        const QRect designed(
            qRound(100 * designScale * p.ratio()), qRound(100 * designScale * p.ratio()),
            qRound(500 * designScale * p.ratio()), qRound(250 * designScale * p.ratio()));
        const QRect want = designed.adjusted(0, 0, 0, grownBy);
        QTRY_VERIFY2(withinAPixel(outerFrame(p.window.get()), want),
                     qPrintable(rectText(outerFrame(p.window.get())) + " not " + rectText(want)));
        // Whole, as the X server shows it.
        QVERIFY(clientOnScreen(p.window.get()).height() >= std::ceil(180 * p.ratio() - 1e-6));
    }

    // A rectangle taller (or wider) than the screen's available area keeps its top left
    // corner on it, frame and title bar included; one that fits is moved in as little as
    // needed.
    void aWindowTallerThanTheScreenKeepsItsTopOnIt_data() {
        QTest::addColumn<int>("top");      // [device pixels]
        QTest::addColumn<int>("overTall"); // what it has beyond the area's height
        QTest::addColumn<int>("frameTop");
        QTest::newRow("fits") << 100 << -200 << 0;
        QTest::newRow("fits, framed") << 100 << -200 << 30;
        QTest::newRow("exactly the area's height") << 100 << 0 << 0;
        QTest::newRow("a pixel taller") << 100 << 1 << 0;
        QTest::newRow("a pixel taller, framed") << 100 << 1 << 30;
        QTest::newRow("much taller, framed") << 100 << 400 << 30;
    }
    void aWindowTallerThanTheScreenKeepsItsTopOnIt() {
        QFETCH(int, top);
        QFETCH(int, overTall);
        QFETCH(int, frameTop);
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const int areaHeight = qRound(available.height() * ratio);
        // The designed rectangle [design pixels] whose device height is the area's and more.
        auto inDesign = [ratio](int device) {
            return int(std::lround(device / ratio / designScale));
        };
        PlacedWindow p(QRect(inDesign(50), inDesign(top), 500, inDesign(areaHeight + overTall)),
                       10);
        QVERIFY(tellFrame(p.window.get(), QMargins(0, frameTop, 0, 0)));
        p.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
        const QRect area = p.area();
        const int height = qRound(inDesign(areaHeight + overTall) * designScale * ratio);
        const int wantTop =
            height > area.height()
                ? area.top()
                : std::min(qRound(inDesign(top) * designScale * ratio), area.bottom() + 1 - height);
        QTRY_COMPARE(outerFrame(p.window.get()).top(), wantTop);
        QCOMPARE(clientOnScreen(p.window.get()).top(), wantTop + frameTop);
    }

    // The help window, framed by a title bar taller than any the design allowed for, grows so
    // that its lower panel stays whole.
    void theHelpWindowGrowsWhereAFrameWouldCutItsLowerPanel() {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QMargins frame(2, qRound(60 * ratio), 2, 2);
        QVERIFY(tellFrame(&help(), frame)); // before it first shows, as a window manager does
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        const int need = int(std::ceil(lowestControlBottom(&help()) * ratio - 1e-6));
        const QRect designed = scaledDesign(&help(), helpDesigned);
        QVERIFY(designed.height() - frame.top() - frame.bottom() < need); // it would be cut
        QTRY_VERIFY2(clientOnScreen(&help()).height() >= need,
                     qPrintable(rectText(clientOnScreen(&help()))));
        QVERIFY2(withinAPixel(outerFrame(&help()), designedOuter(&help(), helpDesigned)),
                 qPrintable(rectText(outerFrame(&help()))));
        QCOMPARE(clientOnScreen(&help()).height(), need); // grown by the difference, no more
    }

    // A window manager may tell the frame a while after the window first shows (KWin does):
    // told within the 2 s after the first exposure, the window is put by it again.
    void aFrameToldLateIsFollowed() {
        PlacedWindow p(QRect(100, 100, 500, 250), 180);
        p.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
        QElapsedTimer shown; // starts after the exposure the placement counts from
        shown.start();
        const QRect designed(
            qRound(100 * designScale * p.ratio()), qRound(100 * designScale * p.ratio()),
            qRound(500 * designScale * p.ratio()), qRound(250 * designScale * p.ratio()));
        QTRY_VERIFY(withinAPixel(clientOnScreen(p.window.get()), designed));
        // Told late, 1.2 s after the exposure: room to spare for a loaded machine before the
        // 2 s end.
        const QMargins frame(4, 41, 4, 4);
        std::optional<bool> told;
        QTimer::singleShot(std::max<int>(0, 1200 - int(shown.elapsed())), p.window.get(),
                           [&] { told = tellFrame(p.window.get(), frame); });
        QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 5000);
        QVERIFY(*told);
        const int need = int(std::ceil(180 * p.ratio() - 1e-6));
        const QRect want(designed.topLeft(),
                         QSize(designed.width(),
                               std::max(designed.height(), need + frame.top() + frame.bottom())));
        QTRY_VERIFY2(withinAPixel(outerFrame(p.window.get()), want),
                     qPrintable(rectText(outerFrame(p.window.get())) + " not " + rectText(want)));
        QVERIFY(withinAPixel(clientOnScreen(p.window.get()), want.marginsRemoved(frame)));
    }

    // A text longer than its designed place pushes what follows it on its line right, to the
    // design's label-to-box gap (8 design pixels) after it; one that only reaches the box's
    // edge leaves the design as it is.
    void aTextThatMakesRoomLeavesTheDesignsGap_data() {
        QTest::addColumn<int>("overlap"); // how far the text runs into the box [logical pixels]
        QTest::addColumn<int>("gap");     // after makeRoom
        QTest::addColumn<int>("wider");   // what makeRoom asks of the parent
        const int g = design(8);
        QTest::newRow("ends a pixel before the box") << -1 << 1 << 0;
        QTest::newRow("ends at the box's edge") << 0 << 0 << 0;
        QTest::newRow("one pixel into the box") << 1 << g << g + 1;
        QTest::newRow("30 pixels into the box") << 30 << g << g + 30;
    }
    void aTextThatMakesRoomLeavesTheDesignsGap() {
        QFETCH(int, overlap);
        QFETCH(int, gap);
        QFETCH(int, wider);
        QWidget parent;
        parent.resize(1000, 100);
        auto* label = new QLabel(&parent);
        auto* box = new QFrame(&parent);
        auto* after = new QFrame(&parent);
        auto* column = new QFrame(&parent); // on another line, in the box's column
        auto* left = new QFrame(&parent);   // on another line, left of the text
        // On another line, starting right of the text and reaching into the box's column, with
        // a label under each end: a slider and its two ends, which stay together.
        auto* slider = new QFrame(&parent);
        auto* lowEnd = new QLabel(&parent);
        auto* highEnd = new QLabel(&parent);
        slider->setGeometry(150, 110, 147, 20);
        lowEnd->setGeometry(155, 135, 30, 16);
        highEnd->setGeometry(260, 135, 40, 16);
        box->setGeometry(200, 10, 100, 20);
        after->setGeometry(320, 10, 50, 20);
        column->setGeometry(200, 60, 100, 20);
        left->setGeometry(50, 60, 100, 20);
        label->setGeometry(100, 12, 100 + overlap, 16);
        QCOMPARE(makeRoom(&parent), wider);
        QCOMPARE(box->x() - (label->geometry().right() + 1), gap);
        QCOMPARE(after->x() - (box->geometry().right() + 1), 20); // moved with it
        QCOMPARE(column->x(), box->x());
        QCOMPARE(left->pos(), QPoint(50, 60));
        const int shift = wider > 0 ? wider : 0; // the box's move, here all the parent grows
        QCOMPARE(QList<int>({slider->x(), lowEnd->x(), highEnd->x()}),
                 QList<int>({150 + shift, 155 + shift, 260 + shift}));
    }

    // The help window's panels span its client area whatever it grows to, the About panel's
    // inner bevel 2 pixels inside its outer one, every edge on whole device pixels and none
    // out of the window.
    void helpPanelsFollowTheWindowsGrowth_data() {
        QTest::addColumn<int>("wider");  // [logical pixels]
        QTest::addColumn<int>("taller"); // [logical pixels]
        QTest::newRow("as placed") << 0 << 0;
        QTest::newRow("a pixel wider") << 1 << 0;
        QTest::newRow("a translation's 51 wider") << 51 << 0;
        QTest::newRow("a frame's 37 taller") << 0 << 37;
        QTest::newRow("both") << 63 << 41;
    }
    void helpPanelsFollowTheWindowsGrowth() {
        QFETCH(int, wider);
        QFETCH(int, taller);
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        QTRY_VERIFY(withinAPixel(outerFrame(&help()), designedOuter(&help(), helpDesigned)));
        const TestAccess::HelpParts h = helpControls();
        const QRect lowerBefore = h.aboutPanel->geometry(),
                    upperBefore = h.instructions->geometry();
        const QSize size = help().size() + QSize(wider, taller);
        help().resize(size);
        QTRY_COMPARE(help().size(), size);
        const qreal ratio = help().windowHandle()->devicePixelRatio();
        auto onDevicePixels = [ratio](int v) {
            return std::abs(v * ratio - std::round(v * ratio)) < 1e-6;
        };
        auto* aboutBox = h.aboutPanel->findChild<QFrame*>(QStringLiteral("AboutBox"));
        QVERIFY(aboutBox);
        QCOMPARE(h.instructions->width(), size.width());
        // Each edge short of the one outside it by less than a step of whole device pixels.
        const int step = ratio == 1.25 ? 4 : ratio == 1.5 ? 2 : 1;
        QVERIFY2(h.aboutPanel->width() <= size.width() &&
                     h.aboutPanel->width() > size.width() - step,
                 qPrintable(QString("%1 in %2").arg(h.aboutPanel->width()).arg(size.width())));
        QVERIFY(onDevicePixels(h.aboutPanel->width()));
        // The inner bevel inside the outer one, which is a pixel wide.
        const QRect inner = aboutBox->geometry();
        QVERIFY2(inner.left() >= 1 && inner.right() <= h.aboutPanel->width() - 2 &&
                     inner.right() > h.aboutPanel->width() - 3 - step && inner.top() >= 1 &&
                     inner.bottom() <= h.aboutPanel->height() - 2,
                 qPrintable(rectText(inner) + " in " + rectText(h.aboutPanel->rect())));
        QVERIFY(onDevicePixels(inner.right() + 1));
        // The panels keep their heights and places: what the window grew is below them.
        QCOMPARE(h.aboutPanel->y(), lowerBefore.y());
        QCOMPARE(h.aboutPanel->height(), lowerBefore.height());
        QCOMPARE(h.instructions->geometry().topLeft(), upperBefore.topLeft());
        QCOMPARE(h.instructions->height(), upperBefore.height());
        QVERIFY(help().rect().contains(h.aboutPanel->geometry()));
    }
};

QTEST_MAIN(GeometryTest)
#include "GeometryTest.moc"
