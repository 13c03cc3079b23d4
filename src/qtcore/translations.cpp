/*
 * Chooses a language and installs its translations into the application. ChosenLocale (settings)
 * or LocaleFromEnvironment (terminal) gives a locale, which InstallTranslations turns into loaded
 * translators. TerminalTranslator looks texts up through QCoreApplication, so it gives English
 * until a translation is installed.
 */
#include "qtcore/translations.h"

#include "qtcore/settings_keys.h"
#include "qtcore/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace de120 {

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
// Must match the "de120" and "_" that InstallTranslations gives to load, since the language code
// is found by cutting this prefix off the file name.
const QString kPrefix = QStringLiteral("de120_");

} // namespace

QStringList TranslatedLanguages() {
    // The names compared by hand: a name filter would compile a regular expression (and bring
    // its library's pages in) while the window starts.
    const QString suffix = QStringLiteral(".qm");
    QStringList codes;
    const QStringList files = QDir(kResourceFolder).entryList(QDir::Files, QDir::Name);
    // At least one character must stand between prefix and suffix: "de120_pt_BR.qm" gives "pt_BR",
    // "de120_.qm" gives nothing.
    for (const QString& file : files)
        if (file.size() > kPrefix.size() + suffix.size() && file.startsWith(kPrefix) &&
            file.endsWith(suffix))
            codes.append(file.mid(kPrefix.size(), file.size() - kPrefix.size() - suffix.size()));
    return codes;
}

QLocale ChosenLocale(const SettingsStore& settings) {
    // A stored choice of nothing but spaces counts as empty and so means the system's language.
    const QString code = settings::kLanguage.read(settings).trimmed();
    return code.isEmpty() ? QLocale::system() : QLocale(code);
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // The texts in the source are English already, so no translator is needed, not even Qt's.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QStringLiteral("en");
    auto* own = new QTranslator(&app);
    // QTranslator tries the locale's UI languages in turn: "pt_BR", then "pt"; "de_AT", "de".
    if (!own->load(locale, QStringLiteral("de120"), QStringLiteral("_"), kResourceFolder)) {
        delete own;
        return QStringLiteral("en");
    }
    app.installTranslator(own);
    // Qt's own texts (standard buttons, key names): shipped beside the program on Windows
    // (translations\ in its folder), Qt's translations folder elsewhere.
    auto* qt = new QTranslator(&app);
    // The first folder with a fitting file wins. Finding none drops only Qt's own texts; the
    // program's translation stays installed and its code is still returned.
    bool found = false;
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
        if ((found = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)))
            break;
    if (found)
        app.installTranslator(qt);
    else
        delete qt;
    // The code is taken from the file that loaded, not from the locale asked for: "de_AT" served
    // by de120_de.qm returns "de".
    const QString file = QFileInfo(own->filePath()).completeBaseName();
    return file.mid(kPrefix.size());
}

QLocale LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(name).trimmed();
        // A variable that is unset or blank passes the choice on to the next; the first with a
        // value decides, even when that value is "C".
        if (value.isEmpty()) continue;
        // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE", "de_DE@euro" also
        // "de_DE".
        value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (value == QLatin1String("C") || value == QLatin1String("POSIX")) return QLocale::c();
        return QLocale(value);
    }
    return QLocale::c();
}

Translator TerminalTranslator() {
    return {[](const char* context, const char* english, int count) {
                return QCoreApplication::translate(context, english, nullptr, count)
                    .toUtf8()
                    .toStdString();
            },
            [](std::string_view text) {
                // Core texts hold one byte a character, so a byte above 7F becomes two bytes in
                // UTF-8.
                return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                    .toUtf8()
                    .toStdString();
            }};
}

QString LanguageName(const QString& code) {
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (code.contains(QLatin1Char('_')))
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + QStringLiteral(")");
    // Many languages write their own name in lower case; the check keeps the index off an empty
    // name.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

} // namespace de120
