// pty_pair: two pseudo-terminals joined like a null-modem cable, for testing a serial line of a
// program that cannot make pseudo-terminals itself (a Windows program under Wine).
//
//   pty_pair DIR
//
// DIR/line and DIR/peer are links to the two terminals' devices (link them as the program's
// ports: $WINEPREFIX/dosdevices/com5 -> DIR/line, com6 -> DIR/peer). Bytes written to one come
// out of the other. This program keeps both terminals open itself, so a port that is closed
// and opened again finds its pair unchanged.
//
// Pulling the cable: creating DIR/hangup closes the line's terminal (its holder sees the line
// go away, as when a USB adapter is unplugged); a fresh one takes its place under DIR/line and
// DIR/hangup is removed once it is there. Creating DIR/stop ends the program.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

struct Terminal {
    int master = -1, slave = -1;
    std::string path;
};

bool Open(Terminal& t) {
    t.master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (t.master < 0 || ::grantpt(t.master) != 0 || ::unlockpt(t.master) != 0) return false;
    t.path = ::ptsname(t.master);
    t.slave = ::open(t.path.c_str(), O_RDWR | O_NOCTTY);
    if (t.slave < 0) return false;
    termios raw{};
    ::tcgetattr(t.slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(t.slave, TCSANOW, &raw);
    return true;
}

void Close(Terminal& t) {
    if (t.slave >= 0) ::close(t.slave);
    if (t.master >= 0) ::close(t.master);
    t = Terminal{};
}

// Points link at target, replacing what it pointed at in one step.
bool Link(const std::string& target, const std::string& link) {
    const std::string tmp = link + ".new";
    ::unlink(tmp.c_str());
    return ::symlink(target.c_str(), tmp.c_str()) == 0 && ::rename(tmp.c_str(), link.c_str()) == 0;
}

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// Moves what one master end has to the other; false when the source end is gone.
bool Relay(int from, int to) {
    char buffer[4096];
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(to, buffer + done, std::size_t(n - done));
        if (w < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return true; // the other end is gone; the bytes are lost as on a pulled cable
        }
        done += w;
    }
    return n > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pty_pair DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Terminal line, peer;
    if (!Open(line) || !Open(peer) || !Link(line.path, dir + "/line") ||
        !Link(peer.path, dir + "/peer")) {
        std::perror("pty_pair");
        return 1;
    }
    std::printf("%s %s\n", line.path.c_str(), peer.path.c_str());
    std::fflush(stdout);
    auto lastCheck = std::chrono::steady_clock::now();
    while (!Exists(dir + "/stop")) {
        pollfd fds[2] = {{line.master, POLLIN, 0}, {peer.master, POLLIN, 0}};
        ::poll(fds, 2, 5);
        if (fds[0].revents & POLLIN) Relay(line.master, peer.master);
        if (fds[1].revents & POLLIN) Relay(peer.master, line.master);
        const auto now = std::chrono::steady_clock::now();
        if (now - lastCheck < std::chrono::milliseconds(10)) continue;
        lastCheck = now;
        if (Exists(dir + "/hangup")) {
            Close(line);
            // A moment with no terminal at all, as between pulling a cable and plugging it in.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!Open(line) || !Link(line.path, dir + "/line")) {
                std::perror("pty_pair");
                return 1;
            }
            ::unlink((dir + "/hangup").c_str());
        }
    }
    Close(line);
    Close(peer);
    return 0;
}
