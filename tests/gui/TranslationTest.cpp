// The program in the desktop's language (VIMBREL_EXPECT_LANGUAGE: en or a language of
// i18n/LINGUAS, as the test's environment chose it): its captions as the language's .ts file
// words them, the toolkit's own words, numbers that keep their ".", every message of the
// translation found in each of its plural forms, and every text fitting its place. With "pseudo" it
// runs in English under a pseudo-translation that makes every text 40 % longer, accented and
// bracketed: a text shown without the brackets was never made translatable, and the longer
// texts still fit.
#include "GuiFixture.h"
#include "i18n/Translations.h"
#include "support/Guards.h"
#include "support/Presets.h"
#include "support/TranslationFile.h"
#include "widgets/Design.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cmath>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

QString expected() {
    return qEnvironmentVariable("VIMBREL_EXPECT_LANGUAGE");
}

bool pseudo() {
    return expected() == QLatin1String("pseudo");
}

/// The pseudo-translation of an English text: "[" and "]" round it, its letters accented,
/// and "~" to make it 40 % longer; placeholders (%1, %n), mnemonics and blanks as they are.
QString pseudoText(const QString& english) {
    static const QString plain = QStringLiteral("aceinousyzACEINOUSYZ"),
                         accented = QStringLiteral("áçéíñóúšýžÁÇÉÍÑÓÚŠÝŽ");
    QString out;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english[i];
        if ((c == QLatin1Char('%') || c == QLatin1Char('&')) && i + 1 < english.size()) {
            out += c;
            out += english[++i];
            continue;
        }
        const qsizetype at = plain.indexOf(c);
        out += at >= 0 ? accented[at] : c;
    }
    // Leading blanks stay in front (the camera group's caption is set off by them).
    const qsizetype lead = out.size() - QString(out).remove(QRegularExpression("^ +")).size();
    const int pad = std::max(0, int(std::lround(0.4 * double(english.size() - lead))) - 2);
    return out.left(lead) + QLatin1Char('[') + out.mid(lead) + QString(pad, QLatin1Char('~')) +
           QLatin1Char(']');
}

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        (void)context, (void)disambiguation, (void)n;
        return pseudoText(QString::fromUtf8(source));
    }
};

bool english() {
    return expected() == QLatin1String("en");
}

/// The committed translation of this run's language.
const TranslationFile& translation() {
    static const TranslationFile file(QStringLiteral(VIMBREL_I18N_DIR "/vimbrel_") + expected() +
                                      QStringLiteral(".ts"));
    return file;
}

/// A text of the program in the language of this run: as it stands in English, its
/// pseudo-translation, else as the language's file words it.
QString inLanguage(const char* context, const char* source, const char* disambiguation = nullptr) {
    if (english()) return QString::fromUtf8(source);
    if (pseudo()) return pseudoText(QString::fromUtf8(source));
    return translation().text(context, source, disambiguation);
}
QString ofControls(const char* source, const char* disambiguation = nullptr) {
    return inLanguage("vimbrel::ControlWindow", source, disambiguation);
}

/// A text that is a number, or holds nothing to translate: it stays as it is in every
/// language.
bool needsNoTranslation(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[-+ 0-9.eE]*$"));
    return number.match(text).hasMatch();
}

/// Every text a user can see or hear under `w` and its menus, with where it is shown.
QList<QPair<QString, QString>> textsOf(QWidget* w) {
    QList<QPair<QString, QString>> texts;
    auto add = [&texts](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts.append({o->objectName() + QLatin1Char(' ') + QLatin1String(what), text});
    };
    QList<QWidget*> all = w->findChildren<QWidget*>();
    all.prepend(w);
    for (QWidget* c : all) {
        if (c->isWindow()) add(c, "title", c->windowTitle());
        add(c, "name", c->accessibleName());
        add(c, "description", c->accessibleDescription());
        add(c, "tool tip", c->toolTip());
        if (auto* l = qobject_cast<QLabel*>(c)) add(c, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(c)) add(c, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(c)) add(c, "title", g->title());
        if (auto* box = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < box->count(); ++i)
                add(c, "item", box->itemText(i));
        for (const QAction* a : c->actions()) {
            add(a, "menu item", a->text());
            add(a, "tool tip", a->toolTip());
        }
    }
    return texts;
}

