// de120 backups and de120 diff, and the tool's side of the automatic backups.
#include "cli/cli_backups.h"
#include "cli/cli_command.h"
#include "cli/terminal_text.h"

#include "compare/image_compare.h"
#include "files/backup_commands.h"
#include "files/image_file.h"
#include "qtcore/qt_settings_store.h"
#include "qtcore/qt_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>

namespace de120::cli {

namespace {

// A path as the system writes it, with one kind of separator throughout (the folder comes from
// Qt with "/", the file name is joined on with the system's own). Byte for byte, not through a
// QString, which would turn a name's bytes that are not UTF-8 into U+FFFD before they are shown.
std::string ShownPath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

} // namespace

BackupStore CliBackupStore() {
    // The window's names, so that both find the same settings and folder.
    QCoreApplication::setOrganizationName(QStringLiteral("DE120"));
    QCoreApplication::setApplicationName(QStringLiteral("DE120"));
    const QtSettingsStore settings;
    return MakeBackupStore(settings);
}

void KeepCliBackup(BackupKind kind, const Image& image) {
    BackupStore store = CliBackupStore();
    const Result<BackupWritten> kept = store.keep(kind, "VR-120", ImageBytes(image));
    std::string told = BackupOutcomeText(kept);
    if (kept && !kept->path.empty())
        if (const std::size_t at = told.find(kept->path); at != std::string::npos)
            told.replace(at, kept->path.size(), ShownPath(kept->path));
    // A backup that could not be written is a warning, on the error stream.
    (kept ? std::cout : std::cerr) << (kept ? "" : "de120: ") << TerminalText(told) << '\n';
}

int RunBackups(const Args& args) {
    if (!args.empty()) return kExitUsage;
    const BackupStore store = CliBackupStore();
    const Result<std::vector<BackupEntry>> listed = store.list();
    if (!listed) return Fail(listed.error());
    for (const BackupEntry& e : *listed) {
        std::cout << ShownStamp(e.stamp) << "  " << (e.name ? BackupKindText(e.name->kind) : "-")
                  << "  "
                  << (e.isImage ? std::to_string(e.channelsInUse) : std::string("not an image"))
                  << "  " << TerminalText(ShownPath(e.path)) << '\n';
    }
    return kExitOk;
}

int RunDiff(const Args& given) {
    Args args = given;
    const bool force = TakeForce(args);
    if (args.size() != 2) return kExitUsage;
    if (!force && (RefuseNotAnImage(args[0]) || RefuseNotAnImage(args[1]))) return kExitTrouble;
    // The first 7392 bytes of each file as stored, not re-encoded.
    const Result<Image> a = ReadImageFile(args[0]);
    if (!a) {
        Fail(a.error());
        return kExitTrouble;
    }
    const Result<Image> b = ReadImageFile(args[1]);
    if (!b) {
        Fail(b.error());
        return kExitTrouble;
    }
    const ImageDifferences differences = CompareImages(*a, *b);
    for (const std::string& line : DifferenceLines(differences))
        std::cout << TerminalText(line, TextBytes::Image) << '\n';
    return differences.identical() ? kExitOk : kExitFailure;
}

} // namespace de120::cli
