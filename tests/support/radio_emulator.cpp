#include "support/radio_emulator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace de120::test {

namespace {

constexpr double kByteMs = 11.0 * 1000.0 / 9600.0; // 11 bit times at 9600 baud
constexpr double kPressAfterMs = 200; // from the port at the clone settings to [Mode] pressed
const std::string kRequest = "\x03\x06\x09";
const std::string kOpening("\x0C\x01\x41\x31\x38\x12\x00\xC9", 8);
const std::string kClosing("\x0C\x02\x41\x31\x38\x00\x00\xB8", 8);
const std::string kShort("\x0C\x03\x41\x31\x38\x00\x00\xB9", 8);
const std::string kFrameHead("\x03\x03\x00\x00", 4);
constexpr std::size_t kWriteBytes = 8 + 240 * 38 + 16;

std::string Frame(int n, const std::string& data, const std::string& head = kFrameHead) {
    std::string f = head + static_cast<char>(n);
    f += data;
    unsigned sum = 0;
    for (unsigned char c : f)
        sum += c;
    f.push_back(static_cast<char>(sum & 0xFF));
    return f;
}

} // namespace

RadioEmulator::RadioEmulator(Mode mode, std::string memory, RadioFaults faults)
    : mode_(mode), memory_(std::move(memory)), faults_(std::move(faults)) {
    memory_.resize(kMemorySize, '\xFF');
}

RadioEmulator::~RadioEmulator() {
    Stop();
}

double RadioEmulator::NowMs() const {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<double>(ns - startNs_) / 1e6;
}

bool RadioEmulator::Start(std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        Stop();
        return false;
    };
    startNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
                   .count();
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return fail("grantpt/unlockpt");
    const char* name = ::ptsname(master_);
    if (!name) return fail("ptsname");
    devicePath_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The emulator keeps the slave open too: the line stays up between the program's opens,
    // and the program's port settings can be watched on it.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) return fail("open slave");
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B38400);
    ::cfsetospeed(&t, B38400);
    ::tcsetattr(slave_, TCSANOW, &t);
    thread_ = std::thread([this] { Run(); });
    return true;
}

void RadioEmulator::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = master_ = -1;
}

bool RadioEmulator::PortConfigured() const {
    termios t{};
    if (::tcgetattr(slave_, &t) != 0) return false;
    // A pseudo-terminal keeps no parity (the system clears it), so 9600 8N1 is what the
    // program's 9600 8E1 looks like here.
    return ::cfgetospeed(&t) == B9600 && (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & CSTOPB);
}

void RadioEmulator::Queue(const std::string& bytes, double nowMs) {
    for (char c : bytes) {
        if (faults_.lineRate) {
            lineFreeAtMs_ = std::max(lineFreeAtMs_, nowMs) + kByteMs;
            outQueue_.emplace_back(lineFreeAtMs_, c);
        } else {
            outQueue_.emplace_back(nowMs, c);
        }
    }
}

void RadioEmulator::Flush(double nowMs) {
    if (faults_.burstMs <= 0) {
        std::size_t due = 0;
        while (due < outQueue_.size() && outQueue_[due].first <= nowMs)
            ++due;
        if (due == 0) return;
        std::string chunk;
        for (std::size_t i = 0; i < due; ++i)
            chunk.push_back(outQueue_[i].second);
        const ssize_t n = ::write(master_, chunk.data(), chunk.size());
        outputBlocked_ = n < static_cast<ssize_t>(chunk.size());
        if (n > 0) {
            if (faults_.lineRate) NoteLateness(nowMs - outQueue_.front().first);
            outQueue_.erase(outQueue_.begin(), outQueue_.begin() + n);
        }
        return;
    }
    // The adapter: the first byte off the wire starts its timer; when it runs out, every byte
    // off the wire by then is handed over at once.
    std::size_t off = 0;
    while (off < outQueue_.size() && outQueue_[off].first <= nowMs) {
        if (hold_.empty()) holdFlushAtMs_ = outQueue_[off].first + faults_.burstMs;
        if (outQueue_[off].first > holdFlushAtMs_) break;
        hold_.push_back(outQueue_[off].second);
        ++off;
    }
    outQueue_.erase(outQueue_.begin(), outQueue_.begin() + static_cast<std::ptrdiff_t>(off));
    if (hold_.empty() || nowMs < holdFlushAtMs_) return;
    if (faults_.lineRate) NoteLateness(nowMs - holdFlushAtMs_);
    const ssize_t n = ::write(master_, hold_.data(), hold_.size());
    outputBlocked_ = n < static_cast<ssize_t>(hold_.size());
    if (n > 0) hold_.erase(0, static_cast<std::size_t>(n));
}

