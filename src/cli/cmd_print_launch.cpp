// de120 print as de120 runs it: the work is done by de120-print, found next to the running
// executable, so that the other commands start without Qt Gui. The helper shares de120's
// standard streams and its working folder; its exit status becomes de120's, and a signal that
// ends it ends de120 the same way.
#include "cli/cli_command.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <optional>
#else
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace de120::cli {

namespace {

#ifndef _WIN32

volatile std::sig_atomic_t gHelper = 0;

// Ctrl+C reaches the helper with the terminal's process group; a kill aimed at de120 alone is
// passed on, so the helper removes its temporary file and ends, and then de120 ends after it.
extern "C" void PassSignalToHelper(int signal) {
    if (gHelper > 0) ::kill(static_cast<pid_t>(gHelper), signal);
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
#ifdef __linux__
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
#endif
    return {};
}

#endif

} // namespace

int RunPrint(const Args& args) {
    const auto positional = std::count_if(args.begin(), args.end(),
                                          [](const std::string& a) { return a != "--empty-rows"; });
    if (positional != 2 && positional != 4) return kExitUsage;
#ifndef _WIN32
    const std::filesystem::path folder = ExecutableFolder();
    if (folder.empty()) return Fail("cannot find the folder of the running de120");
    // Beside de120 in the build tree; in its libexec folder once installed.
    std::filesystem::path path = folder / kPrintHelper;
    const std::filesystem::path installed =
        (folder / DE120_PRINT_HELPER_INSTALLED / kPrintHelper).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && std::filesystem::exists(installed, ec))
        path = installed;
    const std::string helper = path.string();

    std::vector<std::string> words{helper};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // A signal the caller had ignored stays ignored, in de120 and (inherited) in the helper.
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        if (std::signal(signal, PassSignalToHelper) == SIG_IGN) std::signal(signal, SIG_IGN);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) return Fail("cannot run " + helper + ": " + std::strerror(spawned));
    gHelper = pid;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return Fail(std::string("lost the helper ") + helper + ": " + std::strerror(errno));
    }
    gHelper = 0;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return 128 + signal;
    }
    return kExitFailure;
#else
    std::optional<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "de120";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app.emplace(argc, argv);
    const QString helper =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kPrintHelper);
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())); // UTF-8 paths
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(helper, list);
    if (!process.waitForStarted(-1))
        return Fail("cannot run " + QDir::toNativeSeparators(helper).toStdString() + ": " +
                    process.errorString().toStdString());
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return Fail(QDir::toNativeSeparators(helper).toStdString() + " ended abnormally (" +
                    QStringLiteral("0x%1")
                        .arg(static_cast<quint32>(process.exitCode()), 8, 16, QLatin1Char('0'))
                        .toStdString() +
                    ")");
    return process.exitCode();
#endif
}

} // namespace de120::cli
