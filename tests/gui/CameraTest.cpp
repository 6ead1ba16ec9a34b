#include "GuiFixture.h"

using namespace vimbrel;
using namespace vimbrel::test;

/// Keeps the run active while no timer tick arrives, so a test delivers the ticks itself.
void holdTheClock() {
    form().Timer1.setInterval(24 * 3600 * 1000);
}

class CameraTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void groupClickRunsOneTick() {
        const long frames = view().framesDrawn();
        form().RadioGroup1Items->button(0)->click();
        QCOMPARE(form().runState().camMode, 0);
        QCOMPARE(view().framesDrawn(), frames + 1);
        QCOMPARE(double(view().frame().eyeX), -75.0);
    }

    void menuCameraRunsTwoTicksOnAChangeAndOneOtherwise() {
        form().TopClick(nullptr);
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
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        holdTheClock();
        for (int i = 0; i < 5; ++i)
            form().Timer1Timer(nullptr);
        const double x = view().frame().ballX;
        form().rideClick(nullptr); // a change: two full ticks
        QCOMPARE(double(view().frame().ballX), x + 2 * 4.5);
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
        form().RadioGroup1Items->button(camera)->click();
        if (ticks) {
            QTest::mouseClick(form().Button1, Qt::LeftButton);
            holdTheClock();
            for (int i = 0; i < ticks; ++i)
                form().Timer1Timer(nullptr);
        }
        const QColor c = colourAtBall();
        QVERIFY2(isBallColour(c), qPrintable(c.name()));
    }
};

QTEST_MAIN(CameraTest)
#include "CameraTest.moc"
