/*
 * Offers light, dark and system colours in a submenu, stores the choice and restyles the whole
 * application at once. The look found at the start is copied before any change, because System has
 * to be able to return to it. A choice travels as an enum value: its name goes to the settings,
 * the value itself to the function that sets style and palette. When the menu is installed, the
 * stored name is turned back into a value and applied unless the starting look already serves.
 */
#include "shell/view_menu.h"

#include "qtcore/settings_keys.h"
#include "qtcore/settings_store.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

namespace de120 {

namespace {

// The style and palette the program started with, taken before the first change.
struct SystemLook {
    QString style;
    QPalette palette;
};
const SystemLook& StartLook() {
    // Filled by the first call and fixed from then on, so that call must come before any setStyle
    // or setPalette.
    static const SystemLook look{QApplication::style()->name(), QApplication::palette()};
    return look;
}

} // namespace

ColourScheme ColourSchemeFrom(const QString& stored) {
    const QString s = stored.trimmed();
    // Case and outer blanks do not matter: " dark " gives Dark, while "Blue" or an empty text
    // falls through to System.
    if (s.compare(QLatin1String("Light"), Qt::CaseInsensitive) == 0) return ColourScheme::Light;
    if (s.compare(QLatin1String("Dark"), Qt::CaseInsensitive) == 0) return ColourScheme::Dark;
    return ColourScheme::System;
}

// These names are stored and read back by ColourSchemeFrom, and end the actions' object names
// ("mnuColourDark"), so they are not translated.
QString ColourSchemeName(ColourScheme scheme) {
    switch (scheme) {
    case ColourScheme::Light:
        return QStringLiteral("Light");
    case ColourScheme::Dark:
        return QStringLiteral("Dark");
    case ColourScheme::System:
        break;
    }
    return QStringLiteral("System");
}

QPalette DarkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), dim(125, 125, 125);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    // The bevel shades step down around the window's 45: 70, 58, then 38 and 25.
    p.setColor(QPalette::Light, QColor(70, 70, 74));
    p.setColor(QPalette::Midlight, QColor(58, 58, 62));
    p.setColor(QPalette::Mid, QColor(38, 38, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 27));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(61, 142, 201));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(110, 170, 240));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    // setColor without a group sets every group, so the disabled colours must come after the
    // general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, dim);
    p.setColor(QPalette::Disabled, QPalette::WindowText, dim);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, dim);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(38, 38, 40));
    return p;
}

bool SystemPrefersDark() {
#ifdef Q_OS_WIN
    // Windows keeps the apps' light or dark mode per user; its native style has no dark look,
    // so the dark Fusion palette stands in for it.
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    // A missing value counts as 1, which means light.
    return personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
#else
    return false; // the desktop's platform theme gives its palette
#endif
}

void ApplyColourScheme(ColourScheme scheme) {
    const SystemLook& start = StartLook();
    // Only this function's copy of scheme changes; the stored setting stays "System".
    if (scheme == ColourScheme::System && SystemPrefersDark()) scheme = ColourScheme::Dark;
    if (scheme == ColourScheme::System) {
        if (QApplication::style()->name() != start.style) QApplication::setStyle(start.style);
        QApplication::setPalette(start.palette);
        return;
    }
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The light palette is asked of the current style, so Fusion has to be in place first.
    QApplication::setPalette(
        scheme == ColourScheme::Dark ? DarkPalette() : QApplication::style()->standardPalette());
}

void InstallViewMenu(Workspace& workspace) {
    StartLook(); // before anything changes it
    QMenu& view = workspace.menu(MenuSlot::View);
    view.addSeparator()->setObjectName(QStringLiteral("mnuSepView"));
    QMenu* colours = view.addMenu(QCoreApplication::translate("ViewMenu", "&Colours"));
    colours->setObjectName(QStringLiteral("mnuColours"));
    colours->menuAction()->setObjectName(QStringLiteral("mnuColoursAction"));
    auto* group = new QActionGroup(colours);
    const ColourScheme stored = ColourSchemeFrom(settings::kColorScheme.read(workspace.settings()));
    // The texts are only marked for translation here; the loop below translates them.
    const std::pair<ColourScheme, const char*> entries[] = {
        {ColourScheme::Light, QT_TRANSLATE_NOOP("ViewMenu", "&Light")},
        {ColourScheme::Dark, QT_TRANSLATE_NOOP("ViewMenu", "&Dark")},
        {ColourScheme::System, QT_TRANSLATE_NOOP("ViewMenu", "&System")}};
    for (const auto& [scheme, text] : entries) {
        QAction* a = colours->addAction(QCoreApplication::translate("ViewMenu", text));
        a->setObjectName(QStringLiteral("mnuColour") + ColourSchemeName(scheme));
        a->setCheckable(true);
        a->setChecked(scheme == stored);
        group->addAction(a);
        // triggered does not fire for setChecked, so ticking the stored entry writes nothing. With
        // the workspace as context, the connection ends with it and the captured reference is not
        // used afterwards.
        QObject::connect(a, &QAction::triggered, &workspace, [&workspace, scheme] {
            settings::kColorScheme.write(workspace.settings(), ColourSchemeName(scheme));
            ApplyColourScheme(scheme);
        });
    }
    // A stored System on a desktop not known to be dark is left alone, as the starting look is
    // still in place.
    if (stored != ColourScheme::System || SystemPrefersDark()) ApplyColourScheme(stored);
}

} // namespace de120