/// What a widget shows as text, and the room it has for it; empty where it shows none.
QString shownText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

/// Why a widget's text does not fit it; empty where it does.
QString whyNotFitting(const QWidget* w) {
    const QString text = shownText(w);
    if (text.isEmpty()) return {};
    int needs = 0, has = 0;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        needs = l->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, text).width();
        has = l->contentsRect().width();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // Where the style puts the caption, and how wide the caption is.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = text;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        needs = label.left() + g->fontMetrics().horizontalAdvance(text);
        has = g->width();
    } else {
        // Buttons: what the style wants for text, mark and frame.
        needs = w->minimumSizeHint().width();
        if (qobject_cast<const QAbstractButton*>(w)) needs = w->sizeHint().width();
        // A push button's hint has a least width of its own; its text needs less.
        if (qobject_cast<const QPushButton*>(w))
            needs = w->fontMetrics().horizontalAdvance(text) +
                    2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        has = w->width();
    }
    if (needs <= has) return {};
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
        .arg(w->objectName(), text)
        .arg(needs)
        .arg(has);
}

/// Every text under `parent` fits its widget, lies within its parent's width and runs into no
/// sibling.
void everyTextFits(QWidget* parent) {
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> shown;
    for (QWidget* w : children)
        if (w->isVisibleTo(parent) && !w->inherits("QMenuBar")) shown.append(w);
    for (QWidget* w : shown) {
        const QString why = whyNotFitting(w);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // A text within its parent's width, inside its frame.
        const QRect inside = parent->contentsRect();
        const bool within =
            w->geometry().left() >= inside.left() && w->geometry().right() <= inside.right();
        QVERIFY2(shownText(w).isEmpty() || within,
                 qPrintable(QStringLiteral("%1 (%2) leaves %3 (%4)")
                                .arg(w->objectName(), rectText(w->geometry()), parent->objectName(),
                                     rectText(inside))));
        for (QWidget* other : shown)
            if (other != w && !shownText(w).isEmpty())
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(QStringLiteral("%1 \"%2\" (%3) runs into %4 (%5)")
                                        .arg(w->objectName(), shownText(w), rectText(w->geometry()),
                                             other->objectName(), rectText(other->geometry()))));
        everyTextFits(w);
        if (QTest::currentTestFailed()) return;
    }
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(!expected().isEmpty(), "VIMBREL_EXPECT_LANGUAGE names the language expected");
        // Before the first program, as the translations are installed before any text.
        if (pseudo())
            QCoreApplication::installTranslator(new PseudoTranslator(QCoreApplication::instance()));
    }

    VIMBREL_PROGRAM_PER_TEST

    void theDesktopLanguageIsChosen() {
        QCOMPARE(installTranslations(), pseudo() ? QStringLiteral("en") : expected());
    }

    // Every text of the three windows, their menus and accessible names went through a
    // translation: under the pseudo-translation each carries its brackets.
    void everyTextIsTranslatable() {
        if (!pseudo()) QSKIP("the pseudo-translation marks what was translated");
        form().showHelp(nullptr);
        QStringList unmarked;
        int seen = 0;
        for (QWidget* window : {static_cast<QWidget*>(&form()), static_cast<QWidget*>(&view()),
                                static_cast<QWidget*>(&help())})
            for (const auto& [where, text] : textsOf(window)) {
                ++seen;
                if (!needsNoTranslation(text) && !text.contains(QLatin1Char('[')))
                    unmarked.append(where + QStringLiteral(": \"") + text + QLatin1Char('"'));
            }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
        QVERIFY2(seen > 60, qPrintable(QString::number(seen)));
    }

    // A table of rows made once the windows are up (a data function runs before them).
    void captions() {
        struct Row {
            const char* what;
            QString got, want;
        };
        QList<Row> rows;
        auto c = controls();
        auto h = TestAccess::of(help());
        const char* helpTexts = "vimbrel::HelpWindow";
        rows.append({"title", form().windowTitle(),
                     ofControls("Vimbrel in variable gravity.  Ride or watch!")});
        rows.append({"Go", c.goButton->text(), ofControls("Go")});
        rows.append({"Go's name", c.goButton->accessibleName(), ofControls("Go")});
        rows.append({"menu Go", c.goItem->text(), ofControls("F5=Go")});
        rows.append({"menu Exit", c.exitItem->text(), ofControls("Exit")});
        rows.append({"gravity", c.gravityLabel->text(), ofControls("Gravity")});
        rows.append({"Earth", c.gravityBox->itemText(gravityItemOf("Earth ( 1 g)")),
                     ofControls("Earth ( 1 g)")});
        rows.append({"the Sun", c.gravityBox->itemText(gravityItemOf("The Sun  (100 g)")),
                     ofControls("The Sun  (100 g)")});
        rows.append(
            {"a number", c.gravityBox->itemText(gravityItemOf("1.00.")), QStringLiteral("1.00.")});
        // One English word, two texts: the height dropped from, and the height now.
        rows.append({"height box", c.heightLabel->text(), ofControls("Height", "the height box")});
        rows.append({"height box's name", c.heightBox->accessibleName(),
                     ofControls("Height", "the height box")});
        rows.append({"height readout", c.heightReadoutLabel->text(),
                     ofControls("Height", "the height readout")});
        rows.append({"height readout's name", c.heightReadout->accessibleName(),
                     ofControls("Height", "the height readout")});
        rows.append({"camera", c.cameraGroup->title(), ofControls("     Camera position")});
        rows.append({"Ride it!", c.cameraItems->button(2)->text(), ofControls("Ride it!")});
        rows.append({"bounce's name", c.bounceSlider->accessibleName(), ofControls("Bounce")});
        rows.append({"feet", c.heightReadoutUnit->text(), ofControls("feet")});
        rows.append(
            {"3D view", view().windowTitle(), inLanguage("vimbrel::ViewWindow", "Graphics")});
        rows.append({"help title", help().windowTitle(), inLanguage(helpTexts, "Vimbrel  Help")});
        rows.append(
            {"hide help", h.closeButton->text(), inLanguage(helpTexts, "Hide help screen")});
        rows.append({"help topic",
                     h.instructions->findChild<QLabel*>(QStringLiteral("Label17"))->text(),
                     inLanguage(helpTexts, "Bounciness")});
        // The toolkit's own words, from its translations: the language's, embedded.
        QString cancel = pseudo() ? pseudoText(QStringLiteral("Cancel")) : QStringLiteral("Cancel");
        if (!english() && !pseudo()) {
            QTranslator qt;
            QVERIFY(qt.load(QStringLiteral(":/i18n/qtbase_") + expected()));
            cancel = qt.translate("QPlatformTheme", "Cancel");
            QVERIFY2(!cancel.isEmpty() && cancel != QLatin1String("Cancel"), qPrintable(cancel));
        }
        rows.append({"toolkit", QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel});
        for (const Row& r : rows)
            QVERIFY2(r.got == r.want && !r.want.isEmpty(),
                     qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"")
                                    .arg(QLatin1String(r.what), r.got, r.want)));
    }

    void captionsOfARunAndTheUnits() {
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QCOMPARE(controls().goButton->text(), ofControls("Stop"));
        QCOMPARE(controls().goItem->text(), ofControls("F5=Stop"));
        // Numbers keep their point in every language.
        QCOMPARE(controls().gravityBox->text(), shown(defaultRun().gravityBox));
        QCOMPARE(controls().heightBox->text(), shown(defaultRun().heightBox));
        QVERIFY(!controls().gravityBox->text().contains(QLatin1Char(',')));
        controls().unitItems->button(1)->click();
        QCOMPARE(controls().velocityUnit->text(), ofControls("Meters per second"));
        everyTextFits(&form());
    }

    // The boxes' messages in the language: the sound's at Go, with its arguments put in as
    // they are (a folder named with "%1" in it stays so) and a size's plural form, then the
    // failed play at the bounce, and a run's overflow.
    void theBoxesSpeakTheLanguage_data() {
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("missing") << false;
        QTest::newRow("too large") << true;
    }
    void theBoxesSpeakTheLanguage() {
        QFETCH(bool, tooLarge);
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vimbrel-%1-%2-XXXXXX"));
        QVERIFY(folder.isValid());
        const ScopedWorkingFolder inFolder(folder.path().toStdString());
        constexpr int tooLargeSize = (16 << 20) + 1; // [bytes]
        if (tooLarge) {
            QFile large(QStringLiteral("bounce.wav"));
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(tooLargeSize));
        }
        BoxWatcher watcher;
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return watcher.texts.size() >= 2; }, 5000));
        const QString here = QDir::toNativeSeparators(QDir::currentPath());
        if (pseudo()) {
            // Translated, with the file's name and the folder put in as they are.
            QVERIFY2(watcher.texts[0].startsWith(QLatin1Char('[')) &&
                         watcher.texts[0].contains(QLatin1String("\"bounce.wav\"")) &&
                         (tooLarge || watcher.texts[0].contains(here)),
                     qPrintable(watcher.texts[0]));
            QVERIFY2(watcher.texts[1].startsWith(QLatin1Char('[')), qPrintable(watcher.texts[1]));
            return;
        }
        const char* sound = "vimbrel::Sound";
        QStringList atGo; // the texts the box may begin with: one, or one a plural form
        const QString file = QStringLiteral("bounce.wav");
        if (!tooLarge) {
            atGo.append(inLanguage(sound, "The sound file \"%1\" is missing from the folder %2")
                            .arg(file, here));
            // Where the program has a data folder of its own (on Windows, its own folder), the
            // text names that too, after the current folder.
            const QString both = inLanguage(
                sound, "The sound file \"%1\" is missing from the folder %2 and from %3");
            atGo.append(both.left(both.indexOf(QLatin1String("%3"))).arg(file, here));
        } else {
            const char* large = "The file \"%1\" is too large for a bounce sound (%2 bytes, at "
                                "most 16 MiB)";
            const QStringList forms = english() ? QStringList{QString::fromUtf8(large)}
                                                : translation().forms(sound, large);
            for (const QString& form : forms)
                atGo.append(QString(form).arg(file, QString::number(tooLargeSize)));
        }
        QVERIFY2(!atGo.isEmpty() && !atGo[0].isEmpty(), "the file has the box's text");
        QVERIFY2(std::any_of(atGo.begin(), atGo.end(),
                             [&](const QString& t) { return watcher.texts[0].startsWith(t); }),
                 qPrintable(watcher.texts[0] + QStringLiteral(" | not: ") + atGo.join(" | ")));
        // The box ends a text with a full stop.
        QCOMPARE(watcher.texts[1], inLanguage(sound, "No MCI device open") + QLatin1Char('.'));
        QVERIFY(waitForRest(5000 * boxSlowness));
        watcher.texts.clear();
        // Its first key starts a run, whose sound is missing too: which of the two boxes the
        // watcher meets first depends on the load, so only the overflow's is asked for.
        typeInto(controls().gravityBox, QStringLiteral("1e37"));
        const QString overflow =
            inLanguage("vimbrel::Run", "Floating point overflow") + QLatin1Char('.');
        QVERIFY2(QTest::qWaitFor([&] { return watcher.texts.contains(overflow); }, 2000),
                 qPrintable(watcher.texts.join(QLatin1Char('|'))));
    }

    // A name that holds a placeholder of its own is put in as it is, not filled in again.
    void argumentsGoInAsTheyAre() {
        if (pseudo()) QSKIP("the pseudo-translation changes the texts themselves");
        QCOMPARE(translated(Message("vimbrel::Test", "%1 and %2", {"%2 of 100%", "b"})),
                 QStringLiteral("%2 of 100% and b"));
        QCOMPARE(translated(Message("vimbrel::Test", "%1 and %3", {"a"})),
                 QStringLiteral("a and %3"));
    }

    // Every message of the committed translation is what the program gets for its text; a
    // text with plural forms gives one of its forms for every count, and each form for some
    // count, as the language's rule picks them.
    void everyMessageIsFound() {
        if (english() || pseudo()) QSKIP("English needs no translation");
        QVERIFY2(translation().error.isEmpty(), qPrintable(translation().error));
        QVERIFY(!translation().all.isEmpty());
        for (const TranslatedText& t : translation().all) {
            const QByteArray c = t.context.toUtf8(), text = t.source.toUtf8(),
                             which = t.disambiguation.toUtf8();
            const char* disambiguation = which.isEmpty() ? nullptr : which.constData();
            if (!t.plural) {
                QVERIFY2(!t.translation.isEmpty(), qPrintable(t.source));
                QCOMPARE(
                    QCoreApplication::translate(c.constData(), text.constData(), disambiguation),
                    t.translation);
                continue;
            }
            QSet<QString> met;
            for (int n :
                 {0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 101, 102, 111, 1000, 1001, 16777217}) {
                const QString got =
                    QCoreApplication::translate(c.constData(), text.constData(), disambiguation, n);
                QVERIFY2(t.forms.contains(got),
                         qPrintable(QStringLiteral("%1 for %2: \"%3\"")
                                        .arg(t.source, QString::number(n), got)));
                met.insert(got);
            }
            QVERIFY2(met.size() == QSet<QString>(t.forms.begin(), t.forms.end()).size(),
                     qPrintable(t.source + QStringLiteral(": a plural form no count picks")));
        }
    }

    void everyTextFitsItsPlace() {
        everyTextFits(&form());
        QVERIFY(!QTest::currentTestFailed());
        form().showHelp(nullptr);
        everyTextFits(&help());
        QVERIFY(!QTest::currentTestFailed());
        // The named gravity items in the box's field: each fits it, or is no wider than the
        // English item, which the design already cuts there.
        EditCombo* box = controls().gravityBox;
        const QFontMetrics fm = box->lineEdit()->fontMetrics();
        const int field = box->lineEdit()->width();
        for (int i = 0; i < gravityNamedCount; ++i) {
            const int english = fm.horizontalAdvance(QString::fromLatin1(gravityItems[i].data()));
            const int width = fm.horizontalAdvance(box->itemText(i));
            QVERIFY2(width <= std::max(field, english),
                     qPrintable(QStringLiteral("\"%1\" is %2 px in a field of %3")
                                    .arg(box->itemText(i))
                                    .arg(width)
                                    .arg(field)));
        }
    }

    // A translation that widens the settings panel widens the window by as many design
    // pixels, rounded up, at every scale: the panel never runs past the client area's edge,
    // as the X server shows it.
    void aWidenedPanelStaysInsideItsWindow() {
        const int grown = controls().settingsPanel->width() - design(757); // [logical pixels]
        QString why;
        const QRect designed(88, 562, 866 + int(std::ceil(grown / designScale)), 221);
        QVERIFY2(outerAsDesigned(&form(), designed, why), qPrintable(why));
        const qreal ratio = form().windowHandle()->devicePixelRatio();
        const int panelRight = controls().settingsPanel->mapTo(&form(), QPoint(0, 0)).x() +
                               controls().settingsPanel->width(); // [logical pixels]
        QVERIFY2(panelRight * ratio <= clientOnScreen(&form()).width() + 1e-6,
                 qPrintable(QString("the panel ends at %1 device pixels, the client area at %2")
                                .arg(panelRight * ratio)
                                .arg(clientOnScreen(&form()).width())));
    }

    // English is as designed: nothing moved to make room.
    void englishKeepsItsDesign() {
        if (!english()) QSKIP("only English keeps the designed widths");
        QCOMPARE(controls().settingsPanel->geometry(), designRect(99, 9, 757, 160));
        QCOMPARE(controls().gravityBox->geometry(), designRect(242, 12, 129, 24));
        QCOMPARE(controls().velocityReadout->geometry(), designRect(567, 44, 73, 24));
    }

    void theLanguageOfAList_data() {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de"} << QStringLiteral("de");
        QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << QStringLiteral("de");
        QTest::newRow("Canadian French") << QStringList{"fr_CA"} << QStringLiteral("fr");
        QTest::newRow("Japanese, then French")
            << QStringList{"ja-JP", "fr-FR"} << QStringLiteral("fr");
        QTest::newRow("German with an encoding")
            << QStringList{"de_DE.UTF-8"} << QStringLiteral("de");
        QTest::newRow("Brazil's Portuguese") << QStringList{"pt-BR"} << QStringLiteral("pt_BR");
        QTest::newRow("Portuguese, no region") << QStringList{"pt"} << QStringLiteral("pt_BR");
        QTest::newRow("Portugal's Portuguese") << QStringList{"pt_PT"} << QStringLiteral("pt_BR");
        QTest::newRow("English, then German")
            << QStringList{"en-GB", "de-DE"} << QStringLiteral("en");
        QTest::newRow("unknown") << QStringList{"xx"} << QStringLiteral("en");
        QTest::newRow("C") << QStringList{"C"} << QStringLiteral("en");
        QTest::newRow("none") << QStringList{} << QStringLiteral("en");
    }
    void theLanguageOfAList() {
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(desktop), chosen);
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
