/*
 * Puts the write preview in front of the user and decides whether a write goes ahead. A completed
 * read stores its port through NoteReadForWritePreview; ConfirmWritePreview later asks
 * ImageLastReadOnThisPort for a backup to compare with, which it gets only while the chosen port
 * equals the stored one. With a backup, PreviewWrite's result is laid out by WritePreviewText and
 * asked as a question. The link between read and write is therefore the stored port plus the
 * backup folder, not an image held in memory.
 */
#include "check/write_preview_commands.h"

#include "check/check_window.h"
#include "check/write_preview.h"
#include "files/backup_location.h"
#include "files/image_file.h"
#include "qtcore/qt_text.h"
#include "qtcore/settings_keys.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstring>

namespace de120 {

namespace {

constexpr int kLinesShown = 20; // differences listed before "... and N more"

QString CurrentPort(Workspace& workspace) {
    return settings::kCommPort.read(workspace.settings());
}

void AddLines(QString& text, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With 25 lines, 20 are listed and then "... and 5 more"; with exactly 20 the loop ends
        // before this test can be true, so no such line appears.
        if (i == kLinesShown) {
            const int more = static_cast<int>(lines.size() - kLinesShown);
            text +=
                QCoreApplication::translate("WritePreview", "... and %n more\r\n", nullptr, more);
            break;
        }
        text += FromTranslated(lines[i]) + QStringLiteral("\r\n");
    }
}

} // namespace

void NoteReadForWritePreview(Workspace& workspace) {
    settings::kLastReadPort.write(workspace.settings(), CurrentPort(workspace));
}

std::optional<Image> ImageLastReadOnThisPort(Workspace& workspace) {
    if (settings::kLastReadPort.read(workspace.settings()) != CurrentPort(workspace))
        return std::nullopt;
    const Result<std::vector<BackupEntry>> listed = MakeBackupStore(workspace.settings()).list();
    if (!listed) return std::nullopt;
    for (const BackupEntry& entry : *listed) { // newest first
        // The name is tested before its kind because an entry may have none. Backups of another
        // kind and files that are not images are passed over.
        if (!entry.name || entry.name->kind != BackupKind::Read || !entry.isImage) continue;
        // The newest read backup decides alone: if it cannot be read in full the result is
        // nothing, since an older one would show differences against an outdated state. The size
        // test also guarantees memcpy its kImageSize bytes.
        const Result<std::string> bytes = ReadFileBytes(entry.path, kImageSize);
        if (!bytes || bytes->size() < kImageSize) return std::nullopt;
        Image image{};
        std::memcpy(image.data(), bytes->data(), kImageSize);
        return image;
    }
    return std::nullopt;
}

bool ConfirmWritePreview(Workspace& workspace, const Image& image) {
    const std::optional<Image> received = ImageLastReadOnThisPort(workspace);
    // The message is queued with a zero timer, so it runs when control is back in the event loop;
    // with the workspace as context it is dropped if the workspace is destroyed first.
    if (!received) {
        // Told once the write has begun (it clears the status window first).
        QTimer::singleShot(0, &workspace, [&workspace] {
            workspace.appendLog(QCoreApplication::translate(
                "WritePreview",
                "Write preview: no earlier read of the VR-120 on this port to compare with."));
        });
        return true;
    }
    // Any answer other than OK gives false, and the write does not go ahead.
    return workspace.ui().MsgBox(WritePreviewText(PreviewWrite(received, image, QtTranslator())),
                                 QCoreApplication::translate("WritePreview", "Write Preview"),
                                 MsgButtons::OkCancel, MsgIcon::Question) == MsgResult::Ok;
}

QString WritePreviewText(const WritePreview& preview) {
    QString text = FromTranslated(preview.summary) + QStringLiteral("\r\n");
    if (!preview.differences.empty()) {
        text += QStringLiteral("\r\n");
        AddLines(text, preview.differences);
    }
    text += QCoreApplication::translate("WritePreview", "\r\nCheck: ") +
            FindingCount(preview.findings.size()) + QStringLiteral("\r\n");
    // The heading above counts all findings, while AddLines may cut the list short.
    std::vector<std::string> findings;
    for (const Finding& f : preview.findings)
        findings.push_back(f.line(QtTranslator()));
    AddLines(text, findings);
    text += QCoreApplication::translate("WritePreview", "\r\nWrite this image to the VR-120?");
    return text;
}

} // namespace de120
