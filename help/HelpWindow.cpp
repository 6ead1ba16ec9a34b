#include "help/HelpWindow.h"

#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/Design.h"
#include "widgets/ErrorBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace vimbrel {

namespace {

struct HelpLine {
    const char* name;
    int left, top, width, height, fontHeight;
    const char* text;
};

// Every blank, and the trailing "p" of Label23, belongs to the text. The budgets are pixels at
// scale 1 in the line's font: a topic word ends before its instruction, an instruction before
// the panel's edge.
const HelpLine helpLines[] = {
    //: Help page, a heading; 760 px
    {"Label5", 24, 16, 183, 21, 18,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "How to bounce the ball")},
    //: Help page, an instruction; 720 px
    {"Label8", 64, 46, 473, 17, 15,
     QT_TRANSLATE_NOOP(
         "vimbrel::HelpWindow",
         "Press the big \"Go\" button,  press the F5 key,  or select \"Go\" on the menu.")},
    //: Help page, a heading, "(Anytime)" follows; 177 px
    {"Label10", 28, 93, 191, 21, 18,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "How to change the view")},
    //: Help page, after the heading; 580 px
    {"Label18", 250, 95, 71, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "(Anytime)")},
    //: Help page, a topic; 91 px
    {"Label12", 64, 123, 27, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Top")},
    //: Help page, an instruction; 630 px
    {"Label24", 178, 123, 371, 19, 17,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow",
                       "Press the F6 key,  or select the \"Top\" menu option.")},
    //: Help page, a topic; 91 px
    {"Label14", 64, 143, 54, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Ground")},
    //: Help page, an instruction (leave out the English page's trailing p); 630 px
    {"Label23", 178, 143, 457, 19, 17,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow",
                       "Press the F7 key,  or select the \"Ground\" option on the menu.p")},
    //: Help page, a topic; 91 px
    {"Label13", 64, 164, 89, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Ride the ball")},
    //: Help page, an instruction; 630 px
    {"Label22", 178, 164, 445, 19, 17,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow",
                       "Press the F8 key,  or select the \"Ride it!\" option on the menu.")},
    //: Help page, a heading; 750 px
    {"Label11", 28, 210, 378, 21, 18,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "How to change gravity,  height, and bounciness")},
    //: Help page, a topic; 91 px
    {"Label15", 64, 239, 51, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Gravity")},
    //: Help page, an instruction; 630 px
    {"Label21", 178, 239, 636, 19, 17,
     QT_TRANSLATE_NOOP(
         "vimbrel::HelpWindow",
         "Select a preset gravity from the list in the Gravity box.  The ball will restart at "
         "this gravity.")},
    //: Help page, a topic; 91 px
    {"Label16", 64, 261, 46, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Height")},
    //: Help page, an instruction; 630 px
    {"Label20", 178, 261, 638, 19, 17,
     QT_TRANSLATE_NOOP(
         "vimbrel::HelpWindow",
         "Select a preset height from the list in the Height box.  The ball will restart with "
         "this height.")},
    //: Help page, a topic; 91 px
    {"Label17", 64, 284, 85, 19, 17, QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Bounciness")},
    //: Help page, an instruction; 630 px
    {"Label19", 178, 284, 202, 19, 17,
     QT_TRANSLATE_NOOP("vimbrel::HelpWindow", "Move the bounciness slider.")},
};

constexpr int headingFontHeight = 18; // the three topics' lines

} // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("Form2"));
    //: The help window's title (two blanks between the words)
    setWindowTitle(tr("Vimbrel  Help"));
    setFont(designFont(windowFontFamily, 13));
    showFocusRing(this); // on Go at start-up, on the help's button as F1 opens it

    instructions = new FocusPanel(this);
    instructions->setObjectName(QStringLiteral("Panel2"));
    instructions->setFrameStyle(QFrame::Panel | QFrame::Raised);
    instructions->setGeometry(designRect(0, -1, 969, 355));
    //: Screen reader's name of the instructions
    instructions->setAccessibleName(tr("Instructions"));
    markAsDocument(instructions);
    instructions->setFocusPolicy(Qt::TabFocus);
    // The black text keeps its light page in every theme, a dark one included; the
    // whole palette derives from the page colour, so the bevel suits it too.
    const QPalette page(QColor(0xf0, 0xf0, 0xf0));
    instructions->setPalette(page);
    instructions->setAutoFillBackground(true);
    QPalette black = page;
    black.setColor(QPalette::WindowText, Qt::black);
    for (const HelpLine& h : helpLines) {
        const QString text = tr(h.text);
        QLabel* l = makeLabel(instructions, h.name, text, designFont(arialFamily, h.fontHeight),
                              h.left, h.top, h.width, h.height);
        l->setAccessibleName(text);
        l->setPalette(black);
        if (h.fontHeight == headingFontHeight) markAsHeading(l);
    }

    //: The button that hides the help page; 119 px
    closeButton = new PushButton(tr("Hide help screen"), this);
    closeButton->setObjectName(QStringLiteral("Button1"));
    placeControl(closeButton, 368, 368, 149, 49); // wider where a translation needs it
    connect(closeButton, &QPushButton::clicked, this,
            [this] { guard([this] { closeClicked(closeButton); }); });

    // The lower panel: raised outside, lowered inside.
    aboutPanel = new QFrame(this);
    aboutPanel->setObjectName(QStringLiteral("Panel1"));
    aboutPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    aboutPanel->setGeometry(wholeDevicePixels(designRect(0, 433, 969, 134)));
    //: Screen reader's name of the panel about the program
    aboutPanel->setAccessibleName(tr("About Vimbrel"));
    aboutBox = new QFrame(aboutPanel);
    aboutBox->setObjectName(QStringLiteral("AboutBox"));
    aboutBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeAboutBox();
    //: About the program, three lines (%1 is the version); 740 px a line
    const QString about = tr("Vimbrel %1  -  a ball bouncing in variable gravity.\n"
                             "Free software under the MIT licence.\n"
                             "Report problems through the project's issue tracker.")
                              .arg(QCoreApplication::applicationVersion());
    aboutLabel = designLabel(aboutBox, QStringLiteral("AboutLabel"), about);
    aboutLabel->setFont(font());
    aboutLabel->setAccessibleName(about);
    aboutLabel->setGeometry(
        aboutBox->rect().adjusted(design(16), design(12), -design(16), -design(12)));
    aboutLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    setTabOrder(closeButton, aboutPanel);
    setTabOrder(aboutPanel, instructions);
    closeButton->setFocus(); // F1 lands on it; Tab reaches the page, whose text the reader reads
    // A translation whose lines need more room than the design gives widens the window (the
    // panels follow it); the English design is left as it is. Lines that a longer topic
    // pushes right widen it only as far as their text then comes within the headings' margin
    // (24 design pixels) of the page's edge: the page's right part is blank in the design,
    // and a window wider than it needs is one a desktop may maximize (GNOME does one that
    // covers 80 % of the screen).
    const QList<QLabel*> lines = instructions->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    makeRoom(instructions);
    int textRight = 0; // [logical pixels]
    for (const QLabel* l : lines)
        textRight = std::max(textRight, l->x() + textWidth(l, l->text()) - 1);
    const int grown = std::max(textRight + design(24) - instructions->contentsRect().right(),
                               textWidth(aboutLabel, about) - aboutLabel->width());
    // A moved line's label ends inside the page, its text whole.
    const int inside = instructions->width() + std::max(grown, 0) - instructions->frameWidth();
    for (QLabel* l : lines)
        if (l->geometry().right() >= inside)
            l->resize(std::max(textWidth(l, l->text()), inside - l->x()), l->height());
    // Its height grows where the desktop's frame would cut the lower panel; the panels span
    // whatever width it has.
    placeOuterRect(this, QRect(26, 12, 977 + int(std::ceil(std::max(grown, 0) / designScale)), 618),
                   [this] { return QSize(0, childrenRect().bottom() + 1); });
}

void HelpWindow::resizeEvent(QResizeEvent*) {
    // Both panels span the client area's width, whatever the frame leaves of the outer size.
    instructions->resize(width(), instructions->height());
    const QRect lower =
        wholeDevicePixels(QRect(aboutPanel->pos(), QSize(width(), aboutPanel->height())), rect());
    aboutPanel->setGeometry(lower);
    placeAboutBox();
    aboutLabel->setGeometry(
        aboutBox->rect().adjusted(design(16), design(12), -design(16), -design(12)));
}

void HelpWindow::placeAboutBox() {
    // Inside the outer bevel (a pixel wide), also where whole device pixels round it outward.
    const QRect inside = aboutPanel->rect().adjusted(1, 1, -1, -1);
    aboutBox->setGeometry(
        wholeDevicePixels(QRect(QPoint(2, 2), aboutPanel->size() - QSize(4, 4)), inside));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape hides the page, as the button does; the function keys reach the menu before.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        guard([this] { closeClicked(this); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::closeClicked(QObject*) {
    setVisible(false);
}

} // namespace vimbrel