void RadioEmulator::NoteLateness(double lateMs) {
    if (lateMs > latestByteMs_) latestByteMs_ = lateMs;
}

void RadioEmulator::Answer(double nowMs) {
    // Answers that are due, in order.
    if (!pendingAnswers_.empty() && pendingAnswers_.front().first <= nowMs)
        messageOnWireUntilMs_ = -1; // set again once the answers are queued
    while (!pendingAnswers_.empty() && pendingAnswers_.front().first <= nowMs) {
        const int k = static_cast<int>(pendingAnswers_.front().second);
        pendingAnswers_.erase(pendingAnswers_.begin());
        if (faults_.stallAt >= 0 && k >= faults_.stallAt) continue;
        const bool shortEvery = faults_.shortAnswerEvery > 0 &&
                                (k + 1) % faults_.shortAnswerEvery == 0 && blockSent_ < kBlocks;
        if (k == faults_.shortAnswerAt || shortEvery) {
            Queue(kShort, nowMs);
        } else if (blockSent_ < kBlocks) {
            const int n = blockSent_++;
            std::string f = Frame(n, memory_.substr(static_cast<std::size_t>(n) * 32, 32),
                                  faults_.frameHead.empty() ? kFrameHead : faults_.frameHead);
            if (n == faults_.badChecksumBlock) f.back() = static_cast<char>(f.back() + 1);
            if (k == faults_.longAnswerAt ||
                (faults_.longAnswerEvery > 0 && (n + 1) % faults_.longAnswerEvery == 0))
                f += std::string(19, '\x5A');
            Queue(f, nowMs);
        } else if (blockSent_ == kBlocks) {
            ++blockSent_;
            Queue(kShort, nowMs); // the answer to the request after the last block
        } else {
            // The program's last request: the exchange is over.
            std::lock_guard lock(mutex_);
            endAtMs_ = nowMs;
            finished_ = true;
        }
    }
    if (messageOnWireUntilMs_ < 0) messageOnWireUntilMs_ = faults_.lineRate ? lineFreeAtMs_ : nowMs;
}

void RadioEmulator::OnBytes(const std::string& bytes, double nowMs) {
    {
        std::lock_guard lock(mutex_);
        arrivals_.emplace_back(nowMs, received_.size());
        received_ += bytes;
        if (mode_ == Mode::Receive) {
            if (openingAtMs_ < 0) openingAtMs_ = nowMs;
            if (received_.size() >= kWriteBytes && !finished_) {
                endAtMs_ = nowMs;
                finished_ = true;
            }
        }
    }
    if (mode_ == Mode::Send && openingSent_ &&
        (nowMs < messageOnWireUntilMs_ || !pendingAnswers_.empty()))
        ++busyWireSends_;
    if (faults_.echo) Queue(bytes, nowMs);
    if (mode_ != Mode::Send || !openingSent_) return;
    for (char c : bytes) {
        pendingRequest_.push_back(c);
        if (pendingRequest_.size() > 3) pendingRequest_.erase(0, pendingRequest_.size() - 3);
        if (pendingRequest_ == kRequest) {
            pendingRequest_.clear();
            const std::size_t k = static_cast<std::size_t>(requests_++);
            // The receiver answers once it has the whole request (its echo on the line first).
            const double due = (faults_.lineRate ? lineFreeAtMs_ : nowMs) + faults_.answerDelayMs;
            pendingAnswers_.emplace_back(due, k);
        }
    }
}

