// Gantrel's install and uninstall logic. Everything it touches (the disk, the registration
// program, message boxes, the status line and the clock) goes through the small interfaces
// below, so the same code runs in the window and in tests without widgets.
#pragma once

#include <QString>
#include <QStringList>

namespace gantrel {

// The two control components, handled one after the other in this order.
inline const QStringList& Components() {
    static const QStringList names{QStringLiteral("mscomm32.ocx"), QStringLiteral("msflxgrd.ocx")};
    return names;
}

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Exclamation };
enum class MsgResult { Ok, Yes, No };

// What a file or process operation gives back: ok, or the reason it failed.
struct OpResult {
    bool ok = true;
    QString error;
    bool ran = true; // for a program: it started, whatever it then returned
    static OpResult Ok() { return {}; }
    static OpResult Failed(const QString& why) { return {false, why, false}; }
    // A program that ran but crashed or returned a non-zero status.
    static OpResult FailedAfterRun(const QString& why) { return {false, why, true}; }
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows a modal message box and returns the button chosen.
    virtual MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                             MsgIcon icon) = 0;
};

class StatusLine {
  public:
    virtual ~StatusLine() = default;
    // Shows the text in the status line and repaints it at once.
    virtual void SetStatus(const QString& text) = 0;
};

class Pauser {
  public:
    virtual ~Pauser() = default;
    // Waits at least the given number of seconds while the window keeps handling its events.
    virtual void pause(double seconds) = 0;
};

class Files {
  public:
    virtual ~Files() = default;
    // True when the path names an existing file or folder.
    virtual bool FileExists(const QString& path) = 0;
    // Copies a file to a path where nothing is yet.
    virtual OpResult Copy(const QString& from, const QString& to) = 0;
    virtual OpResult Remove(const QString& path) = 0;
    // True when deleting `installed` would take the file `copy` names with it: both name one
    // file, through the same folder, another spelling or links. A link at `installed` is only
    // a link, so it is never the same file.
    virtual bool SameFile(const QString& copy, const QString& installed) = 0;
};

class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // Runs the program with these arguments (a list, never one command line), its window
    // hidden, and waits for it to end while the window keeps handling its events. Fails when
    // the program cannot start, crashes or ends with a status other than 0.
    virtual OpResult Run(const QString& program, const QStringList& arguments) = 0;
};

struct Seams {
    Files& files;
    ProcessStarter& starter;
    MessageBoxes& messages;
    StatusLine& status;
    Pauser& pauser;
};

// Where the components come from and where they go.
struct Folders {
    QString programFolder; // the folder Gantrel's executable was started from
    QString systemFolder;  // the system folder; empty when it could not be found
};

// Whether the program ends after a command or stays open for the next one.
enum class AfterCommand { EndProgram, StayOpen };

// folder + separator + name, in the platform's own separators.
QString JoinPath(const QString& folder, const QString& name);
// The registration program in the given system folder.
QString RegistrationProgram(const QString& systemFolder);

// Copies the missing components into the system folder and registers them (Command1).
AfterCommand Install(const Folders& folders, const Seams& seams);
// Asks, then unregisters the components and deletes them from the system folder (Command2).
AfterCommand Uninstall(const Folders& folders, const Seams& seams);

// The texts the installer shows.
namespace text {
extern const QString kInstalling, kUninstalling, kDone;
extern const QString kMissingFiles, kInstallSuccessful, kInstallFailed;
extern const QString kUninstallQuestion, kUninstallSuccessful, kUninstallFailed;
extern const QString kNoSystemFolder;
} // namespace text

} // namespace gantrel
