#include "shell/ending_signals.h"

#include "files/image_file.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace de120 {

namespace {

// The handler writes a byte to one end; the event loop reads the other.
int gWake[2] = {-1, -1};
std::atomic<int> gRequests{0};
QSocketNotifier* gNotifier = nullptr;

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

extern "C" void OnEndingSignal(int signal) {
    if (gRequests.fetch_add(1) > 0) {
        // Asked again while the first is handled (a save that does not end, a question
        // nobody answers): end now, leaving no temporary file.
        RemovePendingTemporaryFile();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    (void)::write(gWake[0], &byte, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gWake) != 0) return;
    ::fcntl(gWake[0], F_SETFL, O_NONBLOCK);
    gRequests = 0;
    gNotifier = new QSocketNotifier(gWake[1], QSocketNotifier::Read, this);
    connect(gNotifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        (void)::read(gWake[1], &byte, 1);
        deliver();
    });
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
}

EndingSignals::~EndingSignals() {
    for (int s : kEndingSignals) {
        struct sigaction now {};
        if (::sigaction(s, nullptr, &now) == 0 && now.sa_handler == OnEndingSignal)
            std::signal(s, SIG_DFL);
    }
    gNotifier = nullptr;
    for (int& fd : gWake) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void EndingSignals::deliver() {
    emit endRequested();
}

void EndingSignals::handled() {}

} // namespace de120
