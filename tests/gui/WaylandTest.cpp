// The program on the platform the session gives it: run natively under a Wayland compositor
// (with-weston.sh, no X server), and on X11 where both are offered. VIMBREL_EXPECT_PLATFORM
// names the platform the program must have chosen.
#include "GuiFixture.h"

#include "control/Platform.h"

#include <QGuiApplication>

using namespace vimbrel;
using namespace vimbrel::test;

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void platformIsTheSessionsChoice() {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("VIMBREL_EXPECT_PLATFORM"));
    }

    // Start-up, the default run by F5 and Exit, in one program as a user would have them.
    void startsDrawsRunsAndExits() {
        startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QVERIFY(QTest::qWaitForWindowExposed(&view()));

        // The start-up frame: an opaque blue sky above, the ball where the Ground camera puts it.
        const QImage frame = view().grabFrame();
        QVERIFY(!frame.isNull());
        const QColor sky = frame.pixelColor(5, 5);
        QCOMPARE(sky.alpha(), 255);
        QVERIFY2(isSceneColour(sky, skyColour), qPrintable(sky.name()));
        QVERIFY2(isBallColour(colourAtBall()), qPrintable(colourAtBall().name()));

        // The headless compositor has no keyboard to give the focus with: make the control
        // window active as the user's click would.
        if (QGuiApplication::platformName() == QStringLiteral("wayland"))
            QApplication::setActiveWindow(&form());
        else
            QVERIFY(activate(&form()));
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(running());
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().heightReadout->text(), shown(defaultRun().restHeight));
        QCOMPARE(controls().velocityReadout->text(), shown(defaultRun().restVelocity));

        QTimer::singleShot(0, [] { controls().exitItem->trigger(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // a guard, never reached
        QCOMPARE(QApplication::exec(), 0);
        shutDownProgram();
    }
};

// As the program's own main(): the platform is chosen before the toolkit starts.
int main(int argc, char** argv) {
    choosePlatformForSession();
    QApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandTest.moc"
