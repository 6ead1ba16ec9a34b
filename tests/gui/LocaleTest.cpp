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
            for (const QString& t :
                 {controls().heightReadout->text(), controls().velocityReadout->text(),
                  controls().gravityBox->text(), controls().heightBox->text()})
                if (t.contains(QLatin1Char(','))) return false;
            return true;
        };
        QCOMPARE(controls().heightReadout->text(), shown(d.startHeight));
        QCOMPARE(controls().velocityReadout->text(), shown(d.startVelocity));
        QVERIFY(noComma());
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QCOMPARE(controls().gravityBox->text(), shown(d.gravityBox));
        QCOMPARE(controls().heightBox->text(), shown(d.heightBox));
        QTRY_VERIFY(controls().velocityReadout->text() != shown(d.startVelocity));
        QVERIFY(noComma());
        QVERIFY(waitForRest(5000));
        QCOMPARE(controls().velocityReadout->text(), shown(d.restVelocity));
        QVERIFY(noComma());
    }

    // The written-back gravity is read again by the next Go: at 0.16 g, not 0 g.
    void typedGravityIsReadBackAfterItsWriteBack() {
        typeInto(controls().gravityBox, QStringLiteral("0.16"));
        controls().bounceSlider->setFocus(); // the user moves on; the box gets its write-back
        QTRY_COMPARE(controls().gravityBox->text(), QStringLiteral("0.160"));
        form().goClicked(nullptr); // Stop
        form().goClicked(nullptr); // Go: converts "0.160"
        QCOMPARE(double(form().runState().grav), 0.16 * 32);
        QTRY_VERIFY(form().runState().ht < 50);
    }
};

QTEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
