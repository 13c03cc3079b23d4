/*
 * Adds the New command and the User Guide command to the menus and carries them out. New hands a
 * blank image to the workspace. For the guide, the locale is reduced to a language code, the code
 * becomes a list of possible file paths, and the first that exists is shown in a window of its
 * own. Those steps are separate functions that take their input as parameters, so each can be
 * called without the menus.
 */
#include "shell/desktop_commands.h"

#include "files/blank_image.h"
#include "qtcore/translations.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace de120 {

namespace {

const QString kGuideName = QStringLiteral("guide.md");

// "guide-de.md" for "de"; the English guide has no suffix.
QString GuideName(const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en")) return kGuideName;
    return QStringLiteral("guide-") + language + QStringLiteral(".md");
}

} // namespace

// Does nothing while the document is transferring.
void NewImage(Workspace& workspace) {
    if (workspace.document().transferring()) return;
    // In a tab of its own: the image shown stays open beside it.
    workspace.replaceImage(BlankImage(),
                           QCoreApplication::translate("DesktopCommands", "untitled"));
}

// Returns a code with underscores, such as "pt_BR", which GuideName puts into the file name as it
// is: "guide-pt_BR.md".
QString GuideLanguage(const QLocale& locale) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QStringLiteral("en");
    // As the translations are chosen: "pt-BR" before "pt", "de-AT" before "de".
    const QStringList translated = TranslatedLanguages();
    for (QString code : locale.uiLanguages()) {
        // uiLanguages() separates the parts with hyphens, while the codes are compared here in the
        // underscore form.
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Drops one part from the end at a time: "de_AT", then "de". With no underscore left,
        // lastIndexOf gives -1, max makes it 0, and the emptied code ends the loop. Each language
        // is shortened fully before the next preferred one is tried.
        for (; !code.isEmpty(); code.truncate(std::max<qsizetype>(code.lastIndexOf('_'), 0)))
            if (translated.contains(code)) return code;
    }
    return QStringLiteral("en");
}

// The order is the order of preference, folder before language: for "de" there are eight paths,
// and the English guide in one folder comes before the German one in the next.
QStringList UserGuideCandidates(const QString& appDir, const QString& language) {
    const QDir dir(appDir);
    QStringList names{GuideName(language)};
    // For English both names are the same, and the list then has just four paths.
    if (names.front() != kGuideName) names.append(kGuideName);
    QStringList candidates;
    for (const QString& folder : {QStringLiteral("../share/doc/de120-norvane/"),
                                  QStringLiteral("../docs/"), // Windows: beside bin
                                  QStringLiteral("docs/"), QStringLiteral("../../docs/")})
        for (const QString& name : names)
            candidates.append(dir.absoluteFilePath(folder + name));
    return candidates;
}

// The candidates still contain "..", which cleanPath resolves. An empty result means that no guide
// was found, and ShowUserGuide answers it with its message.
QString FindUserGuide(const QStringList& candidates) {
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
    return {};
}

void ShowUserGuide(Workspace& workspace, const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        workspace.ui().MsgBox(
            QCoreApplication::translate(
                "DesktopCommands",
                "The user guide is not installed with this copy of the program. It "
                "is the file docs/guide.md of the program's sources."),
            QCoreApplication::translate("DesktopCommands", "User Guide"), MsgButtons::Ok,
            MsgIcon::Exclamation);
        return;
    }
    // One guide window: shown again when it is open already.
    QWidget* parent = workspace.window();
    // A window found here keeps the text it was opened with; path matters only when a new one is
    // built.
    auto* window = parent->findChild<QDialog*>(QStringLiteral("UserGuide"));
    if (!window) {
        window = new QDialog(parent);
        window->setObjectName(QStringLiteral("UserGuide"));
        window->setWindowTitle(
            QCoreApplication::translate("DesktopCommands", "DE120 Norvane User Guide"));
        // Closing deletes the window, so a later call finds none and reads the file again.
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* text = new QTextBrowser(window);
        text->setObjectName(QStringLiteral("UserGuideText"));
        text->setOpenExternalLinks(true);
        // The pictures lie beside the guide.
        text->setSearchPaths({QFileInfo(path).absolutePath()});
        text->setMarkdown(QString::fromUtf8(file.readAll()));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        window->resize(820, 640);
    }
    // show() instead of exec() leaves the main window usable beside the guide. raise() and
    // activateWindow() bring forward a guide that was already open behind it.
    window->show();
    window->raise();
    window->activateWindow();
}

// The actions keep a reference to workspace, which therefore has to outlive them; language is a
// local and is captured by value.
void InstallDesktopCommands(Workspace& workspace) {
    QAction* created = workspace.addAction(MenuSlot::FileNew, QStringLiteral("mnuNew"),
                                           QCoreApplication::translate("DesktopCommands", "&New"),
                                           Needs::Nothing, [&workspace] { NewImage(workspace); });
    created->setShortcuts(QKeySequence::keyBindings(QKeySequence::New));
    // The language the window speaks: the one chosen at the start (a change in Settings takes
    // effect at the next start, the guide's with the rest).
    const QString language = GuideLanguage(ChosenLocale(workspace.settings()));
    QAction* guide = workspace.addAction(
        MenuSlot::Help, QStringLiteral("mnuGuide"),
        QCoreApplication::translate("DesktopCommands", "&User Guide"), Needs::Nothing,
        [&workspace, language] {
            // The search runs at each click, so a guide file added while the program runs is
            // found.
            ShowUserGuide(workspace, FindUserGuide(UserGuideCandidates(
                                         QCoreApplication::applicationDirPath(), language)));
        });
    guide->setShortcuts(QKeySequence::keyBindings(QKeySequence::HelpContents));
}

} // namespace de120
