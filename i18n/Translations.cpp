#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace vimbrel {

namespace {
const QString folder = QStringLiteral(":/i18n/");

QString qmFile(const char* file, const QString& language) {
    return folder + QLatin1String(file) + language + QStringLiteral(".qm");
}

bool haveTranslation(const QString& language) {
    return QFile::exists(qmFile("vimbrel_", language));
}

/// The desktop's languages, most wanted first. QLocale reads LANGUAGE, then LC_ALL,
/// LC_MESSAGES and LANG on Linux. On Windows only the display languages count: QLocale would
/// put LANG's before them, which Windows never sets but a shell under Wine passes on.
QStringList desktopLanguages() {
#ifdef _WIN32
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    // "fr-FR\0en-US\0\0"
    QStringList languages;
    for (const wchar_t* name = names.data(); *name; name += wcslen(name) + 1)
        languages.append(QString::fromWCharArray(name));
    return languages;
#else
    return QLocale::system().uiLanguages();
#endif
}
} // namespace

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // "de-AT", "fr_CA", "pt-BR", "de.UTF-8": the language, then its region if any.
        const QStringList parts = wanted.section(QLatin1Char('.'), 0, 0)
                                      .split(QRegularExpression(QStringLiteral("[-_]")));
        QString language = parts[0].toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) break;
        // The region's own translation (pt_BR for pt-BR), then the language's, then another
        // region's (pt_BR for pt-PT): any translation of the language beats English.
        if (parts.size() > 1) {
            QString regional = language + QLatin1Char('_') + parts.last().toUpper();
            if (haveTranslation(regional)) return regional;
        }
        if (haveTranslation(language)) return language;
        const QStringList any = QDir(folder).entryList(
            {QStringLiteral("vimbrel_") + language + QStringLiteral("_*.qm")});
        if (!any.isEmpty()) return any.first().mid(8).chopped(3);
    }
    return QStringLiteral("en");
}

QString installTranslations() {
    static const QString chosen = [] {
        QString language = chooseLanguage(desktopLanguages());
        if (language == QLatin1String("en")) return language;
        for (const char* file : {"vimbrel_", "qtbase_"}) {
            auto* t = new QTranslator(QCoreApplication::instance());
            if (t->load(qmFile(file, language)))
                QCoreApplication::installTranslator(t);
            else
                delete t;
        }
        return language;
    }();
    return chosen;
}

namespace {
/// A translated text with its arguments put in, as the English one has them.
QString withArgs(const QString& text, const Message& message) {
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(english(Message(message.scope, utf8.constData(), message.args)));
}
} // namespace

QString translated(const Message& message) {
    return withArgs(
        QCoreApplication::translate(message.scope, message.text, nullptr, message.count), message);
}

QString translatedEarly(const Message& message) {
    static const std::unique_ptr<QTranslator> early = [] {
        const QString language = chooseLanguage(desktopLanguages());
        auto t = std::make_unique<QTranslator>();
        if (language == QLatin1String("en") || !t->load(qmFile("vimbrel_", language))) t.reset();
        return t;
    }();
    QString text = early ? early->translate(message.scope, message.text) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(message.text);
    return withArgs(text, message);
}

} // namespace vimbrel
