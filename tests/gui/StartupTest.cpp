#include "GuiFixture.h"

#include "core/Defaults.h"
#include "core/RunState.h"
#include "support/Presets.h"
#include "widgets/Design.h"

#include <QWindow>

using namespace vimbrel;
using namespace vimbrel::test;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void endsWithNoRunAndTheBallHangingAtFiftyFeet() {
        const TestAccess::ControlParts f = controls();
        QVERIFY(!f.tickTimer.enabled());
        QCOMPARE(f.tickTimer.interval(), 1000);
        QCOMPARE(f.goButton->text(), QStringLiteral("Go"));
        QCOMPARE(f.goItem->text(), QStringLiteral("F5=Go"));
        // The start values as the core hands them over; the core's tests pin them.
        const DefaultRun& d = defaultRun();
        QCOMPARE(f.heightReadout->text(), shown(d.startHeight));
        QCOMPARE(f.velocityReadout->text(), shown(d.startVelocity));
        QCOMPARE(f.cameraItems->checkedId(), d.start.camera);
        QCOMPARE(f.gravityBox->itemIndex(), d.start.gravityItem);
        QCOMPARE(f.gravityBox->text(), shown(std::string(gravityItems.at(d.start.gravityItem))));
        QCOMPARE(f.heightBox->itemIndex(), d.start.heightItem);
        QCOMPARE(f.heightBox->text(), shown(std::string(heightItems.at(d.start.heightItem))));
        QCOMPARE(f.bounceSlider->value(), d.start.bounce);
        QCOMPARE(f.soundBox->isChecked(), d.start.sound);
        QCOMPARE(f.unitItems->checkedId(), 0);
        QCOMPARE(f.heightUnit->text(), QStringLiteral("Feet"));
        QCOMPARE(f.heightReadoutUnit->text(), QStringLiteral("feet"));
        QCOMPARE(f.velocityUnit->text(), QStringLiteral("feet per second"));
        const RunState& s = form().runState();
        QVERIFY(s.falling);
        QCOMPARE(double(s.vel), 0.0);
        QCOMPARE(double(s.ht), defaults::ballHeight);
        QCOMPARE(s.camMode, d.start.camera);
        QCOMPARE(s.unitCode, std::string("E"));
        QCOMPARE(s.gravTable[gravityItemOf("Mars    (4/10 g)")], 0.6);
        QVERIFY(!help().isVisible());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vimbrel"));
        // The name of the desktop entry the build makes, in the working folder (Linux
        // desktops have them; Windows has a Start-menu entry instead).
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.vimbrel.Vimbrel"));
#ifndef _WIN32
        QVERIFY(QFile::exists(QGuiApplication::desktopFileName() + ".desktop"));
#endif
    }

    void viewIsPlacedAndShowsTheBall() {
        ViewWindow& v = view();
        QVERIFY(v.isVisible());
        QCOMPARE(v.windowTitle(), QStringLiteral("Graphics"));
        // Its outer rectangle, title bar and all, from the screen's corner, also under a
        // window manager, which frames it after it shows: 1000 x 600 at 120 pixels per inch.
        QTRY_COMPARE(outerFrame(&v), QRect(0, 0, 800, 480));
        const FrameParams& fr = v.frame();
        QCOMPARE(double(fr.ballX), 0.0);
        QCOMPARE(double(fr.ballY), 50.0);
        QCOMPARE(double(fr.ballZ), 500.0);
        QCOMPARE(double(fr.eyeX), 250.0); // the Ground camera
        QCOMPARE(double(fr.eyeY), -310.0);
        QVERIFY2(isBallColour(colourAtBall()), qPrintable(colourAtBall().name()));
        QTRY_VERIFY2(isBallColour(colourOnScreenAtBall()),
                     qPrintable(colourOnScreenAtBall().name()));
        // The sky above it, opaque, in the frame and on the screen: channels in their order.
        const QColor sky = view().grabFrame().pixelColor(5, 5);
        QCOMPARE(sky.alpha(), 255);
        QVERIFY2(isSceneColour(sky, skyColour), qPrintable(sky.name()));
        auto skyOnScreen = [] {
            return view().screen()->grabWindow(view().winId()).toImage().pixelColor(5, 5);
        };
        QTRY_VERIFY2(isSceneColour(skyOnScreen(), skyColour), qPrintable(skyOnScreen().name()));
    }

    // Presenting a frame never waits for the display's refresh: on a 60 Hz monitor a wait
    // there would cut the 100 ticks a second. Xvfb never waits, so only what the window
    // asks for shows it: the toolkit sets the drawable's interval from the window's format
    // (Mesa's software GLX cannot be asked for it back).
    void presentingDoesNotWaitForTheRefresh() {
        QCOMPARE(view().windowHandle()->format().swapInterval(), 0);
    }

    // What the view asks of OpenGL: a back buffer to draw each frame into while the last one
    // shows, 8 bits a colour channel, depth and stencil, and the fixed-function pipeline.
    void viewAsksForADoubleBufferedRgbaSurface() {
        const QSurfaceFormat f = view().windowHandle()->requestedFormat();
        QCOMPARE(f.renderableType(), QSurfaceFormat::OpenGL);
        QCOMPARE(f.profile(), QSurfaceFormat::CompatibilityProfile);
        QCOMPARE(f.swapBehavior(), QSurfaceFormat::DoubleBuffer);
        QCOMPARE(f.redBufferSize(), 8);
        QCOMPARE(f.greenBufferSize(), 8);
        QCOMPARE(f.blueBufferSize(), 8);
        QCOMPARE(f.depthBufferSize(), 24);
        QCOMPARE(f.stencilBufferSize(), 8);
    }

    // Each window's outer rectangle, frame and title bar included, is its designed one in
    // device pixels (within one), whatever the frame: bare X, a window manager, Windows.
    void everyWindowHasItsDesignedOuterRectangle() {
        QString why;
        QVERIFY2(everyWindowAsDesigned(why), qPrintable(why));
        // Both help panels span its client area, whatever the frame leaves of it.
        QTRY_COMPARE(helpControls().aboutPanel->width(), help().width());
        QCOMPARE(helpControls().instructions->width(), help().width());
        // Shown again, it is where it was.
        help().closeClicked(nullptr);
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        QVERIFY2(outerAsDesigned(&help(), helpDesigned, why), qPrintable(why));
    }

    // The viewport is the outer size at creation, 1002 x 613 as designed, on every platform:
    // Windows has framed the window by then (its client area is smaller), an X11 window
    // manager frames it only once it shows. Moving or resizing never changes it.
    void viewportIsTheOuterSizeAtCreationForGood() {
        const QSize viewport = view().viewportSize();
        const qreal ratio = view().windowHandle()->devicePixelRatio();
        QCOMPARE(viewport,
                 QSize(qRound(1002 * designScale * ratio), qRound(613 * designScale * ratio)));
        view().resize(400, 300);
        QTRY_COMPARE(view().size(), QSize(400, 300));
        QVERIFY(!QTest::qWaitFor([&] { return view().viewportSize() != viewport; }, 300));
    }

    void controlsAreAsDesigned() {
        const TestAccess::ControlParts f = controls();
        QCOMPARE(form().windowTitle(),
                 QStringLiteral("Vimbrel in variable gravity.  Ride or watch!"));
        // The gravity list, each item as the list has it, in English here.
        QCOMPARE(f.gravityBox->count(), gravityItemCount);
        for (int i = 0; i < gravityItemCount; ++i)
            QCOMPARE(f.gravityBox->itemText(i), QString::fromLatin1(gravityItems[i]));
        QCOMPARE(f.heightBox->count(), 23);
        QCOMPARE(f.heightBox->itemText(22), QStringLiteral("10000"));
        QCOMPARE(f.cameraGroup->title(), QStringLiteral("     Camera position"));
        QCOMPARE(f.unitGroup->title(), QStringLiteral("     Unit of measure"));
        QCOMPARE(f.gravityUnit->text(), QStringLiteral("G's  (Gravities)"));
        QCOMPARE(f.bounceSlider->minimum(), 2);
        QCOMPARE(f.bounceSlider->maximum(), 100);
        QCOMPARE(f.bounceSlider->pageStep(), 10);
        QVERIFY(f.heightReadout->isReadOnly());
        QVERIFY(!(f.heightReadout->focusPolicy() & Qt::TabFocus));
        QVERIFY(!f.gravityBox->completer());
        QCOMPARE(f.gravityBox->insertPolicy(), QComboBox::NoInsert);

        const QStringList captions = {"",           "F5=Go", "", "",        "F6=Top", "F7=Ground",
                                      "F8=Ride it", "",      "", "F1=Help", "",       "Exit"};
        QCOMPARE(f.menuItems.size(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(f.menuItems[i]->text(), captions[i]);
        QCOMPARE(f.goItem->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(f.helpItem->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(f.exitItem->shortcut().isEmpty());
        QVERIFY(f.menuItems[0]->shortcut().isEmpty());
    }

    void noLabelTextIsCut() {
        for (QLabel* l : form().findChildren<QLabel*>())
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
        for (QLabel* l : help().findChildren<QLabel*>())
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
        for (QRadioButton* b : form().findChildren<QRadioButton*>())
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        // Everything fits inside the window.
        const QRect client = form().centralWidget()->rect();
        QVERIFY(client.contains(controls().settingsPanel->geometry()));
    }

    void readoutsHaveAccessibleNames() {
        QCOMPARE(controls().heightReadout->accessibleName(), QStringLiteral("Height"));
        QCOMPARE(controls().velocityReadout->accessibleName(), QStringLiteral("Velocity"));
        QCOMPARE(controls().gravityBox->accessibleName(), QStringLiteral("Gravity"));
        QCOMPARE(controls().bounceSlider->accessibleName(), QStringLiteral("Bounce"));
        QCOMPARE(controls().cameraGroup->accessibleName(), QStringLiteral("Camera position"));
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
