// de120 bandmap: the band map of an image as SVG (written here, on the core) or PNG (drawn with
// QPainter by the helper de120-bandmap beside de120, so that de120 itself needs no Qt Gui).
#include "cli/cli_command.h"

#include "bandmap/band_map_layout.h"
#include "files/image_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <fstream>
#include <iostream>
#include <memory>

namespace de120::cli {

namespace {

// Only s is lowered, and only its ASCII letters, so the suffix must be given in lower case:
// "MAP.PNG" ends with ".png", as 'P' (80) plus 32 is 'p' (112).
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = s[s.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != tail[i]) return false;
    }
    return true;
}

#ifdef _WIN32
constexpr const char* kBandMapHelper = "de120-bandmap.exe";
#else
constexpr const char* kBandMapHelper = "de120-bandmap";
#endif

// Runs the helper with the arguments, its streams de120's; its exit status, or a failure.
int RunHelper(const Args& args) {
    std::unique_ptr<QCoreApplication> app;
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static. The application must exist before applicationDirPath is asked; one already
    // running is used as it is.
    static int argc = 1;
    static char name[] = "de120";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    const QDir folder(QCoreApplication::applicationDirPath());
    QString helper = folder.filePath(QLatin1String(kBandMapHelper));
#ifdef DE120_PRINT_HELPER_INSTALLED
    const QString installed = QDir::cleanPath(folder.filePath(
        QStringLiteral(DE120_PRINT_HELPER_INSTALLED "/") + QLatin1String(kBandMapHelper)));
    // The helper beside the program wins; the installed folder, taken relative to the program's
    // own, is tried only when that one is absent. If neither exists, the start below fails and
    // names the first path.
    if (!QFileInfo::exists(helper) && QFileInfo::exists(installed)) helper = installed;
#endif
    // The arguments are UTF-8 (paths in any language), as the helper takes them back.
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(helper, arguments);
    // The -1 here and below waits without a time limit, so a slow drawing is not cut off by Qt's
    // default timeout.
    if (!process.waitForStarted(-1))
        return Fail("cannot run " + QDir::toNativeSeparators(helper).toUtf8().toStdString() + ": " +
                    process.errorString().toUtf8().toStdString());
    process.waitForFinished(-1);
    // A crash is told apart before the exit code is passed on as de120's own status. The code is
    // shown as eight hex digits: 11 becomes 0x0000000b.
    if (process.exitStatus() != QProcess::NormalExit)
        return Fail(QDir::toNativeSeparators(helper).toUtf8().toStdString() +
                    " ended abnormally (" +
                    QStringLiteral("0x%1")
                        .arg(static_cast<quint32>(process.exitCode()), 8, 16, QLatin1Char('0'))
                        .toStdString() +
                    ")");
    return process.exitCode();
}

} // namespace

int RunBandMap(const Args& all) {
    Args args;
    bool dark = false;
    for (const std::string& a : all) {
        if (a == "--dark")
            dark = true;
        else
            args.push_back(a);
    }
    if (args.size() != 2) return kExitUsage;
    const std::string& out = args[1];
    // The helper gets the untouched arguments, so --dark reaches it too, and it does its own check
    // against overwriting the input. That is why this branch may leave before ReplacesAnInput.
    if (EndsWith(out, ".png")) return RunHelper(all);
    if (!EndsWith(out, ".svg")) {
        std::cerr << "de120: OUT must end in .svg or .png\n";
        return kExitUsage;
    }
    if (ReplacesAnInput(out, {args[0]})) return kExitFailure;
    const Result<Image> opened = ReadImageFile(args[0]);
    if (!opened) return Fail(opened.error());
    // The helper uses the same layout function and size, so SVG and PNG show the same map; a
    // change here belongs in both.
    const BandMapLayout layout = LayoutBandMap(*opened, kBandMapFileWidth, kBandMapFileHeight);
    const std::string svg = BandMapSvg(layout, dark ? DarkBandMapPalette() : LightBandMapPalette());
    // Writing comes last, once the whole SVG is in memory, so a failed read leaves an existing
    // output file untouched.
    if (auto r = WriteFileAtomically(out, svg); !r) return Fail(r.error());
    return kExitOk;
}

} // namespace de120::cli
