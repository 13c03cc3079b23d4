// Times a program from its exec to its first top-level window mapped on the X display, as a
// user meets it, with nothing of the watch inside the program: an X client of its own listens
// on the root window for the first MapNotify of a window that is not override-redirect (no
// window manager runs on the timing display, so the program's main window is the root's child).
// Run by scripts/shell-timing.
//
//   map_watch [--rss] -- PROGRAM [ARGS...]
// Prints "mapped_ms N" (exec to the MapNotify) and "faults N" (the page faults until then); with
// --rss also "rss_kb N", the program's resident memory once it has settled (no processor time used
// for a while after the map), and "size WxH", its window's size then. The program is then asked to
// end (SIGTERM, SIGKILL after two seconds). Exit status 1 when the program ends or gives no window
// within 20 seconds.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// The figure of one line of /proc/PID/status ("VmRSS:  1234 kB"), -1 when absent.
long StatusKb(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// Field n (from 3, the state) of /proc/PID/stat, 0 when the process is gone.
long long StatField(pid_t pid, int n) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= n && fields >> field; ++i)
        if (i == n) return std::atoll(field.c_str());
    return 0;
}

// Processor time used so far (user + system, clock ticks), -1 when the process is gone.
long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // After the command's name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atoll(field.c_str());
        if (i == 15) stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

bool Ended(pid_t pid, int* status) {
    return waitpid(pid, status, WNOHANG) == pid;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (Ended(pid, &status)) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    bool rss = false;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--rss") == 0)
            rss = true;
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_watch [--rss] -- PROGRAM [ARGS...]\n");
        return 2;
    }

    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(
        xcb_connect(nullptr, &screenNumber), xcb_disconnect);
    if (xcb_connection_has_error(x.get())) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.get()));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        x.get(), xcb_change_window_attributes_checked(x.get(), root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "map_watch: cannot listen on the root window\n");
        std::free(error);
        return 2;
    }

    const long long startNs = NowNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "map_watch: cannot start %s: %s\n", argv[first], std::strerror(errno));
        return 2;
    }

    long long mappedNs = 0;
    xcb_window_t window = 0;
    long long faults = 0;
    int status = 0;
    pollfd fd{xcb_get_file_descriptor(x.get()), POLLIN, 0};
    while (mappedNs == 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.get())) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mappedNs == 0 &&
                !map->override_redirect) {
                mappedNs = NowNs();
                window = map->window;
                faults = StatField(pid, 10) + StatField(pid, 12); // minor and major
            }
            std::free(event);
        }
        if (mappedNs != 0) break;
        if (xcb_connection_has_error(x.get()) || Ended(pid, &status) ||
            NowNs() - startNs > 20000000000LL) {
            std::fprintf(stderr, "map_watch: %s gave no window\n", argv[first]);
            if (!Ended(pid, &status)) End(pid);
            return 1;
        }
        poll(&fd, 1, 10);
    }
    std::printf("mapped_ms %.2f\n", (mappedNs - startNs) / 1e6);
    std::printf("faults %lld\n", faults);

    if (rss) {
        // Settled: no processor time used over 300 ms (at most 10 s after the map).
        long long last = CpuTicks(pid);
        int quiet = 0;
        for (int i = 0; i < 200 && quiet < 6; ++i) {
            usleep(50000);
            const long long now = CpuTicks(pid);
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
        std::printf("rss_kb %ld\n", StatusKb(pid, "VmRSS"));
        // The window's size then (its pixels are part of the memory).
        if (xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), window), nullptr)) {
            std::printf("size %dx%d\n", geometry->width, geometry->height);
            std::free(geometry);
        }
    }
    std::fflush(stdout);
    End(pid);
    return 0;
}
