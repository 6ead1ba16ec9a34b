// Run with QT_XCB_GL_INTEGRATION=none: the view gets no OpenGL context. One box says so, and
// the rest of the program works.
#include "GuiFixture.h"

using namespace vimbrel;
using namespace vimbrel::test;

class NoOpenGlTest : public QObject {
    Q_OBJECT
private slots:
    void oneBoxSaysSoAndRunsGoOn() {
        BoxWatcher watcher;
        startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QTRY_COMPARE(watcher.texts.size(), 1);
        QCOMPARE(watcher.texts[0],
                 QStringLiteral("The Graphics window got no OpenGL from this computer, so it "
                                "cannot show the ball. The rest of the program works."));
        QCOMPARE(watcher.titles[0], QStringLiteral("Vimbrel"));
        QVERIFY(view().grabFrame().isNull()); // truly no context

        QVERIFY(activate(&form()));
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(running());
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().velocityReadout->text(), shown(defaultRun().restVelocity));
        QCOMPARE(watcher.texts.size(), 1); // no box per frame
        shutDownProgram();
    }
};

QTEST_MAIN(NoOpenGlTest)
#include "NoOpenGlTest.moc"
