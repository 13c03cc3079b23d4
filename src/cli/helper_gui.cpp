#include "cli/helper_gui.h"

#include "cli/cli_command.h"
#include "cli/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace de120::cli {

namespace {

QtMessageHandler gQtHandler = nullptr;

[[noreturn]] void EndWithMessage(const QString& message) {
    std::fprintf(stderr, "de120: %s\n", message.toUtf8().constData());
    std::fflush(stdout);
    std::fflush(stderr);
    RestoreTerminal();
    std::_Exit(kExitFailure);
}

void HelperMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) EndWithMessage(message.trimmed());
    if (gQtHandler) gQtHandler(type, context, message);
}

#ifdef _WIN32

// The folder of the running program, before Qt knows it.
QString ProgramFolder() {
    wchar_t path[32768];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    if (n == 0 || n >= std::size(path)) return {};
    return QFileInfo(QString::fromWCharArray(path, static_cast<qsizetype>(n))).absolutePath();
}

// Qt itself shows a box and waits for its OK, before any message handler hears of it, when a
// program without a console window finds no platform plugin it can load (a helper started by
// de120 whose output goes to a file or a pipe has none). So the plugin is looked for first, in
// the places Qt looks, and its absence told on stderr.
void RequirePlatformPlugin() {
    QStringList names;
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (names.isEmpty()) names << QStringLiteral("windows");
    QStringList folders;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << ProgramFolder() + QStringLiteral("/platforms")
            << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            const QString file = QDir(folder).absoluteFilePath(QStringLiteral("q%1.dll").arg(name));
            if (!QFileInfo(file).isFile()) continue;
            const std::wstring path = QDir::toNativeSeparators(file).toStdWString();
            if (HMODULE plugin = ::LoadLibraryW(path.c_str())) {
                ::FreeLibrary(plugin);
                return;
            }
        }
    }
    EndWithMessage(
        QStringLiteral("cannot draw: no Qt platform plugin q%1.dll loads from %2 "
                       "(the program's folder is incomplete: reinstall it)")
            .arg(names.join(QStringLiteral(".dll, q")),
                 QDir::toNativeSeparators(ProgramFolder() + QStringLiteral("/platforms"))));
}

#endif

} // namespace

std::unique_ptr<QGuiApplication> StartHelperGui() {
    NoErrorBoxes();
    gQtHandler = qInstallMessageHandler(HelperMessages);
#ifdef _WIN32
    RequirePlatformPlugin();
#else
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    static int argc = 1;
    static char name[] = "de120";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace de120::cli
