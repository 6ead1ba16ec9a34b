#include "GuiFixture.h"

#include "widgets/Controls.h"

#include <QAccessible>
#include <QMap>
#include <QPalette>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

QAccessible::Role expectedRole(QWidget* w) {
    if (qobject_cast<QRadioButton*>(w)) return QAccessible::RadioButton;
    if (qobject_cast<QCheckBox*>(w)) return QAccessible::CheckBox;
    if (qobject_cast<QPushButton*>(w)) return QAccessible::Button;
    if (qobject_cast<QComboBox*>(w)) return QAccessible::ComboBox;
    if (qobject_cast<QSlider*>(w)) return QAccessible::Slider;
    if (qobject_cast<QLineEdit*>(w)) return QAccessible::EditableText;
    if (qobject_cast<QGroupBox*>(w)) return QAccessible::Grouping;
    if (qobject_cast<QLabel*>(w)) {
        // The help page's three topic lines.
        static const QStringList headings = {"Label5", "Label10", "Label11"};
        const bool onHelpPage = w->parentWidget()->objectName() == QStringLiteral("Panel2");
        return onHelpPage && headings.contains(w->objectName()) ? QAccessible::Heading
                                                                : QAccessible::StaticText;
    }
    return QAccessible::NoRole;
}

QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

/// The text of the label a screen reader announces with the control.
QString labelOf(QWidget* w) {
    const auto relations = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
    for (const auto& [other, relation] : relations)
        if (other) return other->text(QAccessible::Name);
    return {};
}

