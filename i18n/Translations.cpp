#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <memory>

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

namespace {
/// The text with %1 ... %9 replaced by the arguments in one pass.
QString withArgs(const QString& text, const std::vector<std::string>& args) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int at = i + 1 < text.size() ? text[i + 1].unicode() - '1' : -1;
        if (text[i] == QLatin1Char('%') && at >= 0 && at < 9 && std::size_t(at) < args.size()) {
            out += QString::fromStdString(args[std::size_t(at)]);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
} // namespace

QString translated(const Message& message) {
    return withArgs(
        QCoreApplication::translate(message.scope, message.text, nullptr, message.count),
        message.args);
}

QString translatedEarly(const Message& message) {
    static const std::unique_ptr<QTranslator> early = [] {
        const QString language = chooseLanguage(QLocale::system().uiLanguages());
        auto t = std::make_unique<QTranslator>();
        if (language == QLatin1String("en") ||
            !t->load(folder + QStringLiteral("vimbrel_") + language + QStringLiteral(".qm")))
            t.reset();
        return t;
    }();
    QString text = early ? early->translate(message.scope, message.text) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(message.text);
    return withArgs(text, message.args);
}

} // namespace vimbrel
