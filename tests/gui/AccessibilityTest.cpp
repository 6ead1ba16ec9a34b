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
        QCOMPARE(name(controls().Edit1), QStringLiteral("Height"));
        QCOMPARE(name(controls().Edit2), QStringLiteral("Velocity"));
        // On Linux an editable combo box reads out its text as its name, and its label
        // through the "labelled by" relation.
        QCOMPARE(controls().ComboBox1->accessibleName(), QStringLiteral("Gravity"));
        QCOMPARE(controls().ComboBox2->accessibleName(), QStringLiteral("Height"));
        QCOMPARE(labelOf(controls().ComboBox1), QStringLiteral("Gravity"));
        QCOMPARE(labelOf(controls().ComboBox2), QStringLiteral("Height"));
        QCOMPARE(labelOf(controls().Edit1), QStringLiteral("Height"));
        QCOMPARE(name(controls().TrackBar1), QStringLiteral("Bounce"));
        QCOMPARE(name(controls().RadioGroup1), QStringLiteral("Camera position"));
        QCOMPARE(name(controls().RadioGroup2), QStringLiteral("Unit of measure"));
        QCOMPARE(name(helpControls().Button1), QStringLiteral("Hide help screen"));
    }

    void readoutsExposeTheirCurrentText() {
        QTest::mouseClick(controls().Button1, Qt::LeftButton);
        QCOMPARE(name(controls().Button1), QStringLiteral("Stop"));
        QTRY_VERIFY(controls().Edit1->text() != shown(defaultRun().goHeight));
        QAccessibleInterface* height = QAccessible::queryAccessibleInterface(controls().Edit1);
        QCOMPARE(height->text(QAccessible::Value), controls().Edit1->text());
        QVERIFY(height->text(QAccessible::Value) != shown(defaultRun().goHeight));
        QCOMPARE(QAccessible::queryAccessibleInterface(controls().Edit2)->text(QAccessible::Value),
                 controls().Edit2->text());
    }

    // Before any key: Go has the focus as the window opens, the help's button as F1 opens it.
    void focusRingShowsWithoutATab() {
        QVERIFY(activate(&form()));
        QVERIFY(ringShows(controls().Button1));
        QTest::keyClick(controls().Button1, Qt::Key_F1);
        QTRY_VERIFY(help().isActiveWindow());
        QVERIFY(ringShows(helpControls().Button1));
    }

    // The page a screen reader reads from its top is the Tab after the help's button.
    void helpPageIsATabStopWithItsRing() {
        QVERIFY(activate(&form()));
        QTest::keyClick(controls().Button1, Qt::Key_F1);
        QTRY_VERIFY(help().isActiveWindow());
        QTRY_VERIFY(helpControls().Button1->hasFocus());
        QTest::keyClick(helpControls().Button1, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel2"));
        QVERIFY(ringShows(helpControls().Panel2)); // which takes the focus away
        helpControls().Panel2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(helpControls().Panel2, Qt::Key_Tab);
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
            {QStringLiteral("TrackBar1"), controls().TrackBar1},
            {QStringLiteral("Button1"), controls().Button1},
            {QStringLiteral("Ground"), controls().RadioGroup1Items->checkedButton()},
            {QStringLiteral("English (feet)"), controls().RadioGroup2Items->checkedButton()},
            {QStringLiteral("Sound"), controls().SoundCheckBox},
            {QStringLiteral("Gravity"), controls().ComboBox1},
            {QStringLiteral("Height"), controls().ComboBox2},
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
        controls().Button1->setFocus();
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        const QList<QWidget*> expected = {controls().Button1,
                                          controls().RadioGroup1Items->checkedButton(),
                                          controls().ComboBox1,
                                          controls().ComboBox2,
                                          controls().TrackBar1,
                                          controls().SoundCheckBox,
                                          controls().RadioGroup2Items->checkedButton(),
                                          controls().Button1};
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* got = visited[i];
            while (got && got != expected[i] && !got->isWindow())
                got = got->parentWidget(); // a combo's line edit
            QVERIFY2(got == expected[i],
                     qPrintable(QString("stop %1: %2").arg(i).arg(visited[i]->objectName())));
        }
        QVERIFY(!visited.contains(controls().Edit1));
        QVERIFY(!visited.contains(controls().Edit2));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