/// Restores a widget's palette.
class PaletteGuard {
public:
    explicit PaletteGuard(QWidget* w) : widget(w), saved(w->palette()) {}
    ~PaletteGuard() { widget->setPalette(saved); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QWidget* widget;
    QPalette saved;
};

/// Whether W looks otherwise with the focus than without it.
bool ringShows(QWidget* w) {
    if (!QTest::qWaitFor([w] { return w->hasFocus(); }, 5000)) return false;
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    if (!QTest::qWaitFor([w] { return !w->hasFocus(); }, 5000)) return false;
    return w->grab().toImage() != focused;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void everyControlHasANameAndItsRole() {
        for (QWidget* top : {static_cast<QWidget*>(&form()), static_cast<QWidget*>(&help())}) {
            for (QWidget* w : top->findChildren<QWidget*>()) {
                const QAccessible::Role role = expectedRole(w);
                if (role == QAccessible::NoRole || w->parentWidget()->inherits("QComboBox"))
                    continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                QVERIFY(a);
                QCOMPARE(a->role(), role);
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
            }
        }
    }

    void namesComeFromTheLabels() {
        QCOMPARE(name(controls().heightReadout), QStringLiteral("Height"));
        QCOMPARE(name(controls().velocityReadout), QStringLiteral("Velocity"));
        // On Linux an editable combo box reads out its text as its name, and its label
        // through the "labelled by" relation.
        QCOMPARE(controls().gravityBox->accessibleName(), QStringLiteral("Gravity"));
        QCOMPARE(controls().heightBox->accessibleName(), QStringLiteral("Height"));
        QCOMPARE(labelOf(controls().gravityBox), QStringLiteral("Gravity"));
        QCOMPARE(labelOf(controls().heightBox), QStringLiteral("Height"));
        QCOMPARE(labelOf(controls().heightReadout), QStringLiteral("Height"));
        QCOMPARE(name(controls().bounceSlider), QStringLiteral("Bounce"));
        QCOMPARE(name(controls().cameraGroup), QStringLiteral("Camera position"));
        QCOMPARE(name(controls().unitGroup), QStringLiteral("Unit of measure"));
        QCOMPARE(name(helpControls().closeButton), QStringLiteral("Hide help screen"));
    }

    void readoutsExposeTheirCurrentText() {
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QCOMPARE(name(controls().goButton), QStringLiteral("Stop"));
        QTRY_VERIFY(controls().heightReadout->text() != shown(defaultRun().goHeight));
        QAccessibleInterface* height =
            QAccessible::queryAccessibleInterface(controls().heightReadout);
        QCOMPARE(height->text(QAccessible::Value), controls().heightReadout->text());
        QVERIFY(height->text(QAccessible::Value) != shown(defaultRun().goHeight));
        QCOMPARE(QAccessible::queryAccessibleInterface(controls().velocityReadout)
                     ->text(QAccessible::Value),
                 controls().velocityReadout->text());
    }

    // Before any key: Go has the focus as the window opens, the help's button as F1 opens it.
    void focusRingShowsWithoutATab() {
        QVERIFY(activate(&form()));
        QVERIFY(ringShows(controls().goButton));
        QTest::keyClick(controls().goButton, Qt::Key_F1);
        QTRY_VERIFY(help().isActiveWindow());
        QVERIFY(ringShows(helpControls().closeButton));
    }

    // The page a screen reader reads from its top is the Tab after the help's button.
    void helpPageIsATabStopWithItsRing() {
        QVERIFY(activate(&form()));
        QTest::keyClick(controls().goButton, Qt::Key_F1);
        QTRY_VERIFY(help().isActiveWindow());
        QTRY_VERIFY(helpControls().closeButton->hasFocus());
        QTest::keyClick(helpControls().closeButton, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel2"));
        QVERIFY(ringShows(helpControls().instructions)); // which takes the focus away
        helpControls().instructions->setFocus(Qt::TabFocusReason);
        QTest::keyClick(helpControls().instructions, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    }

    void ringStandsOut_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("text");
        for (const char* control :
             {"TrackBar1", "Button1", "Ground", "English (feet)", "Sound", "Gravity", "Height"}) {
            const QByteArray c(control);
            QTest::newRow(c + " light") << QString::fromLatin1(control) << QColor(239, 239, 239)
                                        << QColor(48, 140, 198) << QColor(Qt::black);
            QTest::newRow(c + " dark") << QString::fromLatin1(control) << QColor(50, 50, 50)
                                       << QColor(42, 130, 218) << QColor(Qt::white);
            // A highlight too close to the window colour: the ring takes the text colour.
            QTest::newRow(c + " faint highlight")
                << QString::fromLatin1(control) << QColor(239, 239, 239) << QColor(200, 210, 230)
                << QColor(Qt::black);
        }
    }
    // Each Tab stop's ring, 3 to 1 against the window.
    void ringStandsOut() {
        QFETCH(QString, control);
        QFETCH(QColor, window);
        QFETCH(QColor, highlight);
        QFETCH(QColor, text);
        const QMap<QString, QWidget*> stops = {
            {QStringLiteral("TrackBar1"), controls().bounceSlider},
            {QStringLiteral("Button1"), controls().goButton},
            {QStringLiteral("Ground"), controls().cameraItems->checkedButton()},
            {QStringLiteral("English (feet)"), controls().unitItems->checkedButton()},
            {QStringLiteral("Sound"), controls().soundBox},
            {QStringLiteral("Gravity"), controls().gravityBox},
            {QStringLiteral("Height"), controls().heightBox},
        };
        QWidget* w = stops.value(control);
        PaletteGuard restore(w);
        QPalette p(window);
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::WindowText, text);
        w->setPalette(p);
        QVERIFY(activate(&form()));
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        const QImage image = w->grab().toImage();
        // The ring's two pixels at the middle of the left edge.
        for (int x : {0, 1}) {
            const QColor ring = image.pixelColor(QPoint(x, image.height() / 2));
            QVERIFY2(contrastRatio(ring, window) >= 3,
                     qPrintable(QString("%1 against %2").arg(ring.name(), window.name())));
        }
    }

    void tabOrderIsTheDesignedOne() {
        QVERIFY(activate(&form()));
        controls().goButton->setFocus();
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        const QList<QWidget*> expected = {controls().goButton,
                                          controls().cameraItems->checkedButton(),
                                          controls().gravityBox,
                                          controls().heightBox,
                                          controls().bounceSlider,
                                          controls().soundBox,
                                          controls().unitItems->checkedButton(),
                                          controls().goButton};
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* got = visited[i];
            while (got && got != expected[i] && !got->isWindow())
                got = got->parentWidget(); // a combo's line edit
            QVERIFY2(got == expected[i],
                     qPrintable(QString("stop %1: %2").arg(i).arg(visited[i]->objectName())));
        }
        QVERIFY(!visited.contains(controls().heightReadout));
        QVERIFY(!visited.contains(controls().velocityReadout));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
