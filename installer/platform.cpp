/*
 * Supplies the program and system folders and carries out file operations, child processes and
 * pauses with Qt and, on Windows, the system's own calls. Failures come back as an OpResult with
 * Qt's error text or the exit status. The process starter and the pauser both handle events while
 * they wait, so a button or close event can arrive in the middle of either call and the caller has
 * to be ready for it.
 */
#include "installer/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

#ifdef _WIN32
#include <vector>
#include <windows.h>
#endif

namespace gantrel {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

#ifdef _WIN32

QString SystemDirectory() {
    // The wide form, so that a system folder outside the ANSI code page is named exactly;
    // the buffer grows when the first one is too short.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        // The call returns the length without the final zero when the path fits, and the size
        // needed with the zero when it does not. For a path of 300 characters the first call, with
        // room for 260, returns 301; the buffer grows to 301 and the second call returns 300,
        // which is below the size. Zero means failure and gives an empty folder.
        const UINT length = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return QString::fromWCharArray(buffer.data(), int(length));
        buffer.resize(length);
    }
}

#else

QString SystemDirectory() {
    const QString named = qEnvironmentVariable("GANTREL_SYSTEM_DIR");
    if (!named.isEmpty()) return QDir(named).absolutePath();
    // This path contains the application's name, so the name has to be set before the first call.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty()) return {};
    // A real system folder always exists; this stand-in is made the first time it is needed.
    const QString folder = QDir(base).filePath(QStringLiteral("system"));
    QDir().mkpath(folder);
    return folder;
}

#endif

bool DiskFiles::FileExists(const QString& path) {
    // Follows links: a link whose target is gone counts as not existing.
    return QFileInfo::exists(path);
}

OpResult DiskFiles::Copy(const QString& from, const QString& to) {
    QFile source(from);
    // QFile::copy does not overwrite; it fails when something already exists at the target.
    if (source.copy(to)) return OpResult::Ok();
    return OpResult::Failed(source.errorString());
}

OpResult DiskFiles::Remove(const QString& path) {
    QFile file(path);
    if (file.remove()) return OpResult::Ok();
    return OpResult::Failed(file.errorString());
}

bool DiskFiles::SameFile(const QString& copy, const QString& installed) {
    const QFileInfo target(installed);
    if (target.isSymLink()) return false;
    const QString resolved = QFileInfo(copy).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist. Without the first test, two
    // missing files would count as the same one.
    return !resolved.isEmpty() && resolved == target.canonicalFilePath();
}

OpResult WaitingProcessStarter::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
#ifdef _WIN32
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        // Windows looks at wShowWindow only when this flag is set.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    process.start();
    // Waits without a time limit. Failed leaves ran false, which is how Uninstall knows that the
    // component is still registered.
    if (!process.waitForStarted(-1)) return OpResult::Failed(process.errorString());
    // Short waits with the events handled in between, so the window keeps repainting.
    while (process.state() != QProcess::NotRunning)
        if (!process.waitForFinished(20) && QCoreApplication::instance())
            QCoreApplication::processEvents();
    // Tested before the exit code, which means nothing after a crash. From here on the results say
    // that the program ran.
    if (process.exitStatus() != QProcess::NormalExit)
        return OpResult::FailedAfterRun(process.errorString());
    if (process.exitCode() != 0)
        return OpResult::FailedAfterRun(
            QStringLiteral("it returned status %1").arg(process.exitCode()));
    return OpResult::Ok();
}

void EventLoopPauser::pause(double seconds) {
    // Rounded up so that the wait is not cut short: 0.5 gives 500 ms and 0.0004 gives 1 ms. Zero
    // or less skips the loop.
    const qint64 wanted = static_cast<qint64>(std::ceil(seconds * 1000.0));
    QElapsedTimer clock;
    clock.start();
    // The clock decides, not the timer. If the inner loop ends after 499 of 500 ms, one more round
    // waits for the last millisecond.
    for (qint64 left = wanted; left > 0; left = wanted - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace gantrel
