#include "shell/ending_signals.h"

#include "files/image_file.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace de120 {

namespace {

EndingSignals* gBridge = nullptr;
std::atomic<int> gRequests{0};
HANDLE gHandled = nullptr; // set once the window has done what the request asked

// Runs on a thread of its own. The system ends the program once this returns (at the latest a
// few seconds after a close, logoff or shutdown event), so it waits for the window.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    if (gRequests.fetch_add(1) > 0 || !gBridge) {
        RemovePendingTemporaryFile();
        return FALSE;
    }
    QMetaObject::invokeMethod(gBridge, &EndingSignals::endRequested, Qt::QueuedConnection);
    if (gHandled) ::WaitForSingleObject(gHandled, 4000);
    return TRUE;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    gBridge = this;
    gRequests = 0;
    gHandled = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

EndingSignals::~EndingSignals() {
    ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    gBridge = nullptr;
    if (gHandled) {
        ::SetEvent(gHandled);
        ::CloseHandle(gHandled);
    }
    gHandled = nullptr;
}

void EndingSignals::deliver() {
    emit endRequested();
}

void EndingSignals::handled() {
    if (gHandled) ::SetEvent(gHandled);
}

} // namespace de120
