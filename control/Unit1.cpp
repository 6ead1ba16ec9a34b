#include "control/Unit1.h"

#include "control/Program.h"
#include "core/Bodies.h"
#include "help/Unit2.h"
#include "view/MainUnit.h"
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

/// The captions of the unit labels Label7, Label10 and Label11: at start-up, then as the
/// units switch writes them.
struct UnitCaption {
    const char* designed;
    const char* feet;
    const char* metres;
};
constexpr UnitCaption unitCaptions[] = {
    //: Height unit beside the height box; 106 px
    {QT_TRANSLATE_NOOP("vimbrel::TForm1", "Feet"), QT_TRANSLATE_NOOP("vimbrel::TForm1", "Feet"),
     //: Height unit beside the height box and the height readout; 106 px
     QT_TRANSLATE_NOOP("vimbrel::TForm1", "Meters")},
    //: Unit of the height readout at start-up; 86 px
    {QT_TRANSLATE_NOOP("vimbrel::TForm1", "feet"), QT_TRANSLATE_NOOP("vimbrel::TForm1", "Feet"),
     QT_TRANSLATE_NOOP("vimbrel::TForm1", "Meters")},
    //: Unit of the velocity readout at start-up; 86 px
    {QT_TRANSLATE_NOOP("vimbrel::TForm1", "feet per second"),
     //: Unit of the velocity readout; 86 px
     QT_TRANSLATE_NOOP("vimbrel::TForm1", "Feet per second"),
     //: Unit of the velocity readout; 86 px
     QT_TRANSLATE_NOOP("vimbrel::TForm1", "Meters per second")},
};

// The Go/Stop captions the run hands over, and the menu's.
[[maybe_unused]] const char* const goCaptions[] = {
    //: The big start button; 77 px
    QT_TRANSLATE_NOOP("vimbrel::TForm1", "Go"),
    //: The big button while the ball flies; 77 px
    QT_TRANSLATE_NOOP("vimbrel::TForm1", "Stop"),
    //: Menu item (F5 starts a run); the menu bar lays itself out
    QT_TRANSLATE_NOOP("vimbrel::TForm1", "F5=Go"),
    //: Menu item (F5 stops the run)
    QT_TRANSLATE_NOOP("vimbrel::TForm1", "F5=Stop"),
};

} // namespace

