#include "GuiFixture.h"

#include "support/Guards.h"
#include "widgets/ErrorBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <optional>

using namespace vimbrel;
using namespace vimbrel::test;
using vimbrel::test::ScopedEnv;
using vimbrel::test::ScopedWorkingFolder;

namespace {

int openBoxes() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
    return n;
}

/// The share of the box's pixels on screen that are black: a box that never painted is all
/// black on an X server without a compositor.
double blackShareOnScreen(QMessageBox* box) {
    const QImage shown = box->screen()->grabWindow(box->winId()).toImage();
    if (shown.isNull()) return 1;
    long black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) == 0) ++black;
    return double(black) / (shown.width() * shown.height());
}

} // namespace

class ErrorTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void missingSoundIsShownAndTheRunGoesOn() {
        QTemporaryDir empty;
        const ScopedWorkingFolder inEmpty(empty.path().toStdString());
        long framesWhileOpen = 0;
        BoxWatcher watcher([&](QMessageBox*) {
            if (watcher.texts.size() > 1) return;
            const long before = view().framesDrawn();
            // The box's own loop keeps the ticks coming.
            (void)QTest::qWaitFor([&] { return view().framesDrawn() - before >= 5; }, 2000);
            framesWhileOpen = view().framesDrawn() - before;
        });
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return watcher.texts.size() >= 1; }, 2000));
        QVERIFY2(watcher.texts[0].contains(QStringLiteral("\"bounce.wav\" is missing")),
                 qPrintable(watcher.texts[0]));
        QVERIFY(watcher.texts[0].endsWith('.'));
        QCOMPARE(watcher.titles[0], QStringLiteral("Vimbrel"));
        QCOMPARE(watcher.icons[0], QMessageBox::Critical);
        QVERIFY(framesWhileOpen >= 5);
        QVERIFY(running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Stop"));
        QCOMPARE(controls().goItem->text(), QStringLiteral("F5=Stop"));
        // Each bounce then fails to play; the run still comes to rest.
        QVERIFY(waitForRest(5000 * boxSlowness));
        QVERIFY(watcher.texts.size() >= 2);
        QCOMPARE(watcher.texts[1], QStringLiteral("No MCI device open."));
        QCOMPARE(controls().goButton->text(), QStringLiteral("Go"));
    }

    // Both boxes of a failed sound, the second opening over the first while the run goes on,
    // and any later ones show their content as they appear. Each box is looked at on screen
    // 200 ms after it shows (a window manager frames and maps it meanwhile); the first stays
    // open until the second has been looked at. Nothing here waits inside a box's loop.
    void everyBoxPaintsWhenItAppears() {
        QTemporaryDir empty;
        const ScopedWorkingFolder inEmpty(empty.path().toStdString());
        QList<double> blackShares;
        QElapsedTimer clock;
        clock.start();
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                if (!box->property("seen").isValid()) box->setProperty("seen", clock.elapsed());
                if (!box->property("looked").isValid() &&
                    clock.elapsed() - box->property("seen").toLongLong() >= 200) {
                    box->setProperty("looked", true);
                    blackShares.append(blackShareOnScreen(box));
                }
            }
            auto* top = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!top || !top->property("looked").isValid()) return;
            const bool waitForSecond = blackShares.size() < 2 &&
                                       clock.elapsed() - top->property("seen").toLongLong() < 2000;
            if (!waitForSecond) top->button(QMessageBox::Ok)->click();
        });
        look.start();
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(waitForRest(8000));
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
        QVERIFY(blackShares.size() >= 2);
        for (double share : blackShares)
            QVERIFY2(share < 0.2, qPrintable(QString::number(share)));
    }

    // A folder's name is outside text: the box shows it as typed, markup and all.
    void messageIsShownAsPlainText() {
        QTemporaryDir dir;
#ifdef _WIN32
        const QString name = QStringLiteral("&amp;bold"); // Windows refuses "<" and ">" in names
#else
        const QString name = QStringLiteral("<b>bold");
#endif
        const QString folder = dir.path() + '/' + name;
        QVERIFY(QDir().mkdir(folder));
        const ScopedWorkingFolder inFolder(folder.toStdString());
        Qt::TextFormat format = Qt::AutoText;
        BoxWatcher watcher([&](QMessageBox* box) {
            format = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->textFormat();
        });
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 2000));
        QVERIFY2(watcher.texts[0].contains(name), qPrintable(watcher.texts[0]));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(waitForRest(8000 * boxSlowness));
    }

    void everySoundFaultLeavesTheRunGoing_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("corrupt file") << "corrupt"
                                      << "is not a wave sound that can be played";
        QTest::newRow("text file") << "text"
                                   << "is not a wave sound that can be played";
        QTest::newRow("folder named bounce.wav") << "folder"
                                                 << "it is a folder";
        QTest::newRow("no audio device") << "no device"
                                         << "No audio device could be opened";
    }
    void everySoundFaultLeavesTheRunGoing() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString home = QDir::currentPath();
        const ScopedWorkingFolder inDir(dir.path().toStdString());
        std::optional<ScopedEnv> noDriver;
        QFile file(QStringLiteral("bounce.wav"));
        if (fault == "corrupt" && file.open(QIODevice::WriteOnly))
            file.write(QByteArray("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x07\x00", 22));
        if (fault == "text" && file.open(QIODevice::WriteOnly)) file.write("not a sound\n");
        file.close();
        if (fault == "folder") QDir().mkdir(QStringLiteral("bounce.wav"));
        if (fault == "no device") {
            QFile::copy(home + QStringLiteral("/bounce.wav"), QStringLiteral("bounce.wav"));
            noDriver.emplace("SDL_AUDIODRIVER", "no-such-driver");
        }
        BoxWatcher watcher;
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 2000));
        QVERIFY2(watcher.texts[0].contains(message), qPrintable(watcher.texts[0]));
        QVERIFY(running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Stop"));
        QVERIFY(!controls().bounceSound.isOpen());
        QVERIFY(waitForRest(5000 * boxSlowness));
    }

    void soundWithTheFilePresentRaisesNoError() {
        BoxWatcher watcher;
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(controls().bounceSound.isOpen());
        QVERIFY(waitForRest(5000));
        QVERIFY(!controls().bounceSound.isOpen()); // closed at the end of the run
        QCOMPARE(watcher.texts, QStringList());
    }

    void overflowInTheSetUpStopsIt() {
        BoxWatcher watcher;
        typeInto(controls().gravityBox, QStringLiteral("1e37"));
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 2000));
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Floating point overflow.")});
        QVERIFY(!running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Stop"));
        QCOMPARE(controls().goItem->text(), QStringLiteral("F5=Stop"));
    }

    void overflowAtEverySetUpStepLeavesTheProgramUsable_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("gravity");
        QTest::addColumn<QString>("height");
        QTest::newRow("gravity whose 32-fold is beyond range") << false << "1e37"
                                                               << "50";
        QTest::newRow("height beyond range") << false << "1"
                                             << "2e38";
        QTest::newRow("metric height whose 3.02-fold is") << true << "1"
                                                          << "1e38";
        QTest::newRow("height whose tenfold is") << false << "1"
                                                 << "1e38";
    }
    void overflowAtEverySetUpStepLeavesTheProgramUsable() {
        QFETCH(bool, metric);
        QFETCH(QString, gravity);
        QFETCH(QString, height);
        BoxWatcher watcher;
        controls().unitItems->button(metric ? 1 : 0)->click();
        // Both texts as if typed; the second edit starts the run that overflows.
        controls().gravityBox->setText(gravity);
        controls().heightBox->setText(height);
        QSignalBlocker quiet(controls().gravityBox);
        emit controls().gravityBox->lineEdit()->textEdited(gravity); // no selected item now
        quiet.unblock();
        emit controls().heightBox->lineEdit()->textEdited(height);
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 2000));
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Floating point overflow.")});
        QVERIFY(!running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Stop"));
        // The next Go with a good height runs.
        controls().heightBox->selectItem(10);
        controls().gravityBox->selectItem(0);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(running());
        QVERIFY(waitForRest(5000));
    }

    // Left running, the ball's height would overflow again every tick: the run ends, one box.
    void overflowDuringARunEndsItWithOneBox() {
        // The run has ended by the time the box shows: no tick can raise another.
        bool runningWhenShown = true;
        BoxWatcher watcher([&](QMessageBox*) { runningWhenShown = running(); });
        typeInto(controls().gravityBox, QStringLiteral("-1e35"));
        QVERIFY(running());
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 4000));
        QVERIFY(!runningWhenShown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Floating point overflow.")});
        QVERIFY(!running());
        QCOMPARE(controls().goButton->text(), QStringLiteral("Go"));
        QCOMPARE(controls().goItem->text(), QStringLiteral("F5=Go"));
    }

    // The run an overflow ended leaves no speed behind: the next run is the default one.
    void runAfterAnOverflowStartsAtRest() {
        BoxWatcher watcher;
        typeInto(controls().gravityBox, QStringLiteral("-1e35"));
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty() && !running(); }, 4000));
        controls().gravityBox->selectItem(0); // Earth, chosen by the program: no restart
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QCOMPARE(controls().velocityReadout->text(), QStringLiteral("0.000"));
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().velocityReadout->text(), shown(defaultRun().restVelocity));
        QVERIFY(qAbs(double(view().frame().ballX) - defaultRun().restBallX) < 0.001);
    }

    void overflowEndingARunClosesTheSound() {
        BoxWatcher watcher;
        controls().soundBox->setChecked(true);
        typeInto(controls().gravityBox, QStringLiteral("-1e35"));
        QVERIFY(running());
        QVERIFY(controls().bounceSound.isOpen());
        QVERIFY(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 4000));
        QVERIFY(!running());
        QVERIFY(!controls().bounceSound.isOpen());
    }

    // A sound that failed to open fails at every bounce: while its box is open, no second one.
    void sameErrorIsNotStackedWhileItsBoxIsOpen() {
        QTemporaryDir empty;
        const ScopedWorkingFolder inEmpty(empty.path().toStdString());
        int mostOpen = 0;
        BoxWatcher watcher([&](QMessageBox* box) {
            if (!box->text().startsWith(QStringLiteral("No MCI"))) return;
            // Kept open over several bounces: the second (tick 45) and the third (tick 62).
            const long before = view().framesDrawn();
            (void)QTest::qWaitFor(
                [&] {
                    mostOpen = std::max(mostOpen, openBoxes());
                    return view().framesDrawn() - before >= 45 || !running();
                },
                5000);
        });
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(waitForRest(8000));
        QCOMPARE(mostOpen, 1);
        QVERIFY(watcher.texts.count(QStringLiteral("No MCI device open.")) <= 3);
    }

    void distinctErrorsAreStillShown() {
        BoxWatcher watcher([&](QMessageBox*) {
            if (watcher.texts.size() == 1) showErrorBox(QStringLiteral("Another problem"));
        });
        showErrorBox(QStringLiteral("A problem"));
        QVERIFY(QTest::qWaitFor([&] { return watcher.texts.size() == 2; }, 2000 * boxSlowness));
        QCOMPARE(watcher.texts,
                 (QStringList{QStringLiteral("A problem."), QStringLiteral("Another problem.")}));
    }

    void functionKeysDoNothingWhileABoxIsOpen() {
        bool stillIdle = false;
        BoxWatcher watcher([&](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_F5);
            QTest::keyClick(&form(), Qt::Key_F5);
            stillIdle = !running();
        });
        showErrorBox(QStringLiteral("A problem"));
        QVERIFY(QTest::qWaitFor([&] { return watcher.texts.size() == 1; }, 2000));
        QVERIFY(stillIdle);
    }

    // The session ends (or the program is told to quit) while a box waits for its OK. Last of
    // the class: once the loop has been told to exit, Qt runs no further modal loop.
    void exitWhileAnErrorBoxIsOpen() {
        bool boxWasOpen = false;
        QTimer::singleShot(0, [] { showErrorBox(QStringLiteral("A problem")); });
        QTimer::singleShot(300, [&] {
            boxWasOpen = QApplication::activeModalWidget() != nullptr;
            form().exitClicked(nullptr);
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // a guard, never reached
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(boxWasOpen);
        QTRY_VERIFY(!QApplication::activeModalWidget()); // closed with the loops
    }
};

QTEST_MAIN(ErrorTest)
#include "ErrorTest.moc"
