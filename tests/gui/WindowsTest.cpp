#include "GuiFixture.h"
#include "support/Presets.h"
#include "widgets/Design.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace vimbrel;
using namespace vimbrel::test;

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void helpShownByF1AndHiddenByItsButton() {
        QVERIFY(activate(&form()));
        QTest::keyClick(&form(), Qt::Key_F1);
        QVERIFY(help().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&help()));
        QCOMPARE(help().windowTitle(), QStringLiteral("Vimbrel  Help"));
        QString why;
        QVERIFY2(outerAsDesigned(&help(), helpDesigned, why), qPrintable(why));
        const QRect place = outerFrame(&help());
        QTest::mouseClick(helpControls().closeButton, Qt::LeftButton);
        QVERIFY(!help().isVisible());
        QVERIFY(activate(&view()));
        QTest::keyClick(&view(), Qt::Key_F1);
        QVERIFY(help().isVisible());
        QTRY_COMPARE(outerFrame(&help()), place);
    }

    void secondF1LeavesACoveredHelpCovered() {
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&help()));
        QVERIFY(activate(&form()));
        QTest::keyClick(&form(), Qt::Key_F1);
        QVERIFY(help().isVisible());
        QVERIFY(!QTest::qWaitFor([] { return QApplication::activeWindow() != &form(); }, 300));
    }

    void helpClosedByItsCloseBoxOnlyHides() {
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        QVERIFY(help().close());
        QVERIFY(!help().isVisible());
        QVERIFY(&form());
        form().showHelp(nullptr);
        QVERIFY(help().isVisible());
    }

    void helpTextsAreAsDesigned() {
        auto text = [](const char* name) { return help().findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("Label8"), QStringLiteral("Press the big \"Go\" button,  press the F5 key,  "
                                                "or select \"Go\" on the menu."));
        QCOMPARE(text("Label23"), QStringLiteral("Press the F7 key,  or select the \"Ground\" "
                                                 "option on the menu.p"));
        QCOMPARE(text("Label11"), QStringLiteral("How to change gravity,  height, and bounciness"));
        QCOMPARE(help().findChildren<QLabel*>().size(), 18); // 17 lines and the panel below
        QCOMPARE(helpControls().closeButton->text(), QStringLiteral("Hide help screen"));
        const QString about = text("AboutLabel");
        QVERIFY(about.contains(QStringLiteral("Vimbrel 1.0.0")));
        QVERIFY(about.contains(QStringLiteral("licence")));
    }

    void closedViewStaysHiddenWhileRunsGoOn() {
        QVERIFY(view().close());
        QVERIFY(!view().isVisible());
        const long frames = view().framesDrawn();
        const long resident = residentKb();
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QTRY_VERIFY(controls().heightReadout->text() != shown(defaultRun().goHeight));
        QVERIFY(running());
        QVERIFY(!view().isVisible());
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().velocityReadout->text(), shown(defaultRun().restVelocity));
        QVERIFY(qAbs(double(view().frame().ballX) - defaultRun().restBallX) < 0.001);
        // Nothing is drawn to the hidden window: the driver grew by megabytes a frame.
        QCOMPARE(view().framesDrawn(), frames);
        QVERIFY2(residentKb() - resident < 20000,
                 qPrintable(QString::number(residentKb() - resident)));
    }

    // Every way of choosing a camera, the camera already chosen (Ground) included.
    void cameraChoiceLeavesAClosedViewHidden_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("camera");
        const std::pair<const char*, int> rows[] = {
            {"F6", cameraTop},           {"F7", cameraGround},
            {"F8", cameraRide},          {"Top1", cameraTop},
            {"Bottom1", cameraGround},   {"Rise1", cameraRide},
            {"RadioGroup10", cameraTop}, {"RadioGroup11", cameraGround},
            {"RadioGroup12", cameraRide}};
        for (const auto& [how, camera] : rows)
            QTest::newRow(how) << how << camera;
    }
    // Closing the view only hides it, and nothing in the program shows it again: a camera
    // choice changes the camera of a view nobody sees, which draws nothing.
    void cameraChoiceLeavesAClosedViewHidden() {
        QFETCH(QString, how);
        QFETCH(int, camera);
        QVERIFY(view().close());
        QVERIFY(!view().isVisible());
        const long frames = view().framesDrawn();
        const QMap<QString, Qt::Key> keys{
            {"F6", Qt::Key_F6}, {"F7", Qt::Key_F7}, {"F8", Qt::Key_F8}};
        if (keys.contains(how)) {
            QVERIFY(activate(&form()));
            QTest::keyClick(&form(), keys[how]);
        } else if (auto* action = form().findChild<QAction*>(how)) {
            action->trigger();
        } else {
            // On its circle: a click beside the short text misses the button.
            auto* item = form().findChild<QRadioButton*>(how);
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        }
        QTRY_COMPARE(form().runState().camMode, camera);
        QVERIFY(!QTest::qWaitFor([&] { return view().isVisible(); }, 300));
        QCOMPARE(view().framesDrawn(), frames);
    }

    // Ticks, not frames, are counted: the view rightly repaints where the closed control
    // window uncovered it. A tick already due when Exit comes must not run either.
    void exitDuringARunEndsWithoutAFurtherTick_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("closing the control window") << true;
    }
    void exitDuringARunEndsWithoutAFurtherTick() {
        QFETCH(bool, byCloseBox);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        int ticks = 0, ticksAfterExit = 0;
        bool exited = false;
        controls().tickTimer.onTick(&form(), [&] {
            ++ticks;
            if (exited) ++ticksAfterExit;
        });
        // Exit from inside a tick's dispatch, where the toolkit may dispatch further due
        // timers before the loop sees the exit: the tick timer itself must be off by then.
        bool tickTimerOnAfterExit = true;
        controls().tickTimer.onTick(&form(), [&] {
            if (ticks != 20 || exited) return;
            exited = true;
            if (byCloseBox)
                form().close();
            else
                controls().exitItem->trigger();
            tickTimerOnAfterExit = controls().tickTimer.enabled();
        });
        QTimer::singleShot(5000, &form(), [] { QCoreApplication::exit(1); }); // a guard
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(exited);
        QVERIFY(!tickTimerOnAfterExit);
        QCOMPARE(ticksAfterExit, 0);
    }

    // The help window can be made smaller than its design, down to what the toolkit needs.
    void helpWindowShrinks() {
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        QCOMPARE(help().minimumSize(), QSize(0, 0));
        help().resize(300, 200);
        QTRY_COMPARE(help().size(), QSize(300, 200));
    }

    void dropDownsShowTheirLongestItemWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("longest");
        QTest::newRow("gravity, \"Asteroid  (1/100 g)\"")
            << "ComboBox1" << gravityItemOf("Asteroid  (1/100 g)");
        QTest::newRow("height, \"10000\"") << "ComboBox2" << 22;
    }
    void dropDownsShowTheirLongestItemWhole() {
        QFETCH(QString, box);
        QFETCH(int, longest);
        auto* combo = form().findChild<EditCombo*>(box);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex item = list->model()->index(longest, 0);
        list->scrollTo(item);
        // The delegate's own width for the item is what it needs not to elide the text.
        QTRY_VERIFY2(list->viewport()->width() >= list->sizeHintForIndex(item).width(),
                     qPrintable(QStringLiteral("%1 < %2")
                                    .arg(list->viewport()->width())
                                    .arg(list->sizeHintForIndex(item).width())));
        combo->hidePopup();
    }

    // Each blank item is an empty slot between its neighbours, as wide as the margins the
    // style puts around a caption (an item's width less its caption's), in every style.
    void blankMenuItemsAreEmptySlots() {
        QMenuBar* bar = form().menuBar();
        const QList<QAction*>& items = controls().menuItems;
        const QRect go = bar->actionGeometry(controls().goItem);
        const int margins =
            go.width() -
            bar->fontMetrics().size(Qt::TextShowMnemonic, controls().goItem->text()).width();
        QVERIFY2(margins > 0, qPrintable(QString::number(margins)));
        int right = -1;
        for (QAction* a : items) {
            const QRect r = bar->actionGeometry(a);
            QVERIFY2(!r.isEmpty(), qPrintable(QString::number(items.indexOf(a))));
            QVERIFY2(r.left() > right, qPrintable(QString::number(items.indexOf(a))));
            right = r.right();
            if (a->text().isEmpty()) QCOMPARE(r.width(), margins);
        }
    }

    // The windows ask for the designed fonts by the names this system knows them by (Arial
    // on Windows, its metric twin on Linux) and draw with the font the system gives for that
    // name, not one the toolkit fell back to: the fit tests measure what users see.
    void designedFontsAreTheOnesDrawn() {
#ifdef _WIN32
        const QString asked = QStringLiteral("Arial"), given = systemFace(asked);
#else
        const QString asked = QStringLiteral("Liberation Sans");
        const QString& given = asked;
#endif
        const QFont window = form().font(),
                    instructions = help().findChild<QLabel*>("Label8")->font();
        QCOMPARE(window.family(), asked);
        QCOMPARE(instructions.family(), asked);
        QCOMPARE(QFontInfo(window).family(), given);
        QCOMPARE(QFontInfo(instructions).family(), given);
    }

    void blankMenuItemsDoNothing() {
        // A window manager's placing and exposures repaint the view first: wait for 200 ms
        // without a frame.
        long frames = view().framesDrawn();
        QElapsedTimer quiet;
        quiet.start();
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (view().framesDrawn() != frames) {
                    frames = view().framesDrawn();
                    quiet.restart();
                }
                return quiet.elapsed() >= 200;
            },
            5000));
        for (int i : {0, 2, 3, 7, 8, 10})
            controls().menuItems[i]->trigger();
        QVERIFY(!QTest::qWaitFor(
            [&] { return view().framesDrawn() != frames || running() || help().isVisible(); },
            300));
    }
};

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
