/*
 * Installs or removes the two components by checking, copying and deleting files and by running
 * the registration program, all of it through the interfaces in Seams. Install and Uninstall have
 * the same shape: refuse an empty system folder, show a status, pause, take the components one by
 * one, then look at the system folder again. That last look decides between the success and the
 * error text, not the results of the single steps. Copy and delete failures are shown at once,
 * while registration failures are collected for the closing message. The returned AfterCommand
 * tells the caller whether to close.
 */
#include "installer/installer_core.h"

#include <QDir>

namespace gantrel {

namespace text {
const QString kInstalling = QStringLiteral("Installing... Please Wait");
const QString kUninstalling = QStringLiteral("Uninstalling... Please Wait");
const QString kDone = QStringLiteral("Done");
const QString kMissingFiles =
    QStringLiteral("Error: Cannot find all the files needed to install Tavrel.\r\n"
                   "Be sure mscomm32.ocx and msflxgrd.ocx are in the Tavrel folder!");
const QString kInstallSuccessful = QStringLiteral("Install successful.");
const QString kInstallFailed = QStringLiteral("Error: an error occurred during install.");
const QString kUninstallQuestion = QStringLiteral(
    "The files mscomm32.ocx and msflxgrd.ocx are shared files, and may be needed by "
    "applications on your system other than Tavrel.\r\n"
    "Leaving these files will not harm your system. Are you sure you want to remove these "
    "files?");
const QString kUninstallSuccessful = QStringLiteral("Uninstall successful.");
const QString kUninstallFailed = QStringLiteral("Error: an error occurred during uninstall.");
const QString kNoSystemFolder = QStringLiteral("Error: Cannot find the system folder.");
} // namespace text

namespace {

const QString kErrorTitle = QStringLiteral("Error");

void ShowError(MessageBoxes& messages, const QString& text) {
    messages.MsgBox(text, kErrorTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

// The final error, with the registrations that failed on lines of their own.
void ShowFinalError(MessageBoxes& messages, const QString& text, QStringList failures) {
    // The entries come from Failure and start with a lower-case verb; here each has a line of its
    // own, so its first letter is raised. An entry must not be empty, since failure[0] needs a
    // character. The list is the function's own copy, so the caller's stays as it was.
    for (QString& failure : failures)
        failure[0] = failure[0].toUpper();
    failures.prepend(text);
    ShowError(messages, failures.join(QStringLiteral("\r\n")));
}

// A failed step: what was tried, and the system's reason on a line of its own.
void ReportFailure(MessageBoxes& messages, const QString& what, const OpResult& result) {
    QString text = QStringLiteral("Error: ") + what + QLatin1Char('.');
    if (!result.error.isEmpty()) text += QStringLiteral("\r\n") + result.error;
    ShowError(messages, text);
}

// The closing message once every file is where it should be: success, or the registrations
// that failed on the way.
void ShowFinished(MessageBoxes& messages, const QString& title, const QString& success,
                  const QStringList& failures) {
    if (failures.isEmpty()) {
        messages.MsgBox(success, title, MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // With one failure this reads, for example, "Install finished, but registering mscomm32.ocx
    // failed: it returned status 3". Both values go into one arg call, which fills the places in a
    // single pass, so a "%2" inside an error text is not taken for a place.
    messages.MsgBox(QStringLiteral("%1 finished, but %2").arg(title, failures.join("; ")), title,
                    MsgButtons::Ok, MsgIcon::Exclamation);
}

QString Failure(const QString& verb, const QString& name, const OpResult& result) {
    return QStringLiteral("%1 %2 failed: %3").arg(verb, name, result.error);
}

bool AllPresent(Files& files, const QString& folder) {
    for (const QString& name : Components())
        if (!files.FileExists(JoinPath(folder, name))) return false;
    return true;
}

// Not the opposite of AllPresent: with one of the two files there, AllPresent is false and
// AnyPresent is true. Install needs the first to succeed, Uninstall needs the second to be false.
bool AnyPresent(Files& files, const QString& folder) {
    for (const QString& name : Components())
        if (files.FileExists(JoinPath(folder, name))) return true;
    return false;
}

} // namespace

QString JoinPath(const QString& folder, const QString& name) {
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

// A full path, so the program is taken from the system folder and not searched for along PATH.
QString RegistrationProgram(const QString& systemFolder) {
    return JoinPath(systemFolder, QStringLiteral("regsvr32.exe"));
}

AfterCommand Install(const Folders& folders, const Seams& seams) {
    const QString& sys = folders.systemFolder;
    // With an empty folder JoinPath would give paths that resolve against the current directory,
    // so nothing may be looked up or copied before this check.
    if (sys.isEmpty()) {
        ShowError(seams.messages, text::kNoSystemFolder);
        return AfterCommand::EndProgram;
    }
    seams.status.SetStatus(text::kInstalling);
    seams.pauser.pause(0.5);

    // Both files must be in the program folder before either is copied, so a missing one ends the
    // command with the system folder untouched. This holds even when the missing one is already
    // installed.
    if (!AllPresent(seams.files, folders.programFolder)) {
        ShowError(seams.messages, text::kMissingFiles);
        return AfterCommand::EndProgram;
    }

    QStringList failures;
    for (const QString& name : Components()) {
        const QString target = JoinPath(sys, name);
        const QString source = JoinPath(folders.programFolder, name);
        // A file already in the system folder is neither overwritten nor registered again. If only
        // mscomm32.ocx is there, the loop copies and registers msflxgrd.ocx alone. The source is
        // looked up again because time has passed since the check above.
        if (seams.files.FileExists(target) || !seams.files.FileExists(source)) continue;
        const OpResult copied = seams.files.Copy(source, target);
        if (!copied.ok) {
            ReportFailure(seams.messages,
                          QStringLiteral("Cannot copy %1 to %2").arg(source, target), copied);
            // The next component is still tried; the check after the loop then finds this one
            // missing.
            continue;
        }
        const QString program = RegistrationProgram(sys);
        // The copy has to come first, because regsvr32 loads the file it is given in order to
        // register it. The /s switch keeps its own message boxes away. A failure here leaves the
        // copied file in place and is only noted for the end.
        const OpResult registered = seams.starter.Run(program, {QStringLiteral("/s"), target});
        if (!registered.ok) failures << Failure(QStringLiteral("registering"), name, registered);
    }

    seams.status.SetStatus(text::kDone);
    if (AllPresent(seams.files, sys))
        ShowFinished(seams.messages, QStringLiteral("Install"), text::kInstallSuccessful, failures);
    else
        ShowFinalError(seams.messages, text::kInstallFailed, failures);
    return AfterCommand::EndProgram;
}

AfterCommand Uninstall(const Folders& folders, const Seams& seams) {
    const QString& sys = folders.systemFolder;
    if (sys.isEmpty()) {
        ShowError(seams.messages, text::kNoSystemFolder);
        return AfterCommand::EndProgram;
    }
    const MsgResult answer = seams.messages.MsgBox(
        text::kUninstallQuestion, QStringLiteral("Uninstall"), MsgButtons::YesNo, MsgIcon::None);
    // Asked before anything is changed, and any answer but Yes leaves the files alone. This is the
    // one path in the two commands that keeps the window open.
    if (answer != MsgResult::Yes) return AfterCommand::StayOpen;

    seams.status.SetStatus(text::kUninstalling);
    seams.pauser.pause(0.5);

    QStringList failures;
    for (const QString& name : Components()) {
        const QString target = JoinPath(sys, name);
        const QString source = JoinPath(folders.programFolder, name);
        // A component is removed only while the program folder still holds a copy to install from.
        // One without such a copy stays, and the check at the end then reports the uninstall as
        // failed.
        if (!seams.files.FileExists(target) || !seams.files.FileExists(source)) continue;
        if (seams.files.SameFile(source, target)) {
            // The program folder's copy is this very file: without it nothing is left to
            // install from, so it stays registered and in place, and the final check says so.
            ShowError(seams.messages,
                      QStringLiteral("Error: %1 is the program folder's own copy; it stays in "
                                     "the system folder.")
                          .arg(target));
            continue;
        }
        const QString program = RegistrationProgram(sys);
        // Unregistering needs the file itself, since regsvr32 /u loads it and calls into it, so
        // this has to happen before the delete.
        const OpResult unregistered =
            seams.starter.Run(program, {QStringLiteral("/s"), QStringLiteral("/u"), target});
        if (!unregistered.ok) {
            // Noted whether or not the program ran. If it ran and returned, say, status 5, the
            // file is still deleted below and the closing message carries the failure.
            failures << Failure(QStringLiteral("unregistering"), name, unregistered);
            // Never started, so still registered: deleting the file would leave the system's
            // entries pointing at nothing, so it stays, and the final check reports it.
            if (!unregistered.ran) continue;
        }
        seams.pauser.pause(2);
        const OpResult removed = seams.files.Remove(target);
        if (!removed.ok)
            ReportFailure(seams.messages, QStringLiteral("Cannot delete %1").arg(target), removed);
    }

    seams.status.SetStatus(text::kDone);
    // One file left over is enough for the error. If neither was there to begin with, the loop
    // does nothing and the result is success.
    if (AnyPresent(seams.files, sys))
        ShowFinalError(seams.messages, text::kUninstallFailed, failures);
    else
        ShowFinished(seams.messages, QStringLiteral("Uninstall"), text::kUninstallSuccessful,
                     failures);
    return AfterCommand::EndProgram;
}

} // namespace gantrel
