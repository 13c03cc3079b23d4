#include "cli/ending_signals.h"

#include "cli/command_line.h"

#include "files/image_file.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace de120::cli {

namespace {

// Runs on a thread of its own. The temporary file is opened with delete sharing, so it goes
// even while the save still has it open; the console gets its code page back; the system's own
// handler then ends the program (without the exit that would restore the code page).
BOOL WINAPI EndOnConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        RemovePendingTemporaryFile();
        RestoreTerminal();
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace

void RemoveTemporaryFilesOnEndingSignals() {
    ::SetConsoleCtrlHandler(EndOnConsoleEvent, TRUE);
}

} // namespace de120::cli
