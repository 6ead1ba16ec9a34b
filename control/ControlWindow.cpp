#include "control/ControlWindow.h"

#include "control/Program.h"
#include "core/Bodies.h"
#include "help/HelpWindow.h"
#include "view/ViewWindow.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/Design.h"
#include "widgets/EditCombo.h"
#include "widgets/ErrorBox.h"
#include "widgets/MenuBarSlots.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace vimbrel {

namespace {

/// The captions of the unit labels heightUnit, heightReadoutUnit and velocityUnit: at start-up,
/// then as the units switch writes them.
struct UnitCaption {
    const char* designed;
    const char* feet;
    const char* metres;
};
constexpr UnitCaption unitCaptions[] = {
    //: Height unit beside the height box; 106 px
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Feet"),
     QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Feet"),
     //: Height unit beside the height box and the height readout; 106 px
     QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Meters")},
    //: Unit of the height readout at start-up; 86 px
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "feet"),
     QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Feet"),
     QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Meters")},
    //: Unit of the velocity readout at start-up; 86 px
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "feet per second"),
     //: Unit of the velocity readout; 86 px
     QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Feet per second"),
     //: Unit of the velocity readout; 86 px
     QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Meters per second")},
};

// The Go/Stop captions the run hands over, and the menu's.
[[maybe_unused]] const char* const goCaptions[] = {
    //: The big start button; 77 px
    QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Go"),
    //: The big button while the ball flies; 77 px
    QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Stop"),
    //: Menu item (F5 starts a run); the menu bar lays itself out
    QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "F5=Go"),
    //: Menu item (F5 stops the run)
    QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "F5=Stop"),
};

} // namespace

ControlWindow::ControlWindow() {
    loadDesign();
    wireEvents();
    guard([this] { startUp(this); });
}

ControlWindow::~ControlWindow() = default;

