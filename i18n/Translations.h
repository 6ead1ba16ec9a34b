#pragma once
#include "core/Message.h"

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

/// A message of the toolkit-free layers in the installed language: its text translated (the
/// plural form chosen by its count), its arguments put in, in one pass, as they are (a file
/// name holding "%1" stays as it is).
QString translated(const Message& message);

/// The same in the desktop's language before the toolkit has started, or for a line said when
/// it is gone: the start-up and shutdown lines. English where there is no translation.
QString translatedEarly(const Message& message);

} // namespace vimbrel
