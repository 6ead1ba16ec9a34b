// Run in a locale whose decimal point is a comma (de_DE.UTF-8): the toolkit sets the C
// library's locale from it, and every number the program writes or reads still uses ".".
#include "GuiFixture.h"

#include <clocale>

using namespace vimbrel;
using namespace vimbrel::test;

class LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Otherwise the test would pass in the C locale without showing anything.
        QCOMPARE(QString::fromLatin1(localeconv()->decimal_point), QStringLiteral(","));
    }

    VIMBREL_PROGRAM_PER_TEST

    void readoutsAndBoxesUseAPoint() {
        // The figures come from the core in this process, under this locale, so each text is
        // also held to having no comma.
        const DefaultRun& d = defaultRun();
        auto noComma = [] {
            for (const QString& t : {controls().Edit1->text(), controls().Edit2->text(),
                                     controls().ComboBox1->text(), controls().ComboBox2->text()})
                if (t.contains(QLatin1Char(','))) return false;
            return true;
        };
        QCOMPARE(controls().Edit1->text(), shown(d.startHeight));
        QCOMPARE(controls().Edit2->text(), shown(d.startVelocity));
        QVERIFY(noComma());
        QTest::mouseClick(controls().Button1, Qt::LeftButton);
        QCOMPARE(controls().ComboBox1->text(), shown(d.gravityBox));
        QCOMPARE(controls().ComboBox2->text(), shown(d.heightBox));
        QTRY_VERIFY(controls().Edit2->text() != shown(d.startVelocity));
        QVERIFY(noComma());
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().Edit2->text(), shown(d.restVelocity));
        QVERIFY(noComma());
    }

    // The written-back gravity is read again by the next Go: at 0.16 g, not 0 g.
    void typedGravityIsReadBackAfterItsWriteBack() {
        typeInto(controls().ComboBox1, QStringLiteral("0.16"));
        controls().TrackBar1->setFocus(); // the user moves on; the box gets its write-back
        QTRY_COMPARE(controls().ComboBox1->text(), QStringLiteral("0.160"));
        form().Button1Click(nullptr); // Stop
        form().Button1Click(nullptr); // Go: converts "0.160"
        QCOMPARE(double(form().runState().grav), 0.16 * 32);
        QTRY_VERIFY(form().runState().ht < 50);
    }
};

QTEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
