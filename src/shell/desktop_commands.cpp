#include "shell/desktop_commands.h"

#include "files/blank_image.h"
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

namespace de120 {

namespace {

const QString kGuideName = QStringLiteral("guide.md");

} // namespace

void NewImage(Workspace& workspace) {
    if (workspace.document().transferring()) return;
    if (!workspace.saveOrDiscardChanges()) return;
    workspace.replaceImage(BlankImage(),
                           QCoreApplication::translate("DesktopCommands", "untitled"));
}

QStringList UserGuideCandidates(const QString& appDir) {
    const QDir dir(appDir);
    return {dir.absoluteFilePath(QStringLiteral("../share/doc/de120-norvane/") + kGuideName),
            dir.absoluteFilePath(QStringLiteral("../docs/") + kGuideName), // Windows: beside bin
            dir.absoluteFilePath(QStringLiteral("docs/") + kGuideName),
            dir.absoluteFilePath(QStringLiteral("../../docs/") + kGuideName)};
}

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
    auto* window = parent->findChild<QDialog*>(QStringLiteral("UserGuide"));
    if (!window) {
        window = new QDialog(parent);
        window->setObjectName(QStringLiteral("UserGuide"));
        window->setWindowTitle(
            QCoreApplication::translate("DesktopCommands", "DE120 Norvane User Guide"));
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
    window->show();
    window->raise();
    window->activateWindow();
}

void InstallDesktopCommands(Workspace& workspace) {
    QAction* created = workspace.addAction(MenuSlot::FileNew, QStringLiteral("mnuNew"),
                                           QCoreApplication::translate("DesktopCommands", "&New"),
                                           Needs::Nothing, [&workspace] { NewImage(workspace); });
    created->setShortcuts(QKeySequence::keyBindings(QKeySequence::New));
    QAction* guide = workspace.addAction(
        MenuSlot::Help, QStringLiteral("mnuGuide"),
        QCoreApplication::translate("DesktopCommands", "&User Guide"), Needs::Nothing,
        [&workspace] {
            ShowUserGuide(workspace, FindUserGuide(UserGuideCandidates(
                                         QCoreApplication::applicationDirPath())));
        });
    guide->setShortcuts(QKeySequence::keyBindings(QKeySequence::HelpContents));
}

} // namespace de120