void ControlWindow::loadDesign() {
    setObjectName(QStringLiteral("Form1"));
    //: The control window's title (two blanks after the period); the system draws it in its own
    //: font, which may lack a narrow no-break space: use U+00A0
    setWindowTitle(tr("Vimbrel in variable gravity.  Ride or watch!"));
    setFont(designFont(windowFontFamily, 13));

    // MainMenu1: top-level items only; blanks are empty slots that space the others apart.
    struct Item {
        QAction** action;
        const char* name;
        const char* caption;
        Qt::Key key;
    };
    const Item items[] = {
        {nullptr, "", "", Qt::Key_unknown},
        {&goItem, "Go", "F5=Go", Qt::Key_F5},
        {nullptr, "", "", Qt::Key_unknown},
        {nullptr, "", "", Qt::Key_unknown},
        //: Menu item (F6: the camera at the top)
        {&topItem, "Top1", QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "F6=Top"), Qt::Key_F6},
        //: Menu item (F7: the camera on the ground)
        {&groundItem, "Bottom1", QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "F7=Ground"),
         Qt::Key_F7},
        //: Menu item (F8: the camera rides with the ball)
        {&rideItem, "Rise1", QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "F8=Ride it"), Qt::Key_F8},
        {nullptr, "", "", Qt::Key_unknown},
        {nullptr, "", "", Qt::Key_unknown},
        //: Menu item (F1 shows the help page)
        {&helpItem, "Help1", QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "F1=Help"), Qt::Key_F1},
        {nullptr, "", "", Qt::Key_unknown},
        //: Menu item that ends the program
        {&exitItem, "Exit1", QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Exit"), Qt::Key_unknown},
    };
    keepBlankSlots(menuBar());
    for (const Item& item : items) {
        QAction* a = menuBar()->addAction(*item.caption ? tr(item.caption) : QString());
        a->setObjectName(QString::fromLatin1(item.name));
        a->setEnabled(item.action != nullptr); // a blank slot is no stop for the arrow keys
        if (item.key != Qt::Key_unknown) {
            a->setShortcut(QKeySequence(item.key));
            a->setShortcutContext(Qt::ApplicationShortcut); // from all three windows
        }
        if (item.action) *item.action = a;
        menuItems.append(a);
    }

    // No stop for the reader at a blank slot: Alt lands on the first item that says something.
    hideBlankItems(menuBar());
    showFocusRing(this); // on Go at start-up, on the help's button as F1 opens it

    auto* client = new QWidget(this);
    setCentralWidget(client);
    announcer = new Announcer(client);

    goButton = new PushButton(tr("Go"), client);
    goButton->setObjectName(QStringLiteral("Button1"));
    goButton->setGeometry(designRect(1, 9, 96, 141));
    goButton->setAccessibleName(goButton->text());

    settingsPanel = new QFrame(client);
    settingsPanel->setObjectName(QStringLiteral("Panel1"));
    settingsPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    settingsPanel->setGeometry(designRect(99, 9, 757, 160));
    // No name: the reader passes through it to the controls, which say what they are.
    QWidget* p = settingsPanel;

    cameraGroup =
        makeRadioGroup(p, "RadioGroup1",
                       //: Caption of the camera group (keep the five leading blanks); 110 px box
                       tr("     Camera position"),
                       //: Camera item; 94 px
                       {tr("Top"),
                        //: Camera item; 94 px
                        tr("Ground"),
                        //: Camera item; 94 px
                        tr("Ride it!")},
                       cameraItems, 20, 12, 137, 97);

    //: Label before the gravity box; 49 px
    gravityLabel = makeLabel(p, "Label2", tr("Gravity"), 181, 19, 42, 16);
    gravityBox = makeCombo(p, "ComboBox1", gravityItems, gravityLabel, 242, 12);
    QStringList namedInEnglish;
    for (int i = 0; i < gravityNamedCount; ++i) {
        gravityBox->setItemText(i, tr(namedPresets[i].item));
        namedInEnglish.append(QString::fromLatin1(namedPresets[i].item));
    }
    gravityBox->widenForTranslatedItems(namedInEnglish);
    //: Unit after the gravity box (two blanks before the parenthesis); 108 px
    gravityUnit = makeLabel(p, "Label6", tr("G's  (Gravities)"), 376, 20, 87, 16);

    //: Label before the height box: the height the ball is dropped from; 45 px
    heightLabel = makeLabel(p, "Label1", tr("Height", "the height box"), 181, 55, 39, 16);
    heightBox = makeCombo(p, "ComboBox2", heightItems, heightLabel, 242, 48);
    heightUnit = makeLabel(p, "Label7", tr(unitCaptions[0].designed), 378, 56, 27, 16);

    //: Label before the bounciness slider; 41 px
    bounceLabel = makeLabel(p, "Label3", tr("Bounce"), 181, 88, 46, 16);
    bounceSlider = new TrackBar(p);
    bounceSlider->setObjectName(QStringLiteral("TrackBar1"));
    bounceSlider->setRange(2, 100);
    bounceSlider->setValue(2);
    bounceSlider->setPageStep(10);
    bounceSlider->setSingleStep(1);
    bounceSlider->setTickPosition(QSlider::TicksBelow);
    bounceSlider->setTickInterval(98); // marks at the two ends only
    bounceSlider->setGeometry(designRect(232, 80, 147, 35));
    bounceSlider->setAccessibleName(bounceLabel->text());
    //: Under the slider's low end (a dead ball); 86 px
    thudLabel = makeLabel(p, "Label4", tr("Thud"), 237, 115, 31, 16);
    //: Under the slider's high end (a lively ball); 108 px
    bouncyLabel = makeLabel(p, "Label5", tr("Bouncy"), 345, 115, 45, 16);

    auto readout = [p](const char* name, const QString& label, int top) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        e->setGeometry(designRect(567, top, 73, 24));
        e->setAccessibleName(label);
        keepChangesQuiet(e); // rewritten at every tick
        return e;
    };
    //: Label before the height readout: the ball's height now; 45 px
    heightReadoutLabel =
        makeLabel(p, "Label8", tr("Height", "the height readout"), 511, 23, 39, 16);
    heightReadout = readout("Edit1", heightReadoutLabel->text(), 16);
    heightReadoutUnit = makeLabel(p, "Label10", tr(unitCaptions[1].designed), 648, 26, 22, 16);
    //: Label before the velocity readout; 45 px
    velocityLabel = makeLabel(p, "Label9", tr("Velocity"), 511, 52, 48, 16);
    velocityReadout = readout("Edit2", velocityLabel->text(), 44);
    velocityUnit = makeLabel(p, "Label11", tr(unitCaptions[2].designed), 648, 52, 93, 16);
    heightReadoutLabel->setBuddy(heightReadout);
    velocityLabel->setBuddy(velocityReadout);

    unitGroup =
        makeRadioGroup(p, "RadioGroup2",
                       //: Caption of the units group (keep the five leading blanks); 148 px box
                       tr("     Unit of measure"),
                       //: Units item; 132 px
                       {tr("English (feet)"),
                        //: Units item; 132 px
                        tr("Metric (meters)")},
                       unitItems, 480, 88, 185, 61);
    unitItems->button(0)->setChecked(true);

    // bounceSound opens "bounce.wav" from the current folder; an installed program whose
    // current folder has none plays the copy installed beside it.
    bounceSound.setFallbackFolder(
        (QCoreApplication::applicationDirPath() + QStringLiteral("/" VIMBREL_DATA_FROM_BIN))
            .toStdString());
    // The box that said the sound output was missing goes once the sound is back, whenever the
    // output answers: at a bounce, at a Go, or between them. An output that has not answered
    // an open in time is said then, as a failed open would be.
    bounceSound.setOnAnswer([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const auto said = bounceSound.takeMended()) withdrawErrorBox(translated(*said));
                if (const auto said = bounceSound.takeUnanswered()) showErrorBox(translated(*said));
            },
            Qt::QueuedConnection);
    });

    //: Check box: a sound at each bounce; 65 px with its box
    soundBox = new CheckBox(tr("Sound"), p);
    soundBox->setObjectName(QStringLiteral("SoundCheckBox"));
    placeControl(soundBox, 676, 96, 69, 17);

    //: Screen reader's description of the bounce slider: its two ends
    bounceSlider->setAccessibleDescription(
        tr("%1 to %2").arg(thudLabel->text(), bouncyLabel->text()));
    gravityBox->setAccessibleDescription(gravityUnit->text());
    for (auto [box, label] :
         {std::pair{gravityBox, gravityLabel}, std::pair{heightBox, heightLabel}})
        box->lineEdit()->setAccessibleName(label->text());
    describeUnits();

    // Tab order within each parent, by the controls' tab indexes; the readouts are no tab
    // stops.
    setTabOrder(goButton, cameraItems->button(0));
    QWidget* order[] = {cameraItems->button(0),
                        cameraItems->button(1),
                        cameraItems->button(2),
                        gravityBox,
                        heightBox,
                        bounceSlider,
                        soundBox,
                        unitItems->button(0),
                        unitItems->button(1)};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Each unit label has room for the longest of its captions, so that the units switch
    // finds it.
    QLabel* const unitLabels[] = {heightUnit, heightReadoutUnit, velocityUnit};
    for (std::size_t i = 0; i < std::size(unitLabels); ++i) {
        QLabel* l = unitLabels[i];
        int width = l->width();
        for (const char* caption :
             {unitCaptions[i].designed, unitCaptions[i].feet, unitCaptions[i].metres})
            width = std::max(width, textWidth(l, tr(caption)));
        l->resize(width, l->height());
    }

    // A translation whose texts need more room than the design gives widens the panel and
    // the window by what it moved; the English design is left as it is.
    const int grown = makeRoom(p);
    settingsPanel->resize(settingsPanel->width() + grown, settingsPanel->height());
    // Where the desktop's frame takes more of the outer size than the design's did, the
    // window grows so that every control stays whole.
    placeOuterRect(this, QRect(88, 562, 866 + int(std::ceil(grown / designScale)), 221), [this] {
        layout()->activate(); // the menu bar in its place, also before the first show
        const QWidget* area = centralWidget();
        const QPoint reach = area->mapTo(this, area->childrenRect().bottomRight());
        return QSize(reach.x() + 1, reach.y() + 1);
    });
}

