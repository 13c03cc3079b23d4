#include "shell/recovery.h"

#include "files/image_file.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "workspace/ui.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace de120 {

namespace {

QString ImagePath(const QString& folder) {
    return folder + QStringLiteral("/unsaved.120");
}

// The name of the file the changes belong to, one line; empty for none.
QString NamePath(const QString& folder) {
    return folder + QStringLiteral("/unsaved-file.txt");
}

void RemoveRecovery(const QString& folder) {
    QFile::remove(ImagePath(folder));
    QFile::remove(NamePath(folder));
}

} // namespace

QString RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

bool KeepChangesAndClose(MainWindow& window, const QString& folder) {
    Document& document = window.document();
    // As the unsaved-changes question would ask about it (a transfer's blocks never reach the
    // document before it ends).
    const Image pending = document.image();
    bool kept = false;
    if (document.differsFromSaved(pending)) {
        // The user's alone, as backups are.
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        const std::string name = document.path();
        const std::string namePath = PathToCore(NamePath(folder));
        const std::string imagePath = PathToCore(ImagePath(folder));
        // Each file too (a save keeps the permissions of the file it replaces).
        for (const std::string& path : {namePath, imagePath}) {
            (void)CreateNewPrivateFile(path);
            QFile::setPermissions(PathFromCore(path),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        kept = WriteFileAtomically(namePath, name + "\n") && WriteImageFile(pending, imagePath);
        // Kept or not, nobody is there to answer the question: the window closes without it.
        document.markSaved(pending);
    }
    window.close();
    // Also ends the event loop of a dialog or message box that is open.
    QCoreApplication::exit(0);
    return kept;
}

bool OfferRecovery(MainWindow& window, Ui& ui, const QString& folder) {
    if (!QFileInfo::exists(ImagePath(folder))) return false;
    const Result<Image> kept = ReadImageFile(PathToCore(ImagePath(folder)));
    const Result<std::string> nameLine = ReadFileBytes(PathToCore(NamePath(folder)), 1 << 16);
    std::string name = nameLine ? *nameLine : std::string();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    if (!kept) {
        RemoveRecovery(folder);
        return false;
    }
    const QString shown = name.empty() ? QCoreApplication::translate("Recovery", "the image")
                                       : QDir::toNativeSeparators(PathFromCore(name));
    const MsgResult answer = ui.MsgBox(
        QCoreApplication::translate(
            "Recovery", "DE120 Norvane was ended before the changes to %1 were saved. They "
                        "were kept.\r\nDo you want to open them?")
            .arg(shown),
        QCoreApplication::translate("Recovery", "DE120 Norvane"), MsgButtons::YesNo,
        MsgIcon::Question);
    if (answer != MsgResult::Yes) {
        RemoveRecovery(folder);
        return false;
    }
    // Opened over the file they belong to, so Save writes them there; unsaved until then.
    if (!name.empty() && FileExists(name) && window.openFile(PathFromCore(name))) {
        // One step over the file as opened: Undo shows the file, Save writes the changes.
        window.document().edit("Recovered Changes", [&](Image& image) { image = *kept; });
    } else {
        window.workspace().replaceImage(
            *kept, QCoreApplication::translate("Recovery", "recovered changes"));
        window.document().markSaved(Image{});
    }
    RemoveRecovery(folder);
    return true;
}

} // namespace de120
