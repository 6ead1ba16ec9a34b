// Random use of the real windows with a fixed seed, for SOAK_SECONDS (20 unless set): keys
// from every window, picks and typing in both boxes, the slider, the units, the Sound box with
// and without bounce.wav, closing the view and the help, every error box dismissed.
#include "GuiFixture.h"

#include "support/Guards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <random>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

const QStringList typedTexts = {"abc",    "",      "2x",         "1.00.", "-5",    "2.5",
                                "1e37",   "-1e35", "0",          "35",    "10000", "-1",
                                "1e-300", "  7",   "9999999999", ".5",    "e5"};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void randomUseLeavesTheProgramUsable() {
        const int seconds = qEnvironmentVariableIsSet("SOAK_SECONDS")
                                ? qEnvironmentVariableIntValue("SOAK_SECONDS")
                                : 20;
        const QString home = QDir::currentPath();
        QTemporaryDir dir;
        const ScopedWorkingFolder inDir(dir.path().toStdString());
        const QString sound = home + QStringLiteral("/bounce.wav");
        BoxWatcher watcher;
        std::mt19937 rng(20261224);
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        QWidget* windows[] = {&form(), &view(), Form2};
        const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F1};

        QElapsedTimer clock;
        clock.start();
        long settled = -1;
        int actions = 0;
        while (clock.elapsed() < seconds * 1000) {
            if (settled < 0 && clock.elapsed() > seconds * 200) settled = residentKb();
            ++actions;
            const int action = pick(10);
            switch (action) {
            case 0:
            case 1: { // a function key in one of the windows
                QWidget* w = windows[pick(3)];
                if (!w->isVisible()) w = &form();
                w->activateWindow();
                const Qt::Key key = keys[pick(5)];
                QTest::keyClick(w, key);
                break;
            }
            case 2: { // a pick in a box
                EditCombo* box = pick(2) ? form().ComboBox1 : form().ComboBox2;
                form().activateWindow();
                box->setFocus();
                QTest::keyClick(box, pick(2) ? Qt::Key_Down : Qt::Key_Up);
                break;
            }
            case 3: { // typing in a box, then leaving it or not
                EditCombo* box = pick(2) ? form().ComboBox1 : form().ComboBox2;
                form().activateWindow();
                box->setFocus();
                box->lineEdit()->selectAll();
                QTest::keyClicks(box->lineEdit(), typedTexts[pick(typedTexts.size())]);
                if (pick(2)) form().Button1->setFocus();
                break;
            }
            case 4:
                form().TrackBar1->setFocus();
                QTest::keyClick(form().TrackBar1, pick(2) ? Qt::Key_PageUp : Qt::Key_Left);
                break;
            case 5:
                form().RadioGroup2Items->button(pick(2))->click();
                break;
            case 6:
                form().SoundCheckBox->click();
                break;
            case 7: // bounce.wav comes and goes
                if (QFile::exists(QStringLiteral("bounce.wav")))
                    QFile::remove(QStringLiteral("bounce.wav"));
                else
                    QFile::copy(sound, QStringLiteral("bounce.wav"));
                break;
            case 8:
                (pick(2) ? static_cast<QWidget*>(&view()) : Form2)->close();
                break;
            case 9:
                QTest::mouseClick(form().Button1, Qt::LeftButton);
                break;
            }
            QTest::qWait(pick(60));
        }
        // Every box is dismissed as it opens.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
        const long end = residentKb();
        qInfo("%d actions, %lld error boxes dismissed, resident %ld KiB after warming up, %ld KiB "
              "at the end",
              actions, qlonglong(watcher.texts.size()), settled, end);

        // Usable: a Go, with whatever the settings are now, leads to a run that comes to rest or
        // is stopped by a second Go.
        if (running()) QTest::mouseClick(form().Button1, Qt::LeftButton);
        QVERIFY(!running());
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        if (!waitForRest(3000)) {
            QTest::mouseClick(form().Button1, Qt::LeftButton);
            QVERIFY(!running());
            QCOMPARE(form().Button1->text(), QStringLiteral("Go"));
        }
        // And from the start-up settings it comes to rest as on the first day.
        form().SoundCheckBox->setChecked(false);
        form().ComboBox1->selectItem(0);
        form().ComboBox2->selectItem(10);
        form().TrackBar1->setValue(70);
        form().RadioGroup2Items->button(0)->click();
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QVERIFY(running());
        QVERIFY(waitForRest(5000));
        QCOMPARE(form().Edit1->text().trimmed(), QStringLiteral("0.000"));
        QCOMPARE(form().Button1->text(), QStringLiteral("Go"));
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer keeps freed memory in quarantine on purpose
        // Memory: the software GL stack under Xvfb itself grows by some 40 KiB a second
        // (measured with a bare GLX program); anything of ours leaking per tick would be far
        // above this bound.
        QVERIFY2(end - settled < 8192 + 64 * seconds,
                 qPrintable(QString("grew %1 KiB").arg(end - settled)));
#endif
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