void ControlWindow::wireEvents() {
    // Every event reaches its handler through guard(), which shows what escapes it.
    auto on = [this](auto* sender, auto signal, void (ControlWindow::*handler)(QObject*),
                     QObject* from) {
        connect(sender, signal, this,
                [this, handler, from] { guard([&] { (this->*handler)(from); }); });
    };
    on(goButton, &QPushButton::clicked, &ControlWindow::goClicked, goButton);
    on(gravityBox, &EditCombo::changed, &ControlWindow::gravityChanged, gravityBox);
    on(heightBox, &EditCombo::changed, &ControlWindow::heightChanged, heightBox);
    tickTimer.onTick(this, [this] { guard([this] { timerTicked(nullptr); }); });
    on(goItem, &QAction::triggered, &ControlWindow::goClicked, goItem);
    on(topItem, &QAction::triggered, &ControlWindow::topChosen, topItem);
    on(groundItem, &QAction::triggered, &ControlWindow::groundChosen, groundItem);
    on(rideItem, &QAction::triggered, &ControlWindow::rideChosen, rideItem);
    on(helpItem, &QAction::triggered, &ControlWindow::showHelp, helpItem);
    on(exitItem, &QAction::triggered, &ControlWindow::exitClicked, exitItem);
    // A radio group's click: a change of its selection, by the user or by the program.
    auto onClick = [this](QButtonGroup* items, void (ControlWindow::*handler)(QObject*),
                          QObject* from) {
        connect(items, &QButtonGroup::idToggled, this, [this, handler, from](int, bool checked) {
            if (checked) guard([&] { (this->*handler)(from); });
        });
    };
    onClick(cameraItems, &ControlWindow::cameraClicked, cameraGroup);
    onClick(unitItems, &ControlWindow::unitsClicked, unitGroup);
}

void ControlWindow::startUp(QObject*) {
    startUpProgram(state, [this]() -> BallRun& {
        view = std::make_unique<ViewWindow>(nullptr);
        run.emplace(state, *view, static_cast<RunHost&>(*this));
        // 1000 x 600 is the outer size, title bar and borders included.
        placeOuterRect(view.get(), QRect(0, 0, viewShownWidth, viewShownHeight));
        view->show();
        view->raise();
        return *run;
    });
}

