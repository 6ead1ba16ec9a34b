#include "GuiFixture.h"

#include "core/BallRun.h"
#include "support/Guards.h"
#include "support/Waves.h"

#include <QTemporaryDir>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

enum class Press { Button, MenuItem, F5InControlWindow, F5InView, F5InHelp };

void pressGo(Press how) {
    switch (how) {
    case Press::Button:
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        break;
    case Press::MenuItem:
        form().Go->trigger();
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
        if (!Form2->isVisible()) form().Help(nullptr);
        QVERIFY(activate(Form2));
        QTest::keyClick(Form2, Qt::Key_F5);
        break;
    }
}

void leave(EditCombo*) {
    form().TrackBar1->setFocus(); // the user moves on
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
        QCOMPARE(form().Button1->text(), QStringLiteral("Stop"));
        QCOMPARE(form().Go->text(), QStringLiteral("F5=Stop"));
        QCOMPARE(form().Timer1.interval(), 10);
        QTRY_VERIFY(form().runState().ht < 50);
        const double ht = form().runState().ht;
        pressGo(how);
        QVERIFY(!running());
        QCOMPARE(form().Button1->text(), QStringLiteral("Go"));
        QCOMPARE(form().Go->text(), QStringLiteral("F5=Go"));
        QCOMPARE(double(form().runState().vel), 0.0);
        QCOMPARE(double(form().runState().ht), ht);
        QCOMPARE(form().menuItems[0]->text(), QString());
    }

    void defaultRunBouncesToRest() {
        const long frames = view().framesDrawn();
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QCOMPARE(form().Edit1->text(), QStringLiteral("   50.000"));
        QVERIFY(waitForRest(5000));
        QCOMPARE(form().Edit1->text(), QStringLiteral("    0.000"));
        QCOMPARE(form().Edit2->text(), QStringLiteral("0.273"));
        QCOMPARE(form().Button1->text(), QStringLiteral("Go"));
        QCOMPARE(form().Go->text(), QStringLiteral("F5=Go"));
        QVERIFY(qAbs(double(view().frame().ballX) - 285.62) < 0.001);
        QVERIFY(view().framesDrawn() - frames >= 87);
    }

    void pickingAGravityStartsAFreshRun() {
        EditCombo* box = form().ComboBox1;
        QVERIFY(activate(&form()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down); // a user's pick: item 1, the Moon
        QVERIFY(running());
        QCOMPARE(box->itemIndex(), 1);
        QCOMPARE(double(form().runState().grav), 5.12);
        QCOMPARE(box->text(), QStringLiteral("0.160"));
        QTRY_VERIFY(form().runState().ht < 50); // in flight
        QTest::keyClick(box, Qt::Key_Down);     // while running: Mars restarts at once
        QVERIFY(running());
        QCOMPARE(double(form().runState().grav), 19.2);
        QCOMPARE(double(form().runState().ht), 50.0);
        QCOMPARE(form().runState().delayLeft, 2);
        QCOMPARE(double(form().runState().vel), 0.0);
    }

    void pickingAHeightStartsAFreshRun() {
        EditCombo* box = form().ComboBox2;
        QVERIFY(activate(&form()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up); // item 9, "45"
        QVERIFY(running());
        QCOMPARE(double(form().runState().startHt), 45.0);
        QCOMPARE(box->text(), QStringLiteral("       45"));
    }

    void typingAHeightRestartsAtEveryKey() {
        int changes = 0;
        connect(form().ComboBox2, &EditCombo::changed, this, [&] { ++changes; });
        typeInto(form().ComboBox2, QStringLiteral("25"));
        QCOMPARE(changes, 2); // one for each character
        QVERIFY(running());
        QCOMPARE(double(form().runState().startHt), 25.0);
    }

    // The write-back into a box the user is typing in waits until the user leaves it.
    void typedGravityKeepsItsDigits() {
        typeInto(form().ComboBox1, QStringLiteral("35"));
        QCOMPARE(form().ComboBox1->text(), QStringLiteral("35"));
        QCOMPARE(double(form().runState().grav), 35.0 * 32);
        leave(form().ComboBox1);
        QTRY_COMPARE(form().ComboBox1->text(), QStringLiteral("35.000"));
        QCOMPARE(form().ComboBox1->itemIndex(), -1);
    }

    void typedHeightKeepsItsPoint() {
        typeInto(form().ComboBox2, QStringLiteral("2.5"));
        QCOMPARE(form().ComboBox2->text(), QStringLiteral("2.5"));
        QCOMPARE(double(form().runState().startHt), 2.5);
        leave(form().ComboBox2);
        QTRY_COMPARE(form().ComboBox2->text(), QStringLiteral("        3"));
    }

    void enterAlsoWritesBack() {
        typeInto(form().ComboBox2, QStringLiteral("2.5"));
        QTest::keyClick(form().ComboBox2->lineEdit(), Qt::Key_Return);
        QCOMPARE(form().ComboBox2->text(), QStringLiteral("        3"));
        QCOMPARE(double(form().runState().startHt), 2.5);
    }

    void typedTextBeatsAnEarlierPick() {
        EditCombo* box = form().ComboBox1;
        QVERIFY(activate(&form()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        typeInto(box, QStringLiteral("7"));
        QCOMPARE(double(form().runState().grav), 7.0 * 32);
        QCOMPARE(box->itemIndex(), -1);
    }

    void unitSwitchDuringARun() {
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QTRY_VERIFY(form().runState().ht < 50); // in flight
        const int delayLeft = form().runState().delayLeft;
        const double startHt = form().runState().startHt;
        form().RadioGroup2Items->button(1)->click();
        QCOMPARE(form().runState().unitCode, std::string("M"));
        QCOMPARE(form().Label7->text(), QStringLiteral("Meters"));
        QCOMPARE(form().Label10->text(), QStringLiteral("Meters"));
        QCOMPARE(form().Label11->text(), QStringLiteral("Meters per second"));
        QVERIFY(running());
        QCOMPARE(form().runState().delayLeft, delayLeft);
        QCOMPARE(double(form().runState().startHt), startHt);
        QCOMPARE(form().ComboBox2->text(), QStringLiteral("       50"));
        const long frames = view().framesDrawn();
        QVERIFY(QTest::qWaitFor([&] { return view().framesDrawn() > frames; }, 500));
        const RunState& s = form().runState();
        QCOMPARE(form().Edit1->text().toStdString(), heightReadout(s.ht, "M"));
        QCOMPARE(form().Edit2->text().toStdString(), velocityReadout(s.vel, "M"));

        form().RadioGroup2Items->button(0)->click();
        QCOMPARE(form().Label7->text(), QStringLiteral("Feet"));
        QCOMPARE(form().Label10->text(), QStringLiteral("Feet"));
        QCOMPARE(form().Label11->text(), QStringLiteral("Feet per second"));
    }

    void clickingTheSelectedUnitRunsNothing() {
        form().Label10->setText(QStringLiteral("marker"));
        form().RadioGroup2Items->button(0)->click();
        QCOMPARE(form().Label10->text(), QStringLiteral("marker"));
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

        // The default 50 ft: the first bounce 20 ticks after Go and the run going on for 0.66 s
        // after it, time enough to see its sound begin before Stop, however loaded the
        // machine (a 1 ft run can come to rest first, and Stop then starts one).
        form().SoundCheckBox->setChecked(true);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        std::size_t startAt = std::string::npos;
        QTRY_VERIFY_WITH_TIMEOUT((startAt = endOfFirst(output(), start)) != std::string::npos,
                                 10000);
        QTest::mouseClick(form().Button1, Qt::LeftButton); // Stop: the sound goes on
        QTest::mouseClick(form().Button1, Qt::LeftButton); // Go: the open ends it
        QTest::mouseClick(form().Button1, Qt::LeftButton); // Stop before the next bounce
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
