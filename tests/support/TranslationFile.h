#pragma once
// A committed translation (i18n/vimbrel_LANGUAGE.ts) as the tests read it: what each text of
// the program should become, so a test expects a language's words from its file, not from a
// copy of them.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace vimbrel::test {

struct TranslatedText {
    QString context, source, disambiguation;
    QString translation; ///< of a text without plural forms
    QStringList forms;   ///< of a text with them, in the language's order
    bool plural = false;
};

class TranslationFile {
public:
    explicit TranslationFile(const QString& path) {
        QFile ts(path);
        if (!ts.open(QIODevice::ReadOnly)) {
            error = path + QStringLiteral(": ") + ts.errorString();
            return;
        }
        QXmlStreamReader xml(&ts);
        QString context;
        TranslatedText t;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("message")) {
                    t = {context, {}, {}, {}, {}, false};
                    t.plural =
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                } else if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("source")) {
                    t.source = xml.readElementText();
                } else if (name == QLatin1String("comment")) {
                    t.disambiguation = xml.readElementText();
                } else if (name == QLatin1String("translation") && !t.plural) {
                    t.translation = xml.readElementText();
                } else if (name == QLatin1String("numerusform")) {
                    t.forms.append(xml.readElementText());
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                all.append(t);
            }
        }
        if (xml.hasError()) error = path + QStringLiteral(": ") + xml.errorString();
    }

    /// Why the file could not be read; empty where it was.
    QString error;
    QList<TranslatedText> all;

    /// The translation of `source` in `context`; empty where the file has none.
    QString text(const char* context, const char* source,
                 const char* disambiguation = nullptr) const {
        const TranslatedText* t = find(context, source, disambiguation);
        return t ? t->translation : QString();
    }
    /// The plural forms of `source` in `context`; empty where the file has none.
    QStringList forms(const char* context, const char* source) const {
        const TranslatedText* t = find(context, source, nullptr);
        return t ? t->forms : QStringList();
    }

private:
    const TranslatedText* find(const char* context, const char* source,
                               const char* disambiguation) const {
        const QString c = QString::fromUtf8(context), s = QString::fromUtf8(source),
                      d = QString::fromUtf8(disambiguation ? disambiguation : "");
        for (const TranslatedText& t : all)
            if (t.context == c && t.source == s && t.disambiguation == d) return &t;
        return nullptr;
    }
};

} // namespace vimbrel::test