void ControlWindow::goClicked(QObject*) {
    run->goOrStop();
}
void ControlWindow::gravityChanged(QObject*) {
    run->restart();
}
void ControlWindow::heightChanged(QObject*) {
    run->restart();
}
void ControlWindow::timerTicked(QObject*) {
    run->tick();
}

void ControlWindow::cameraClicked(QObject*) {
    //: Screen reader's description of the Graphics window (%1: the camera's item)
    view->setAccessibleDescription(tr("Camera: %1").arg(cameraItems->checkedButton()->text()));
    run->setCamera(cameraItems->checkedId());
}

// The group reports a change of its selection as a click, so a change ticks twice.
void ControlWindow::chooseCamera(int item) {
    selectCamera(item);
    cameraClicked(cameraGroup);
}

void ControlWindow::selectCamera(int item) {
    cameraItems->button(item)->setChecked(true);
}

void ControlWindow::topChosen(QObject*) {
    chooseCamera(cameraTop);
}

void ControlWindow::groundChosen(QObject*) {
    chooseCamera(cameraGround);
}

void ControlWindow::rideChosen(QObject*) {
    chooseCamera(cameraRide);
}

void ControlWindow::unitsClicked(QObject*) {
    const bool feet = switchUnit(state, unitItems->checkedId());
    // Each label has room for its longest caption since start-up.
    QLabel* const labels[] = {heightUnit, heightReadoutUnit, velocityUnit};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        labels[i]->setText(tr(feet ? unitCaptions[i].feet : unitCaptions[i].metres));
    describeUnits();
}

void ControlWindow::describeUnits() {
    heightBox->setAccessibleDescription(heightUnit->text());
    heightReadout->setAccessibleDescription(heightReadoutUnit->text());
    velocityReadout->setAccessibleDescription(velocityUnit->text());
}

void ControlWindow::showHelp(QObject*) {
    if (!helpWindow || helpWindow->isVisible()) return; // left as it is, covered or not
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void ControlWindow::exitClicked(QObject*) {
    // The loop ends once the handler returns, but a tick already due would still be
    // dispatched in that pass: no further tick is handled after Exit.
    tickTimer.setEnabled(false);
    QCoreApplication::exit(0);
}

void ControlWindow::closeEvent(QCloseEvent* event) {
    guard([this] { exitClicked(this); });
    event->accept();
}

// ---- RunHost over the controls ----------------------------------------------------------------

void ControlWindow::setGoCaptions(std::string_view button, std::string_view menuItem) {
    // The run names the captions in English; they are worded here.
    const bool wasRunning = goButton->text() == tr("Stop");
    goButton->setText(tr(std::string(button).c_str()));
    goButton->setAccessibleName(goButton->text());
    goItem->setText(tr(std::string(menuItem).c_str()));
    // Once a run starts and once it ends, never at a tick.
    if (button == "Stop") {
        //: Said by the screen reader when a run starts
        announcer->say(tr("Running."));
    } else if (wasRunning) {
        // The tick that ends a run writes its readouts after the captions.
        QTimer::singleShot(0, announcer, [this] {
            //: Said by the screen reader when a run ends: the height and velocity readouts,
            //: each with its unit label
            announcer->say(tr("Stopped. Height %1 %2, velocity %3 %4.")
                               .arg(heightReadout->text().trimmed(), heightReadoutUnit->text(),
                                    velocityReadout->text().trimmed(), velocityUnit->text()));
        });
    }
}

RunHost::Settings ControlWindow::settings() const {
    const int heightItem = heightBox->itemIndex();
    return {cameraItems->checkedId(),
            soundBox->isChecked(),
            gravityBox->itemIndex(),
            gravityBox->text().toStdString(),
            (heightItem >= 0 ? heightBox->itemText(heightItem) : heightBox->text()).toStdString(),
            bounceSlider->value()};
}
void ControlWindow::setBoxTexts(const std::string& gravity, const std::string& height) {
    gravityBox->setText(QString::fromStdString(gravity));
    heightBox->setText(QString::fromStdString(height));
}
void ControlWindow::setStartValues(const StartValues& v) {
    selectCamera(v.camera); // raises the group's click
    bounceSlider->setValue(v.bounce);
    gravityBox->selectItem(v.gravityItem);
    heightBox->selectItem(v.heightItem);
    soundBox->setChecked(v.sound);
}
void ControlWindow::showReadouts(const std::string& height, const std::string& velocity) {
    heightReadout->setText(QString::fromStdString(height));
    velocityReadout->setText(QString::fromStdString(velocity));
}

void ControlWindow::openSound(const std::string& fileName) {
    bounceSound.setFileName(fileName);
    bounceSound.open();
}

} // namespace vimbrel
