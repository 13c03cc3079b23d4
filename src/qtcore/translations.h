// The language the programs speak: the program's own translations (built in under ":/i18n") and
// Qt's for its standard dialogs, chosen from the settings or the system. Qt Core only: the
// de120 tool uses it too.
#pragma once

#include "base/core_texts.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace de120 {

class SettingsStore;

// The languages the program has translations for, as codes ("de", "ja", "pt_BR"), sorted.
QStringList TranslatedLanguages();

// The locale whose translations to use: the stored choice, else the system's.
QLocale ChosenLocale(const SettingsStore& settings);

// Installs the program's translation of locale's language and Qt's own (qtbase_*.qm from Qt's
// translations folder, where present) into app. English, or a language without a translation,
// installs nothing. Returns the code of the language installed, or "en".
QString InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The locale of the terminal's messages: LC_ALL, else LC_MESSAGES, else LANG ("de_DE.UTF-8");
// none of them, "C" or "POSIX": English.
QLocale LocaleFromEnvironment();

// The core's marked texts translated for the terminal, in UTF-8, as the tool writes all its
// output (English where no translation is installed).
Translator TerminalTranslator();

// A language's own name, for the Language menu: "Deutsch", "日本語".
QString LanguageName(const QString& code);

} // namespace de120
