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

// The kept image of the tab numbered n (from 1): "unsaved.120", then "unsaved-2.120", ...
QString ImagePath(const QString& folder, int n) {
    return folder +
           (n == 1 ? QStringLiteral("/unsaved.120") : QStringLiteral("/unsaved-%1.120").arg(n));
}

// The name of the file its changes belong to, one line; empty for none.
QString NamePath(const QString& folder, int n) {
    return folder + (n == 1 ? QStringLiteral("/unsaved-file.txt")
                            : QStringLiteral("/unsaved-file-%1.txt").arg(n));
}

void RemoveRecovery(const QString& folder, int n) {
    QFile::remove(ImagePath(folder, n));
    QFile::remove(NamePath(folder, n));
}

// Keeps document's unsaved changes (if any) as the kept image numbered n; true when kept.
bool KeepChanges(Document& document, const QString& folder, int n) {
    // As the unsaved-changes question would ask about it (a transfer's blocks never reach the
    // document before it ends).
    const Image pending = document.image();
    // The user's alone, as backups are.
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::string name = document.path();
    const std::string namePath = PathToCore(NamePath(folder, n));
    const std::string imagePath = PathToCore(ImagePath(folder, n));
    // Each file too (a save keeps the permissions of the file it replaces).
    for (const std::string& path : {namePath, imagePath}) {
        (void)CreateNewPrivateFile(path);
        QFile::setPermissions(PathFromCore(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const bool kept =
        WriteFileAtomically(namePath, name + "\n") && WriteImageFile(pending, imagePath);
    // Kept or not, nobody is there to answer the question: the window closes without it.
    document.markSaved(pending);
    return kept;
}

// Offers the kept image numbered n; true when it was opened.
bool OfferKept(MainWindow& window, Ui& ui, const QString& folder, int n) {
    const Result<Image> kept = ReadImageFile(PathToCore(ImagePath(folder, n)));
    const Result<std::string> nameLine = ReadFileBytes(PathToCore(NamePath(folder, n)), 1 << 16);
    std::string name = nameLine ? *nameLine : std::string();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    if (!kept) {
        RemoveRecovery(folder, n);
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
        RemoveRecovery(folder, n);
        return false;
    }
    // Opened over the file they belong to (its tab, when it is open already), so Save writes
    // them there; unsaved until then.
    if (!name.empty() && FileExists(name) && window.openFile(PathFromCore(name))) {
        // One step over the file as opened: Undo shows the file, Save writes the changes.
        window.document().edit("Recovered Changes", [&](Image& image) { image = *kept; });
    } else {
        window.workspace().replaceImage(
            *kept, QCoreApplication::translate("Recovery", "recovered changes"));
        window.document().markSaved(Image{});
    }
    RemoveRecovery(folder, n);
    return true;
}

} // namespace

QString RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

bool KeepChangesAndClose(MainWindow& window, const QString& folder) {
    // Each tab with unsaved changes, in the tabs' order.
    bool kept = false;
    int n = 0;
    for (int i = 0; i < window.tabCount(); ++i) {
        Document& document = window.documentAt(i);
        if (!document.differsFromSaved(document.image())) continue;
        kept = KeepChanges(document, folder, ++n) || kept;
    }
    window.close();
    // Also ends the event loop of a dialog or message box that is open.
    QCoreApplication::exit(0);
    return kept;
}

bool OfferRecovery(MainWindow& window, Ui& ui, const QString& folder) {
    // One question for each image kept, in the order they were kept.
    bool opened = false;
    for (int n = 1; QFileInfo::exists(ImagePath(folder, n)); ++n)
        opened = OfferKept(window, ui, folder, n) || opened;
    return opened;
}

} // namespace de120
