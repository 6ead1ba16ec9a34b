#include "GuiFixture.h"

#include "core/BallRun.h"
#include "support/Guards.h"
#include "support/Presets.h"
#include "support/Waves.h"

#include <QTemporaryDir>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

enum class Press { Button, MenuItem, F5InControlWindow, F5InView, F5InHelp };

void pressGo(Press how) {
    switch (how) {
    case Press::Button:
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        break;
    case Press::MenuItem:
        controls().goItem->trigger();
        break;
    case Press::F5InControlWindow:
        QVERIFY(activate(&form()));
        QTest::keyClick(&form(), Qt::Key_F5);
        break;
    case Press::F5InView:
        QVERIFY(activate(&view()));
        QTest::keyClick(&view(), Qt::Key_F5);
        break;
    case Press::F5InHelp:
        if (!help().isVisible()) form().showHelp(nullptr);
        QVERIFY(activate(&help()));
        QTest::keyClick(&help(), Qt::Key_F5);
        break;
    }
}

void leave(EditCombo*) {
    controls().bounceSlider->setFocus(); // the user moves on
}

} // namespace

Q_DECLARE_METATYPE(Press)

class RunTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void goAndStop_data() {
        QTest::addColumn<Press>("how");
        QTest::newRow("button") << Press::Button;
        QTest::newRow("menu item") << Press::MenuItem;
        QTest::newRow("F5 in the control window") << Press::F5InControlWindow;
        QTest::newRow("F5 in the view") << Press::F5InView;
        QTest::newRow("F5 in the help window") << Press::F5InHelp;
    }
    void goAndStop() {
        QFETCH(Press, how);
        pressGo(how);
        QVERIFY(running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Stop"));
        QCOMPARE(controls().goItem->text(), QStringLiteral("F5=Stop"));
        QCOMPARE(controls().tickTimer.interval(), 10);
        QTRY_VERIFY(form().runState().ht < 50);
        const double ht = form().runState().ht;
        pressGo(how);
        QVERIFY(!running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Go"));
        QCOMPARE(controls().goItem->text(), QStringLiteral("F5=Go"));
        QCOMPARE(double(form().runState().vel), 0.0);
        QCOMPARE(double(form().runState().ht), ht);
        QCOMPARE(controls().menuItems[0]->text(), QString());
    }

    void defaultRunBouncesToRest() {
        const long frames = view().framesDrawn();
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QCOMPARE(controls().heightReadout->text(), shown(defaultRun().goHeight));
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().heightReadout->text(), shown(defaultRun().restHeight));
        QCOMPARE(controls().velocityReadout->text(), shown(defaultRun().restVelocity));
        QCOMPARE(controls().goButton->text(), QStringLiteral("Go"));
        QCOMPARE(controls().goItem->text(), QStringLiteral("F5=Go"));
        QVERIFY(qAbs(double(view().frame().ballX) - defaultRun().restBallX) < 0.001);
        QVERIFY(view().framesDrawn() - frames >= defaultRun().restTicks + 1);
    }

    void pickingAGravityStartsAFreshRun() {
        EditCombo* box = controls().gravityBox;
        box->selectItem(0);                   // Earth, chosen by the program: no restart
        controls().heightBox->selectItem(10); // "50"
        QVERIFY(activate(&form()));
        box->setFocus();
        // A user's pick from the item before; the program's own choice of that starts nothing.
        const auto pickWithDown = [box](const char* item) {
            box->selectItem(gravityItemOf(item) - 1);
            QTest::keyClick(box, Qt::Key_Down);
        };
        pickWithDown("Moon  (1/6 g )");
        QVERIFY(running());
        QCOMPARE(box->itemIndex(), gravityItemOf("Moon  (1/6 g )"));
        QCOMPARE(double(form().runState().grav), 5.12);
        QCOMPARE(box->text(), QStringLiteral("0.160"));
        QTRY_VERIFY(form().runState().ht < 50); // in flight
        pickWithDown("Mars    (4/10 g)");       // while running: Mars restarts at once
        QVERIFY(running());
        QCOMPARE(double(form().runState().grav), 19.2);
        QCOMPARE(double(form().runState().ht), 50.0);
        QCOMPARE(form().runState().delayLeft, 2);
        QCOMPARE(double(form().runState().vel), 0.0);
    }

    void pickingAHeightStartsAFreshRun() {
        EditCombo* box = controls().heightBox;
        box->selectItem(10); // "50", chosen by the program: no restart
        QVERIFY(activate(&form()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up); // item 9, "45"
        QVERIFY(running());
        QCOMPARE(double(form().runState().startHt), 45.0);
        QCOMPARE(box->text(), QStringLiteral("       45"));
    }

    void typingAHeightRestartsAtEveryKey() {
        int changes = 0;
        connect(controls().heightBox, &EditCombo::changed, this, [&] { ++changes; });
        typeInto(controls().heightBox, QStringLiteral("25"));
        QCOMPARE(changes, 2); // one for each character
        QVERIFY(running());
        QCOMPARE(double(form().runState().startHt), 25.0);
    }

    // The write-back into a box the user is typing in waits until the user leaves it.
    void typedGravityKeepsItsDigits() {
        typeInto(controls().gravityBox, QStringLiteral("35"));
        QCOMPARE(controls().gravityBox->text(), QStringLiteral("35"));
        QCOMPARE(double(form().runState().grav), 35.0 * 32);
        leave(controls().gravityBox);
        QTRY_COMPARE(controls().gravityBox->text(), QStringLiteral("35.000"));
        QCOMPARE(controls().gravityBox->itemIndex(), -1);
    }

    void typedHeightKeepsItsPoint() {
        typeInto(controls().heightBox, QStringLiteral("2.5"));
        QCOMPARE(controls().heightBox->text(), QStringLiteral("2.5"));
        QCOMPARE(double(form().runState().startHt), 2.5);
        leave(controls().heightBox);
        QTRY_COMPARE(controls().heightBox->text(), QStringLiteral("        3"));
    }

    void enterAlsoWritesBack() {
        typeInto(controls().heightBox, QStringLiteral("2.5"));
        QTest::keyClick(controls().heightBox->lineEdit(), Qt::Key_Return);
        QCOMPARE(controls().heightBox->text(), QStringLiteral("        3"));
        QCOMPARE(double(form().runState().startHt), 2.5);
    }

    void typedTextBeatsAnEarlierPick() {
        EditCombo* box = controls().gravityBox;
        QVERIFY(activate(&form()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        typeInto(box, QStringLiteral("7"));
        QCOMPARE(double(form().runState().grav), 7.0 * 32);
        QCOMPARE(box->itemIndex(), -1);
    }

    void unitSwitchDuringARun() {
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QTRY_VERIFY(form().runState().ht < 50); // in flight
        const int delayLeft = form().runState().delayLeft;
        const double startHt = form().runState().startHt;
        controls().unitItems->button(1)->click();
        QCOMPARE(form().runState().unitCode, std::string("M"));
        QCOMPARE(controls().heightUnit->text(), QStringLiteral("Meters"));
        QCOMPARE(controls().heightReadoutUnit->text(), QStringLiteral("Meters"));
        QCOMPARE(controls().velocityUnit->text(), QStringLiteral("Meters per second"));
        QVERIFY(running());
        QCOMPARE(form().runState().delayLeft, delayLeft);
        QCOMPARE(double(form().runState().startHt), startHt);
        QCOMPARE(controls().heightBox->text(), shown(defaultRun().heightBox));
        const long frames = view().framesDrawn();
        QVERIFY(QTest::qWaitFor([&] { return view().framesDrawn() > frames; }, 500));
        const RunState& s = form().runState();
        QCOMPARE(controls().heightReadout->text().toStdString(), heightReadout(s.ht, "M"));
        QCOMPARE(controls().velocityReadout->text().toStdString(), velocityReadout(s.vel, "M"));

        controls().unitItems->button(0)->click();
        QCOMPARE(controls().heightUnit->text(), QStringLiteral("Feet"));
        QCOMPARE(controls().heightReadoutUnit->text(), QStringLiteral("Feet"));
        QCOMPARE(controls().velocityUnit->text(), QStringLiteral("Feet per second"));
    }

    void clickingTheSelectedUnitRunsNothing() {
        controls().heightReadoutUnit->setText(QStringLiteral("marker"));
        controls().unitItems->button(0)->click();
        QCOMPARE(controls().heightReadoutUnit->text(), QStringLiteral("marker"));
    }

    // A run started while a bounce still plays ends that bounce: its sound is cut, not
    // played to its end under the new run. What the disk driver wrote shows it.
    void goWhileABounceSoundsEndsIt() {
#ifdef _WIN32
        QSKIP("SDL's disk driver on Windows keeps its file from readers while it plays");
#endif
        QTemporaryDir dir;
        const ScopedWorkingFolder inDir(dir.path().toStdString());
        const ScopedEnv played("SDL_DISKAUDIOFILE", dir.filePath("played.raw").toStdString());
        const Bytes sound = tone(22050, 1, 16, 2.0); // far longer than the run's first hop
        const Bytes wave = waveFile(22050, 1, 16, sound);
        QFile file(QStringLiteral("bounce.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wave.data(), qint64(wave.size()));
        file.close();
        auto output = [&] {
            QFile f(dir.filePath("played.raw"));
            if (!f.open(QIODevice::ReadOnly)) return Bytes{};
            const QByteArray b = f.readAll();
            return Bytes(b.begin(), b.end());
        };
        const Bytes start(sound.begin(), sound.begin() + 400);

        // 100 ft: the run goes on for seconds after its first bounce.
        controls().heightBox->selectItem(12);
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        std::size_t startAt = std::string::npos;
        QTRY_VERIFY_WITH_TIMEOUT((startAt = endOfFirst(output(), start)) != std::string::npos,
                                 10000);
        // Stop, if the run is still going (the sound goes on), then Go: the new run's open
        // ends it. Then Stop before that run's first bounce.
        if (running()) QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(!running());
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(running());
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(!running());
        // Long enough for the whole sound, had it gone on, and a write buffer more.
        QTRY_VERIFY_WITH_TIMEOUT(output().size() >= startAt + sound.size() + 8192, 10000);
        const Bytes out = output();
        QCOMPARE(count(out, start), 1);
        QCOMPARE(count(out, sound), 0);
    }
};

QTEST_MAIN(RunTest)
#include "RunTest.moc"