void RadioEmulator::Run() {
    // A receiver's line keeps its time whatever else the machine runs: the emulator's thread
    // asks to run first whenever it wakes (it sleeps between bytes and never spins, so it takes
    // little), else for the largest share of the processor. Where neither is allowed it keeps
    // its share, and latestByteMs() tells how far it fell behind its line.
    sched_param first{};
    first.sched_priority = ::sched_get_priority_min(SCHED_FIFO);
    if (::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &first) != 0)
        (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), -20);
    char buf[4096];
    while (!stop_) {
        const double now = NowMs();
        // The user presses [Mode] a moment after the program is listening, not while it is
        // still opening the port: a port shows the clone settings as soon as it is open, before
        // the program has dropped what the device held from before (which would take the
        // opening message with it on a slow turn).
        const bool configured = mode_ == Mode::Send && !openingSent_ && PortConfigured();
        if (!configured)
            configuredSinceMs_ = -1;
        else if (configuredSinceMs_ < 0)
            configuredSinceMs_ = now;
        if (configured && now - configuredSinceMs_ >= kPressAfterMs) {
            settingsSeen_ = true;
            if (faults_.sendOpening) {
                openingSent_ = true;
                {
                    std::lock_guard lock(mutex_);
                    openingAtMs_ = now;
                }
                Queue((faults_.opening.empty() ? kOpening : faults_.opening) + faults_.afterOpening,
                      now);
                messageOnWireUntilMs_ = faults_.lineRate ? lineFreeAtMs_ : now;
            }
        }
        if (mode_ == Mode::Receive && !settingsSeen_ && PortConfigured()) settingsSeen_ = true;
        if (faults_.keepsSending && outQueue_.size() < 64) {
            // At the line's pace whatever the other faults say.
            for (char c : std::string("$GPRMC,081836,A,3751.65,S,14507.36,E,000.0,360.0,130998,"
                                      "011.3,E*62\r\n")) {
                lineFreeAtMs_ = std::max(lineFreeAtMs_, now) + kByteMs;
                outQueue_.emplace_back(lineFreeAtMs_, c);
            }
        }
        Answer(now);
        Flush(now);
        // Sleep until a byte is due or something arrives (at most 2 ms: the port settings are
        // watched by looking).
        double wait = 2.0;
        if (!outQueue_.empty()) wait = std::min(wait, outQueue_.front().first - now);
        if (!hold_.empty()) wait = std::min(wait, holdFlushAtMs_ - now);
        if (!pendingAnswers_.empty()) wait = std::min(wait, pendingAnswers_.front().first - now);
        wait = std::max(wait, 0.0);
        pollfd p{master_, POLLIN, 0};
        // Bytes due that the terminal would not take (the program is not reading): woken when
        // it takes them again, not turning round meanwhile.
        if (outputBlocked_) {
            p.events |= POLLOUT;
            wait = 2.0;
        }
        timespec ts{0, static_cast<long>(wait * 1e6)};
        const int r = ::ppoll(&p, 1, &ts, nullptr);
        if (r > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0) OnBytes(std::string(buf, static_cast<std::size_t>(n)), NowMs());
        }
    }
}

bool RadioEmulator::WaitUntilFinished(int timeoutMs) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!finished_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return finished_;
}

std::string RadioEmulator::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

double RadioEmulator::exchangeMs() const {
    std::lock_guard lock(mutex_);
    if (!finished_ || openingAtMs_ < 0) return -1;
    return endAtMs_ - openingAtMs_;
}

RadioEmulator::WriteReport RadioEmulator::ParseWrite() const {
    std::lock_guard lock(mutex_);
    WriteReport r;
    const std::string& s = received_;
    auto problem = [&](std::string text) {
        r.problem = std::move(text);
        return r;
    };
    if (s.substr(0, 8) != kOpening) return problem("no opening message");
    // Arrival time of the byte at offset pos.
    auto timeOf = [&](std::size_t pos) {
        double t = 0;
        for (const auto& [at, offset] : arrivals_)
            if (offset <= pos) t = at;
        return t;
    };
    double previous = timeOf(0);
    r.minFrameGapMs = 1e9;
    for (int n = 0; n < kBlocks; ++n) {
        const std::size_t at = 8 + static_cast<std::size_t>(n) * 38;
        if (s.size() < at + 38) return problem("only " + std::to_string(n) + " frames");
        const std::string f = s.substr(at, 38);
        if (f != Frame(n, f.substr(5, 32)))
            return problem("frame " + std::to_string(n) + " is malformed");
        if (n >= 231 && f.substr(5, 32) != std::string(32, '\xFF'))
            return problem("frame " + std::to_string(n) + " does not carry filler");
        r.memory += f.substr(5, 32);
        const double t = timeOf(at);
        const double gap = t - previous;
        if (n == 0)
            r.firstFrameGapMs = gap;
        else
            r.minFrameGapMs = std::min(r.minFrameGapMs, gap);
        previous = t;
        ++r.frames;
    }
    const std::size_t tail = 8 + 240 * 38;
    if (s.substr(tail) != kClosing + kClosing)
        return problem("not ended by the closing message twice (" +
                       std::to_string(s.size() - tail) + " bytes after the frames)");
    r.wellFormed = true;
    return r;
}

} // namespace de120::test
