#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace vimbrel {

namespace {
const QString folder = QStringLiteral(":/i18n/");

bool haveTranslation(const QString& language) {
    return QFile::exists(folder + QStringLiteral("vimbrel_") + language + QStringLiteral(".qm"));
}
} // namespace

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // "de-AT", "fr_CA", "de": the language is what comes before the region.
        QString language =
            wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) break;
        if (haveTranslation(language)) return language;
    }
    return QStringLiteral("en");
}

QString installTranslations() {
    static const QString chosen = [] {
        // QLocale reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG on Linux, and the display
        // language on Windows.
        QString language = chooseLanguage(QLocale::system().uiLanguages());
        if (language == QLatin1String("en")) return language;
        for (const char* file : {"vimbrel_", "qtbase_"}) {
            auto* t = new QTranslator(QCoreApplication::instance());
            if (t->load(folder + QLatin1String(file) + language + QStringLiteral(".qm")))
                QCoreApplication::installTranslator(t);
            else
                delete t;
        }
        return language;
    }();
    return chosen;
}

} // namespace vimbrel
