#include "shell/language_settings.h"

#include "editor/grid_view.h"
#include "qtcore/setting_values.h"
#include "qtcore/settings_keys.h"
#include "qtcore/translations.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace de120 {

namespace {

QString LanguageEntryText(const QString& code) {
    // The languages are named in their own words, so that a user who cannot read the current
    // one still finds theirs; English is offered although it has no translation file.
    return code == QLatin1String("en") ? QStringLiteral("English") : LanguageName(code);
}

} // namespace

QChar FrequencyDecimalMark(const SettingsStore& settings) {
    if (!settings::kLocaleDecimalMark.read(settings)) return QLatin1Char('.');
    const QString mark = QLocale().decimalPoint();
    return mark.size() == 1 ? mark.front() : QLatin1Char('.');
}

void InstallLanguageSettings(Workspace& workspace) {
    QMenu& settingsMenu = workspace.menu(MenuSlot::Settings);
    settingsMenu.addSeparator()->setObjectName(QStringLiteral("mnuSepLanguage"));
    QMenu* languages =
        settingsMenu.addMenu(QCoreApplication::translate("LanguageSettings", "&Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    languages->menuAction()->setObjectName(QStringLiteral("mnuLanguageAction"));

    const QString stored = settings::kLanguage.read(workspace.settings()).trimmed();
    auto* group = new QActionGroup(languages);
    auto add = [&](const QString& code, const QString& text) {
        QAction* a = languages->addAction(text);
        a->setObjectName(QStringLiteral("mnuLanguage_") +
                         (code.isEmpty() ? QStringLiteral("System") : code));
        a->setCheckable(true);
        a->setChecked(code == stored);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, &workspace, [&workspace, code] {
            if (settings::kLanguage.read(workspace.settings()).trimmed() == code) return;
            settings::kLanguage.write(workspace.settings(), code);
            workspace.setStatus(QCoreApplication::translate(
                "LanguageSettings", "The language changes when the program is started again."));
        });
    };
    add(QString(), QCoreApplication::translate("LanguageSettings", "&System Language"));
    languages->addSeparator();
    QStringList codes = TranslatedLanguages();
    codes.append(QStringLiteral("en"));
    std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) {
        return LanguageEntryText(a).localeAwareCompare(LanguageEntryText(b)) < 0;
    });
    // Each language is named in its own words; its access key is the first letter of the name
    // that no entry above took ("日本語(&J)" for a name without such a letter).
    QString taken = QStringLiteral("s"); // System Language
    for (const QString& code : codes) {
        QString text = LanguageEntryText(code);
        int at = -1;
        for (int i = 0; i < text.size() && at < 0; ++i) {
            const QChar c = text[i].toLower();
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z') && !taken.contains(c)) at = i;
        }
        if (at >= 0) {
            taken += text[at].toLower();
            text.insert(at, QLatin1Char('&'));
        } else {
            const QChar key = code.isEmpty() ? QLatin1Char('x') : code[0].toUpper();
            taken += key.toLower();
            text += QStringLiteral("(&") + key + QLatin1Char(')');
        }
        add(code, text);
    }
    // A note, not a command: the section closing the list (the status line says it again when
    // a language is chosen).
    QAction* note = languages->addSection(
        QCoreApplication::translate("LanguageSettings", "Takes effect at the next start"));
    note->setObjectName(QStringLiteral("mnuLanguageNote"));

    QAction* mark = workspace.addAction(
        MenuSlot::Settings, QStringLiteral("mnuLocaleDecimalMark"),
        QCoreApplication::translate("LanguageSettings",
                                    "Show frequencies with the locale's &decimal mark"),
        Needs::Nothing, nullptr);
    mark->setCheckable(true);
    mark->setChecked(settings::kLocaleDecimalMark.read(workspace.settings()));
    // Every tab's grid, and those opened later.
    auto showMark = [&workspace](GridView& view) {
        view.gridModel()->setFrequencyDecimalMark(FrequencyDecimalMark(workspace.settings()));
    };
    for (Document* document : workspace.documents())
        showMark(workspace.gridViewOf(*document));
    QObject::connect(&workspace, &Workspace::documentAdded, &workspace,
                     [showMark](Document&, GridView& view) { showMark(view); });
    QObject::connect(mark, &QAction::toggled, &workspace, [&workspace, showMark](bool on) {
        settings::kLocaleDecimalMark.write(workspace.settings(), on);
        for (Document* document : workspace.documents())
            showMark(workspace.gridViewOf(*document));
    });
}

} // namespace de120
