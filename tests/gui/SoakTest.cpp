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
        // Every action as it is done, for a crash or a hang, which leave no message.
        const QString journalPath = home + QStringLiteral("/soak-actions.log");
        std::ofstream journal(journalPath.toStdString(), std::ios::trunc);
        QTemporaryDir dir;
        const ScopedWorkingFolder inDir(dir.path().toStdString());
        const QString sound = home + QStringLiteral("/bounce.wav");
        BoxWatcher watcher;
        std::mt19937 rng(20261224);
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        QWidget* windows[] = {&form(), &view(), &help()};
        const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F1};

        // The last actions, named, for the message of a check that fails after them.
        QStringList recent;
        int actions = 0;
        auto did = [&](const QString& what) {
            recent.append(QString::number(actions) + ": " + what);
            if (recent.size() > 12) recent.removeFirst();
            journal << recent.last().toStdString() << std::endl;
        };
        auto after = [&](const char* check) {
            return QString("%1, after these actions (the last %2 of %3; all in %4):\n  %5")
                .arg(check)
                .arg(recent.size())
                .arg(actions)
                .arg(journalPath, recent.join(QStringLiteral("\n  ")));
        };

        QElapsedTimer clock;
        clock.start();
        long settled = -1;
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
                did(QString("%1 in %2").arg(QKeySequence(key).toString(), w->windowTitle()));
                QTest::keyClick(w, key);
                break;
            }
            case 2: { // a pick in a box
                EditCombo* box = pick(2) ? controls().gravityBox : controls().heightBox;
                form().activateWindow();
                box->setFocus();
                const Qt::Key key = pick(2) ? Qt::Key_Down : Qt::Key_Up;
                did(QString("%1 in %2").arg(QKeySequence(key).toString(), box->objectName()));
                QTest::keyClick(box, key);
                break;
            }
            case 3: { // typing in a box, then leaving it or not
                EditCombo* box = pick(2) ? controls().gravityBox : controls().heightBox;
                form().activateWindow();
                box->setFocus();
                box->lineEdit()->selectAll();
                const QString& text = typedTexts[pick(typedTexts.size())];
                did(QString("typed \"%1\" into %2").arg(text, box->objectName()));
                QTest::keyClicks(box->lineEdit(), text);
                if (pick(2)) controls().goButton->setFocus();
                break;
            }
            case 4: {
                controls().bounceSlider->setFocus();
                const Qt::Key key = pick(2) ? Qt::Key_PageUp : Qt::Key_Left;
                did(QString("%1 on the slider").arg(QKeySequence(key).toString()));
                QTest::keyClick(controls().bounceSlider, key);
                break;
            }
            case 5: {
                QAbstractButton* unit = controls().unitItems->button(pick(2));
                did(QString("clicked %1").arg(unit->text()));
                unit->click();
                break;
            }
            case 6:
                did(QStringLiteral("clicked Sound"));
                controls().soundBox->click();
                break;
            case 7: // bounce.wav comes and goes
                if (QFile::exists(QStringLiteral("bounce.wav"))) {
                    did(QStringLiteral("removed bounce.wav"));
                    QFile::remove(QStringLiteral("bounce.wav"));
                } else {
                    did(QStringLiteral("put bounce.wav back"));
                    QFile::copy(sound, QStringLiteral("bounce.wav"));
                }
                break;
            case 8: {
                QWidget* w = pick(2) ? static_cast<QWidget*>(&view()) : &help();
                did(QString("closed %1").arg(w->windowTitle()));
                w->close();
                break;
            }
            case 9:
                did(QString("clicked %1").arg(controls().goButton->text()));
                QTest::mouseClick(controls().goButton, Qt::LeftButton);
                break;
            }
            QTest::qWait(pick(60));
        }
        // Every box is dismissed as it opens.
        QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activeModalWidget(),
                                  qPrintable(after("an error box stayed open")), 5000);
        const long end = residentKb();
        qInfo("%d actions, %lld error boxes dismissed, resident %ld KiB after warming up, %ld KiB "
              "at the end",
              actions, qlonglong(watcher.texts.size()), settled, end);

        // Usable: a Go, with whatever the settings are now, leads to a run that comes to rest or
        // is stopped by a second Go.
        if (running()) QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY2(!running(), qPrintable(after("a Stop left the run going")));
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        if (!waitForRest(3000)) {
            QTest::mouseClick(controls().goButton, Qt::LeftButton);
            QVERIFY2(!running(), qPrintable(after("a Stop left the run going")));
            QCOMPARE(controls().goButton->text(), QStringLiteral("Go"));
        }
        // And from the start-up settings it comes to rest as on the first day. A run that came
        // to rest by itself leaves its last speed to the next (at 1000 g up to 320 ft a tick,
        // which takes seconds to lose); Go and Stop zero it, as on the first day.
        controls().soundBox->setChecked(false);
        controls().gravityBox->selectItem(0);
        controls().heightBox->selectItem(10);
        controls().bounceSlider->setValue(70);
        controls().unitItems->button(0)->click();
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QCOMPARE(double(form().runState().vel), 0.0);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(running());
        QVERIFY2(waitForRest(5000), qPrintable(after("the default run did not come to rest")));
        QCOMPARE(controls().heightReadout->text().trimmed(), QStringLiteral("0.000"));
        QCOMPARE(controls().goButton->text(), QStringLiteral("Go"));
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