TForm1::TForm1() {
    loadDesign();
    wireEvents();
    guard([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    FormDestroy(this);
}

void TForm1::loadDesign() {
    setObjectName(QStringLiteral("Form1"));
    //: The control window's title (two blanks after the period)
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
        {&Go, "Go", "F5=Go", Qt::Key_F5},
        {nullptr, "", "", Qt::Key_unknown},
        {nullptr, "", "", Qt::Key_unknown},
        //: Menu item (F6: the camera at the top)
        {&Top1, "Top1", QT_TRANSLATE_NOOP("vimbrel::TForm1", "F6=Top"), Qt::Key_F6},
        //: Menu item (F7: the camera on the ground)
        {&Bottom1, "Bottom1", QT_TRANSLATE_NOOP("vimbrel::TForm1", "F7=Ground"), Qt::Key_F7},
        //: Menu item (F8: the camera rides with the ball)
        {&Rise1, "Rise1", QT_TRANSLATE_NOOP("vimbrel::TForm1", "F8=Ride it"), Qt::Key_F8},
        {nullptr, "", "", Qt::Key_unknown},
        {nullptr, "", "", Qt::Key_unknown},
        //: Menu item (F1 shows the help page)
        {&Help1, "Help1", QT_TRANSLATE_NOOP("vimbrel::TForm1", "F1=Help"), Qt::Key_F1},
        {nullptr, "", "", Qt::Key_unknown},
        //: Menu item that ends the program
        {&Exit1, "Exit1", QT_TRANSLATE_NOOP("vimbrel::TForm1", "Exit"), Qt::Key_unknown},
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

    Button1 = new PushButton(tr("Go"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(designRect(1, 9, 96, 141));
    Button1->setAccessibleName(Button1->text());

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(designRect(99, 9, 757, 160));
    // No name: the reader passes through it to the controls, which say what they are.
    QWidget* p = Panel1;

    RadioGroup1 =
        makeRadioGroup(p, "RadioGroup1",
                       //: Caption of the camera group (keep the five leading blanks); 110 px box
                       tr("     Camera position"),
                       //: Camera item; 94 px
                       {tr("Top"),
                        //: Camera item; 94 px
                        tr("Ground"),
                        //: Camera item; 94 px
                        tr("Ride it!")},
                       RadioGroup1Items, 20, 12, 137, 97);

    //: Label before the gravity box; 49 px
    Label2 = makeLabel(p, "Label2", tr("Gravity"), 181, 19, 42, 16);
    ComboBox1 = makeCombo(p, "ComboBox1", gravityItems, Label2, 242, 12);
    QStringList namedInEnglish;
    for (int i = 0; i < gravityNamedCount; ++i) {
        ComboBox1->setItemText(i, tr(namedPresets[i].item));
        namedInEnglish.append(QString::fromLatin1(namedPresets[i].item));
    }
    ComboBox1->widenForTranslatedItems(namedInEnglish);
    //: Unit after the gravity box (two blanks before the parenthesis); 108 px
    Label6 = makeLabel(p, "Label6", tr("G's  (Gravities)"), 376, 20, 87, 16);

    //: Label before the height box, and before the height readout; 45 px
    Label1 = makeLabel(p, "Label1", tr("Height"), 181, 55, 39, 16);
    ComboBox2 = makeCombo(p, "ComboBox2", heightItems, Label1, 242, 48);
    Label7 = makeLabel(p, "Label7", tr(unitCaptions[0].designed), 378, 56, 27, 16);

    //: Label before the bounciness slider; 41 px
    Label3 = makeLabel(p, "Label3", tr("Bounce"), 181, 88, 46, 16);
    TrackBar1 = new TrackBar(p);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(2, 100);
    TrackBar1->setValue(2);
    TrackBar1->setPageStep(10);
    TrackBar1->setSingleStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(98); // marks at the two ends only
    TrackBar1->setGeometry(designRect(232, 80, 147, 35));
    TrackBar1->setAccessibleName(Label3->text());
    //: Under the slider's low end (a dead ball); 86 px
    Label4 = makeLabel(p, "Label4", tr("Thud"), 237, 115, 31, 16);
    //: Under the slider's high end (a lively ball); 108 px
    Label5 = makeLabel(p, "Label5", tr("Bouncy"), 345, 115, 45, 16);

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
    Label8 = makeLabel(p, "Label8", tr("Height"), 511, 23, 39, 16);
    Edit1 = readout("Edit1", Label8->text(), 16);
    Label10 = makeLabel(p, "Label10", tr(unitCaptions[1].designed), 648, 26, 22, 16);
    //: Label before the velocity readout; 45 px
    Label9 = makeLabel(p, "Label9", tr("Velocity"), 511, 52, 48, 16);
    Edit2 = readout("Edit2", Label9->text(), 44);
    Label11 = makeLabel(p, "Label11", tr(unitCaptions[2].designed), 648, 52, 93, 16);
    Label8->setBuddy(Edit1);
    Label9->setBuddy(Edit2);

    RadioGroup2 =
        makeRadioGroup(p, "RadioGroup2",
                       //: Caption of the units group (keep the five leading blanks); 148 px box
                       tr("     Unit of measure"),
                       //: Units item; 132 px
                       {tr("English (feet)"),
                        //: Units item; 132 px
                        tr("Metric (meters)")},
                       RadioGroup2Items, 480, 88, 185, 61);
    RadioGroup2Items->button(0)->setChecked(true);

    // MediaPlayer1 opens "bounce.wav" from the current folder; an installed program whose
    // current folder has none plays the copy installed beside it.
    MediaPlayer1.setFallbackFolder(
        (QCoreApplication::applicationDirPath() + QStringLiteral("/" VIMBREL_DATA_FROM_BIN))
            .toStdString());
    // The box that said the sound output was missing goes once the sound is back, whenever the
    // output answers: at a bounce, at a Go, or between them. An output that has not answered
    // an open in time is said then, as a failed open would be.
    MediaPlayer1.setOnAnswer([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const auto said = MediaPlayer1.takeMended())
                    withdrawErrorBox(translated(*said));
                if (const auto said = MediaPlayer1.takeUnanswered())
                    showErrorBox(translated(*said));
            },
            Qt::QueuedConnection);
    });

    //: Check box: a sound at each bounce; 65 px with its box
    SoundCheckBox = new CheckBox(tr("Sound"), p);
    SoundCheckBox->setObjectName(QStringLiteral("SoundCheckBox"));
    placeControl(SoundCheckBox, 676, 96, 69, 17);

    //: Screen reader's description of the bounce slider: its two ends
    TrackBar1->setAccessibleDescription(tr("%1 to %2").arg(Label4->text(), Label5->text()));
    ComboBox1->setAccessibleDescription(Label6->text());
    for (auto [box, label] : {std::pair{ComboBox1, Label2}, std::pair{ComboBox2, Label1}})
        box->lineEdit()->setAccessibleName(label->text());
    describeUnits();

    // Tab order within each parent, by the controls' tab indexes; the readouts are no tab
    // stops.
    setTabOrder(Button1, RadioGroup1Items->button(0));
    QWidget* order[] = {RadioGroup1Items->button(0),
                        RadioGroup1Items->button(1),
                        RadioGroup1Items->button(2),
                        ComboBox1,
                        ComboBox2,
                        TrackBar1,
                        SoundCheckBox,
                        RadioGroup2Items->button(0),
                        RadioGroup2Items->button(1)};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Each unit label has room for the longest of its captions, so that the units switch
    // finds it.
    QLabel* const unitLabels[] = {Label7, Label10, Label11};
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
    Panel1->resize(Panel1->width() + grown, Panel1->height());
    // Where the desktop's frame takes more of the outer size than the design's did, the
    // window grows so that every control stays whole.
    placeOuterRect(this, QRect(88, 562, 866 + int(std::ceil(grown / designScale)), 221), [this] {
        layout()->activate(); // the menu bar in its place, also before the first show
        const QWidget* area = centralWidget();
        const QPoint reach = area->mapTo(this, area->childrenRect().bottomRight());
        return QSize(reach.x() + 1, reach.y() + 1);
    });
}

void TForm1::wireEvents() {
    // Every event reaches its handler through guard(), which shows what escapes it.
    auto on = [this](auto* sender, auto signal, void (TForm1::*handler)(QObject*), QObject* from) {
        connect(sender, signal, this,
                [this, handler, from] { guard([&] { (this->*handler)(from); }); });
    };
    on(Button1, &QPushButton::clicked, &TForm1::Button1Click, Button1);
    on(ComboBox1, &EditCombo::changed, &TForm1::newGrav, ComboBox1);
    on(ComboBox2, &EditCombo::changed, &TForm1::newHt, ComboBox2);
    Timer1.onTick(this, [this] { guard([this] { Timer1Timer(nullptr); }); });
    on(Go, &QAction::triggered, &TForm1::Button1Click, Go);
    on(Top1, &QAction::triggered, &TForm1::TopClick, Top1);
    on(Bottom1, &QAction::triggered, &TForm1::gouundClick, Bottom1);
    on(Rise1, &QAction::triggered, &TForm1::rideClick, Rise1);
    on(Help1, &QAction::triggered, &TForm1::Help, Help1);
    on(Exit1, &QAction::triggered, &TForm1::ExitClick, Exit1);
    // A radio group's click: a change of its selection, by the user or by the program.
    auto onClick = [this](QButtonGroup* items, void (TForm1::*handler)(QObject*), QObject* from) {
        connect(items, &QButtonGroup::idToggled, this, [this, handler, from](int, bool checked) {
            if (checked) guard([&] { (this->*handler)(from); });
        });
    };
    onClick(RadioGroup1Items, &TForm1::RadioGroup1Click, RadioGroup1);
    onClick(RadioGroup2Items, &TForm1::unClick, RadioGroup2);
}

void TForm1::FormCreate(QObject*) {
    startUpProgram(state, [this]() -> BallRun& {
        view = std::make_unique<TFForm>(nullptr);
        run.emplace(state, *view, static_cast<RunHost&>(*this));
        // 1000 x 600 is the outer size, title bar and borders included.
        placeOuterRect(view.get(), QRect(0, 0, viewShownWidth, viewShownHeight));
        view->show();
        view->raise();
        return *run;
    });
}

void TForm1::FormDestroy(QObject*) {}

void TForm1::Button1Click(QObject*) {
    run->goOrStop();
}
void TForm1::newGrav(QObject*) {
    run->restart();
}
void TForm1::newHt(QObject*) {
    run->restart();
}
void TForm1::Timer1Timer(QObject*) {
    run->tick();
}

void TForm1::RadioGroup1Click(QObject*) {
    //: Screen reader's description of the Graphics window (%1: the camera's item)
    view->setAccessibleDescription(tr("Camera: %1").arg(RadioGroup1Items->checkedButton()->text()));
    run->setCamera(RadioGroup1Items->checkedId());
}

// The group reports a change of its selection as a click, so a change ticks twice.
void TForm1::chooseCamera(int item) {
    selectCamera(item);
    RadioGroup1Click(RadioGroup1);
}

void TForm1::selectCamera(int item) {
    RadioGroup1Items->button(item)->setChecked(true);
}

void TForm1::TopClick(QObject*) {
    chooseCamera(cameraTop);
}

void TForm1::gouundClick(QObject*) {
    chooseCamera(cameraGround);
}

void TForm1::rideClick(QObject*) {
    chooseCamera(cameraRide);
}

void TForm1::unClick(QObject*) {
    const bool feet = switchUnit(state, RadioGroup2Items->checkedId());
    // Each label has room for its longest caption since start-up.
    QLabel* const labels[] = {Label7, Label10, Label11};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        labels[i]->setText(tr(feet ? unitCaptions[i].feet : unitCaptions[i].metres));
    describeUnits();
}

void TForm1::describeUnits() {
    ComboBox2->setAccessibleDescription(Label7->text());
    Edit1->setAccessibleDescription(Label10->text());
    Edit2->setAccessibleDescription(Label11->text());
}

void TForm1::Help(QObject*) {
    if (!Form2 || Form2->isVisible()) return; // left as it is, covered or not
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::ExitClick(QObject*) {
    // The loop ends once the handler returns, but a tick already due would still be
    // dispatched in that pass: no further tick is handled after Exit.
    Timer1.setEnabled(false);
    QCoreApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* event) {
    guard([this] { ExitClick(this); });
    event->accept();
}

// ---- RunHost over the controls ----------------------------------------------------------------

void TForm1::setGoCaptions(std::string_view button, std::string_view menuItem) {
    // The run names the captions in English; they are worded here.
    const bool wasRunning = Button1->text() == tr("Stop");
    Button1->setText(tr(std::string(button).c_str()));
    Button1->setAccessibleName(Button1->text());
    Go->setText(tr(std::string(menuItem).c_str()));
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
                               .arg(Edit1->text().trimmed(), Label10->text(),
                                    Edit2->text().trimmed(), Label11->text()));
        });
    }
}

