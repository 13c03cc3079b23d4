// The platform layer: where the program and system folders are, and the real disk, process
// and clock behind the installer's interfaces.
#pragma once

#include "installer/installer_core.h"

namespace gantrel {

// The folder Gantrel's own executable is in; the components are expected there.
QString ProgramFolder();

// The system folder. On Windows it is the folder the system names; elsewhere the folder in
// GANTREL_SYSTEM_DIR, or when that is unset a per-user folder under the application-data
// location (created on first use). Empty when none can be found.
QString SystemDirectory();

class DiskFiles : public Files {
  public:
    bool FileExists(const QString& path) override;
    OpResult Copy(const QString& from, const QString& to) override;
    OpResult Remove(const QString& path) override;
    bool SameFile(const QString& copy, const QString& installed) override;
};

// Runs programs to their end, with a hidden window on Windows and no standard input or output
// of Gantrel's: nothing it starts outlives it or holds its console.
class WaitingProcessStarter : public ProcessStarter {
  public:
    OpResult Run(const QString& program, const QStringList& arguments) override;
};

// Waits on the monotonic clock while the event loop runs, so the window repaints.
class EventLoopPauser : public Pauser {
  public:
    void pause(double seconds) override;
};

} // namespace gantrel
