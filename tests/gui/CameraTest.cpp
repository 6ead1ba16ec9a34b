#include "GuiFixture.h"

#include <QMatrix4x4>

#include <cmath>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

/// A box on the view's image [device pixels], grown point by point.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void add(double x, double y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    bool empty() const { return left > right; }
    bool inside(const QSize& s) const {
        return left >= 1 && top >= 1 && right <= s.width() - 1 && bottom <= s.height() - 1;
    }
    bool meets(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    QString text() const {
        return QStringLiteral("(%1, %2)-(%3, %4)").arg(left).arg(top).arg(right).arg(bottom);
    }
};

constexpr double ballRad = 10; // of the ball and its shadow disc [scene units]

/// Where the ball's outline falls: points all over its surface, projected by the camera
/// of the frame grabFrame drew last.
Box projectedBall(const FrameParams& f) {
    Box b;
    for (int i = 0; i <= 90; ++i)
        for (int j = 0; j < 180; ++j) {
            const double theta = M_PI * i / 90, phi = 2 * M_PI * j / 180;
            const QPointF p = view().project(f.ballX + ballRad * std::sin(theta) * std::cos(phi),
                                             f.ballY + ballRad * std::sin(theta) * std::sin(phi),
                                             f.ballZ + ballRad * std::cos(theta));
            b.add(p.x(), p.y());
        }
    return b;
}

/// Where the shadow disc falls: its rim, parallel to the ground.
Box projectedShadow(const FrameParams& f) {
    Box b;
    for (int j = 0; j < 360; ++j) {
        const double phi = 2 * M_PI * j / 360;
        const QPointF p = view().project(f.shadowX + ballRad * std::cos(phi),
                                         f.shadowY + ballRad * std::sin(phi), f.shadowZ);
        b.add(p.x(), p.y());
    }
    return b;
}

/// The box of the pixels of one colour; each pixel covers one unit square.
template <class Colour> Box pixelsOf(const QImage& image, Colour isIt) {
    Box b;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isIt(image.pixelColor(x, y))) {
                b.add(x, y);
                b.add(x + 1, y + 1);
            }
    return b;
}

bool isShadowColour(const QColor& c) {
    return isSceneColour(c, shadowColour);
}

/// Edges within 1.5 px: the sphere's 15 slices and the disc's 12 cut a little off the outline.
bool sameBox(const Box& drawn, const Box& want) {
    return std::abs(drawn.left - want.left) <= 1.5 && std::abs(drawn.right - want.right) <= 1.5 &&
           std::abs(drawn.top - want.top) <= 1.5 && std::abs(drawn.bottom - want.bottom) <= 1.5;
}

/// Where the design puts a scene point in the view's client area [device pixels], worked out
/// apart from the view's own GL state: a 100 degree field of view at aspect 1.3, the frame's
/// camera, and a viewport of 1002 x 613 design pixels from the client area's lower-left
/// corner, whose height [device pixels] is given. A viewport taken from another size
/// stretches the picture and moves the ball.
QPointF designProjection(const FrameParams& f, double x, double y, double z, int clientHeight) {
    QMatrix4x4 camera;
    camera.lookAt(QVector3D(float(f.eyeX), float(f.eyeY), float(f.eyeZ)),
                  QVector3D(float(f.aimX), float(f.aimY), float(f.aimZ)), QVector3D(0, 0, 1));
    const QVector3D e = camera.map(QVector3D(float(x), float(y), float(z)));
    const double focal = 1 / std::tan(50 * M_PI / 180);
    const double ndcX = focal / 1.3 * e.x() / -e.z(), ndcY = focal * e.y() / -e.z();
    const qreal ratio = view().windowHandle()->devicePixelRatio();
    const double width = std::lround(1002 * designScale * ratio);
    const double height = std::lround(613 * designScale * ratio);
    return {(ndcX + 1) / 2 * width, clientHeight - (ndcY + 1) / 2 * height};
}

} // namespace

/// Keeps the run active while no timer tick arrives, so a test delivers the ticks itself.
void holdTheClock() {
    controls().tickTimer.setInterval(24 * 3600 * 1000);
}

class CameraTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void groupClickRunsOneTick() {
        const long frames = view().framesDrawn();
        controls().cameraItems->button(0)->click();
        QCOMPARE(form().runState().camMode, 0);
        QCOMPARE(view().framesDrawn(), frames + 1);
        QCOMPARE(double(view().frame().eyeX), -75.0);
    }

    void menuCameraRunsTwoTicksOnAChangeAndOneOtherwise() {
        form().topChosen(nullptr);
        QVERIFY(activate(&form()));
        long frames = view().framesDrawn();
        QTest::keyClick(&form(), Qt::Key_F7); // Top selected: the change ticks, then the menu
        QCOMPARE(view().framesDrawn(), frames + 2);
        QCOMPARE(form().runState().camMode, 1);
        frames = view().framesDrawn();
        QTest::keyClick(&form(), Qt::Key_F7);
        QCOMPARE(view().framesDrawn(), frames + 1);
    }

    void cameraChangeDuringARunAdvancesTheBall() {
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        holdTheClock();
        for (int i = 0; i < 5; ++i)
            form().timerTicked(nullptr);
        const double x = view().frame().ballX;
        form().rideChosen(nullptr); // a change: two full ticks
        QCOMPARE(double(view().frame().ballX), x + 2 * defaultRun().xStep);
        QVERIFY(running());
    }

    void ballShowsWhereEachCameraPutsIt_data() {
        QTest::addColumn<int>("camera");
        QTest::addColumn<int>("ticks");
        for (int cam : {0, 1, 2}) {
            const char* names[] = {"Top", "Ground", "Ride it!"};
            QTest::newRow(qPrintable(QString("%1 at the start").arg(names[cam]))) << cam << 0;
            QTest::newRow(qPrintable(QString("%1 in flight").arg(names[cam]))) << cam << 30;
        }
    }
    void ballShowsWhereEachCameraPutsIt() {
        QFETCH(int, camera);
        QFETCH(int, ticks);
        controls().cameraItems->button(camera)->click();
        if (ticks) {
            QTest::mouseClick(controls().goButton, Qt::LeftButton);
            holdTheClock();
            for (int i = 0; i < ticks; ++i)
                form().timerTicked(nullptr);
        }
        const QColor c = colourAtBall();
        QVERIFY2(isBallColour(c), qPrintable(c.name()));
    }

    // On the screen, what the user sees: the ball's pixels centred where the design's own
    // projection puts the ball, for each camera, at the start and at rest.
    void ballOnScreenIsWhereTheDesignPutsIt_data() {
        QTest::addColumn<int>("camera");
        QTest::addColumn<bool>("atRest");
        const char* names[] = {"Top", "Ground", "Ride it!"};
        for (int cam : {0, 1, 2}) {
            QTest::newRow(qPrintable(QString("%1 at the start").arg(names[cam]))) << cam << false;
            QTest::newRow(qPrintable(QString("%1 at rest").arg(names[cam]))) << cam << true;
        }
    }
    void ballOnScreenIsWhereTheDesignPutsIt() {
        QFETCH(int, camera);
        QFETCH(bool, atRest);
        controls().cameraItems->button(camera)->click();
        if (atRest) {
            QTest::mouseClick(controls().goButton, Qt::LeftButton);
            holdTheClock();
            for (int i = 0; i < 5000 && running(); ++i)
                form().timerTicked(nullptr);
            QVERIFY(!running());
        }
        const FrameParams& f = view().frame();
        // The design's outline of the ball, points all over its surface, in the client area
        // as the X server has it (the toolkit learns its size a moment later).
        auto designed = [&f](int clientHeight) {
            Box b;
            for (int i = 0; i <= 90; ++i)
                for (int j = 0; j < 180; ++j) {
                    const double theta = M_PI * i / 90, phi = 2 * M_PI * j / 180;
                    const QPointF p =
                        designProjection(f, f.ballX + ballRad * std::sin(theta) * std::cos(phi),
                                         f.ballY + ballRad * std::sin(theta) * std::sin(phi),
                                         f.ballZ + ballRad * std::cos(theta), clientHeight);
                    b.add(p.x(), p.y());
                }
            return b;
        };
        // Within 2 px: the sphere's 15 slices cut a little off the outline. The screen shows
        // the frame once the X server has it: wait for it, with a bound.
        auto near = [](const Box& b, const Box& want) {
            return !b.empty() && std::abs(b.left - want.left) <= 2 &&
                   std::abs(b.right - want.right) <= 2 && std::abs(b.top - want.top) <= 2 &&
                   std::abs(b.bottom - want.bottom) <= 2;
        };
        Box shown, want;
        const bool placed = QTest::qWaitFor(
            [&] {
                const QImage image = view().screen()->grabWindow(view().winId()).toImage();
                want = designed(image.height());
                // What the screen shows there, with a margin for a picture that moved.
                const QRect around =
                    QRectF(QPointF(want.left, want.top), QPointF(want.right, want.bottom))
                        .toAlignedRect()
                        .adjusted(-40, -40, 40, 40);
                shown = pixelsOf(image.copy(around), isBallColour);
                shown.left += around.left(), shown.right += around.left();
                shown.top += around.top(), shown.bottom += around.top();
                return near(shown, want);
            },
            5000);
        QVERIFY2(placed, qPrintable(QString("the ball shows at %1, the design puts it at %2")
                                        .arg(shown.text(), want.text())));
    }

    // The view keeps the twelve reals the control side hands it, each in its place.
    void viewStoresEveryFieldOfTheFrame() {
        QTest::mouseClick(controls().goButton, Qt::LeftButton); // the Ground camera, as at start-up
        holdTheClock();
        for (int i = 0; i < 33; ++i)
            form().timerTicked(nullptr);
        const FrameParams& f = view().frame();
        const double got[12] = {f.eyeX,  f.eyeY,  f.eyeZ,  f.aimX,    f.aimY,    f.aimZ,
                                f.ballX, f.ballY, f.ballZ, f.shadowX, f.shadowY, f.shadowZ};
        const FrameParams w = defaultRunFrame(33);
        const double want[12] = {w.eyeX,  w.eyeY,  w.eyeZ,  w.aimX,    w.aimY,    w.aimZ,
                                 w.ballX, w.ballY, w.ballZ, w.shadowX, w.shadowY, w.shadowZ};
        for (int i = 0; i < 12; ++i)
            QVERIFY2(
                std::abs(got[i] - want[i]) < 1e-9,
                qPrintable(
                    QStringLiteral("field %1: %2, not %3").arg(i + 1).arg(got[i]).arg(want[i])));
    }

    // The ball and its shadow, each a disc of radius 10 scene units, drawn where and as large
    // as the camera shows them: the boxes of their pixels against their projected outlines.
    void ballAndShadowShowTheirSizeAndPlace_data() {
        QTest::addColumn<int>("camera");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("shadowShown"); // whole on the picture, not edge-on
        QTest::newRow("Top at the start, shadow off the picture") << 0 << 0 << false;
        QTest::newRow("Top in flight") << 0 << 12 << true;
        QTest::newRow("Top near the ground") << 0 << 24 << true;
        QTest::newRow("Ground at the start, shadow edge-on") << 1 << 0 << false;
        QTest::newRow("Ground in flight, shadow edge-on") << 1 << 20 << false;
        QTest::newRow("Ride it! at the start, shadow off the picture") << 2 << 0 << false;
        QTest::newRow("Ride it! after the first bounce") << 2 << 60 << true;
    }
    void ballAndShadowShowTheirSizeAndPlace() {
        QFETCH(int, camera);
        QFETCH(int, ticks);
        QFETCH(bool, shadowShown);
        controls().heightBox->selectItem(10); // "50", chosen by the program: no restart
        controls().bounceSlider->setValue(70);
        controls().cameraItems->button(camera)->click();
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        holdTheClock();
        for (int i = 0; i < ticks; ++i)
            form().timerTicked(nullptr);
        const QImage image = view().grabFrame();
        const FrameParams& f = view().frame();
        const Box ball = projectedBall(f), shadow = projectedShadow(f);
        QVERIFY2(ball.inside(image.size()), qPrintable(ball.text()));
        const Box ballPixels = pixelsOf(image, isBallColour);
        QVERIFY2(sameBox(ballPixels, ball),
                 qPrintable(QStringLiteral("ball drawn at %1, outline %2, radius %3 px")
                                .arg(ballPixels.text(), ball.text())
                                .arg((ball.bottom - ball.top) / 2)));
        if (!shadowShown) return;
        QVERIFY2(shadow.inside(image.size()), qPrintable(shadow.text()));
        QVERIFY2(!ball.meets(shadow), "the ball would cover part of the shadow");
        const Box shadowPixels = pixelsOf(image, isShadowColour);
        QVERIFY2(sameBox(shadowPixels, shadow),
                 qPrintable(QStringLiteral("shadow drawn at %1, outline %2")
                                .arg(shadowPixels.text(), shadow.text())));
    }
};

QTEST_MAIN(CameraTest)
#include "CameraTest.moc"