RunHost::Settings TForm1::settings() const {
    const int heightItem = ComboBox2->itemIndex();
    return {RadioGroup1Items->checkedId(),
            SoundCheckBox->isChecked(),
            ComboBox1->itemIndex(),
            ComboBox1->text().toStdString(),
            (heightItem >= 0 ? ComboBox2->itemText(heightItem) : ComboBox2->text()).toStdString(),
            TrackBar1->value()};
}
void TForm1::setBoxTexts(const std::string& gravity, const std::string& height) {
    ComboBox1->setText(QString::fromStdString(gravity));
    ComboBox2->setText(QString::fromStdString(height));
}
void TForm1::setStartValues(const StartValues& v) {
    selectCamera(v.camera); // raises the group's click
    TrackBar1->setValue(v.bounce);
    ComboBox1->selectItem(v.gravityItem);
    ComboBox2->selectItem(v.heightItem);
    SoundCheckBox->setChecked(v.sound);
}
void TForm1::showReadouts(const std::string& height, const std::string& velocity) {
    Edit1->setText(QString::fromStdString(height));
    Edit2->setText(QString::fromStdString(velocity));
}

void TForm1::openSound(const std::string& fileName) {
    MediaPlayer1.setFileName(fileName);
    MediaPlayer1.open();
}

} // namespace vimbrel
