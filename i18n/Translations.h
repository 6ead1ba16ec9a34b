#pragma once
#include <QString>
#include <QStringList>

namespace vimbrel {

/// The language of the program's texts for a desktop whose languages are `uiLanguages`, most
/// wanted first (as QLocale::uiLanguages() has them): the first one that is English or one we
/// have a translation for decides; "en" where it is English or none matches.
QString chooseLanguage(const QStringList& uiLanguages);

/// Installs the translations of the desktop's language (ours and the toolkit's own), once
/// per process; English needs none. Returns the language chosen.
QString installTranslations();

} // namespace vimbrel
