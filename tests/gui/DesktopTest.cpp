// The windows on a desktop whose window manager frames them (run under with-mutter.sh, GNOME's
// compositor with XWayland, and under with-openbox.sh): the view's outer rectangle as
// designed, title bars on screen, the ball at rest on screen and clear of the control window.
// Pixels are read with `import -window`, which works where the root window cannot be read.
#include "GuiFixture.h"

#include "widgets/Design.h"

#include <QGuiApplication>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

/// What the X server holds in a window's client area, as a user sees it.
QImage shownInWindow(QWidget* w) {
    QProcess p;
    p.start(QStringLiteral("import"),
            {QStringLiteral("-window"), QString::number(w->winId()), QStringLiteral("png:-")});
    p.waitForFinished(10000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

/// The lowest row of the ball's colour in `image` within `columns`; -1 when none.
int lowestBallRow(const QImage& image, int fromX, int toX) {
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = std::max(0, fromX); x <= std::min(image.width() - 1, toX); ++x)
            if (isBallColour(image.pixelColor(x, y))) return y;
    return -1;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void onX11() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void titleBarsOnScreen() {
        QString why;
        QVERIFY2(everyWindowAsDesigned(why), qPrintable(why));
        for (QWidget* w : {static_cast<QWidget*>(&view()), static_cast<QWidget*>(&form())}) {
            // A title bar above the client area, and the whole frame on screen.
            const qreal ratio = w->windowHandle()->devicePixelRatio();
            QTRY_VERIFY2(w->geometry().top() * ratio > outerFrame(w).top() + 1,
                         qPrintable(w->windowTitle()));
            QVERIFY(outerFrame(w).top() >= 0);
        }
    }

    // Under a window manager, at every scale: each outer rectangle as designed, in device
    // pixels, moved into the screen where it would leave it.
    void everyWindowHasItsDesignedOuterRectangle() {
        QString why;
        QVERIFY2(everyWindowAsDesigned(why), qPrintable(why));
        const QRect screen = view().screen()->geometry();
        if (view().windowHandle()->devicePixelRatio() == 2 &&
            screen.size() * 2 == QSize(1920, 1080)) {
            // At twice the size on a 1920 x 1080 screen the control window, designed at
            // (141, 899) with 1386 x 354, would run off the bottom: it moves up, no further.
            QVERIFY(withinAPixel(outerFrame(&form()), QRect(141, 726, 1386, 354)));
        }
    }

    void ballAtRestOnScreenClearOfTheControlWindow() {
        if (designedOuter(&form(), controlDesigned) != scaledDesign(&form(), controlDesigned))
            QSKIP("the screen is too small for the control window's designed place: it was "
                  "moved up into the view");
        QVERIFY(activate(&form()));
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(waitForRest(10000));
        QTRY_VERIFY(outerCornerAt(&view(), QPoint(0, 0)));
        const FrameParams& f = view().frame();
        (void)view().grabFrame(); // sets the projection that project() reads
        const QPoint centre = view().project(f.ballX, f.ballY, f.ballZ).toPoint();
        QImage shown;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shown = shownInWindow(&view());
                return !shown.isNull() && shown.rect().contains(centre) &&
                       isBallColour(shown.pixelColor(centre));
            },
            5000));
        const int bottom = lowestBallRow(shown, centre.x() - design(40), centre.x() + design(40));
        const int bottomOnScreen = view().geometry().top() + bottom;
        const int controlTop = outerFrame(&form()).top();
        qInfo("view client %d,%d %dx%d; ball centre %d,%d, lowest row %d on screen; control "
              "window's frame from %d",
              view().geometry().x(), view().geometry().y(), view().width(), view().height(),
              centre.x(), centre.y(), bottomOnScreen, controlTop);
        QVERIFY2(bottomOnScreen < controlTop,
                 qPrintable(QString("%1 >= %2").arg(bottomOnScreen).arg(controlTop)));
        shown.save(
            QStringLiteral("desktop-at-rest-%1.png").arg(qEnvironmentVariable("VIMBREL_DESKTOP")));
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
