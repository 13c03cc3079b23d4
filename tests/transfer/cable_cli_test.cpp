// de120 test-cable end to end: the real tool on a pseudo-terminal whose far end echoes what it
// gets as a clone cable does, or echoes part of it, garbles it, or stays silent.
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace de120::test;

namespace {

// The far end of a pseudo-terminal: what the program sends is handed to answer(), whose result
// goes back to the program.
class FarEnd {
  public:
    using Answer = std::function<std::string(const std::string& got)>;
    // chatter: sent every 20 ms whatever comes (a device that keeps sending).
    explicit FarEnd(Answer answer, std::string chatter = {})
        : answer_(std::move(answer)), chatter_(std::move(chatter)) {
        // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. If a step
        // fails, path_ stays empty and no thread starts; the tests assert on the path before going
        // on, and the destructor copes with the half-built state.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        // ptsname returns a buffer that a later call may overwrite, so the name is copied at once.
        path_ = ::ptsname(master_);
        // Raw from the start, so that nothing is echoed or changed before the program opens it.
        const int slave = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        slave_ = slave; // kept open so the master never sees a hang-up between openers
        // Started last, when the descriptors and the other members that Run uses are set.
        thread_ = std::thread([this] { Run(); });
    }
    ~FarEnd() {
        // The order matters: the thread must have ended before its descriptors are closed. It sees
        // the flag after one poll at the latest, 10 ms or 20 ms with chatter.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    const std::string& path() const { return path_; }
    std::size_t chatterSent() const { return chatterSent_; }
    std::string got() const {
        // The far-end thread may be appending at this moment, so the text is copied under the
        // lock.
        std::lock_guard<std::mutex> lock(mutex_);
        return got_;
    }

  private:
    void Run() {
        while (!stop_) {
            // Chatter goes out once per turn of the loop, and the poll below sets the pace. Bytes
            // from the program cut the wait short, so the next chatter may come sooner.
            if (!chatter_.empty()) {
                (void)::write(master_, chatter_.data(), chatter_.size());
                chatterSent_ += chatter_.size();
            }
            pollfd p{master_, POLLIN, 0};
            // The timeout brings the loop back to stop_ even when the program sends nothing.
            if (::poll(&p, 1, chatter_.empty() ? 10 : 20) <= 0 || !(p.revents & POLLIN)) continue;
            char buf[256];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) continue;
            // One read may hold just a piece of what the program wrote, so an answer has to work
            // on pieces.
            const std::string in(buf, static_cast<std::size_t>(n));
            {
                // The lock covers got_ alone and is released before the answer is made and
                // written, so got() doesn't wait for either. The answer runs only in this thread
                // and needs no lock for its own state.
                std::lock_guard<std::mutex> lock(mutex_);
                got_ += in;
            }
            const std::string out = answer_(in);
            if (!out.empty()) (void)::write(master_, out.data(), out.size());
        }
    }
    Answer answer_;
    std::string chatter_;
    std::atomic<std::size_t> chatterSent_{0};
    int master_ = -1, slave_ = -1;
    std::string path_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::string got_;
};

ToolRun RunDe120(const TempDir& dir, std::vector<std::string> args) {
    // The tool's path goes in front because RunProgram takes the program and its arguments as one
    // list.
    args.insert(args.begin(), DE120_TOOL);
    return RunProgram(dir, std::move(args));
}

// Written out here and not taken from the tool's header, so a changed pattern in the tool makes
// these tests fail. The length is given because the third byte is zero.
const std::string kPattern("\x55\xAA\x00\xFF\x5A\xA5\xF0\x0F\x33\xCC\x66\x99\x81\x7E\x18\xE7", 16);

struct CableCase {
    const char* name;
    FarEnd::Answer answer;
    // In these tests 0 means the cable works, 1 a verdict against it, and 2 that no proper test
    // was possible or the command line was wrong.
    int status;
    const char* says; // on stdout
};
void PrintTo(const CableCase& c, std::ostream* os) {
    *os << c.name;
}

class CableCliTest : public ::testing::TestWithParam<CableCase> {};

TEST_P(CableCliTest, TellsWhatTheCableDid) {
    const CableCase& c = GetParam();
    TempDir dir;
    // Must live until the tool has ended, since its thread does the echoing.
    FarEnd far(c.answer);
    ASSERT_FALSE(far.path().empty());
    const ToolRun run = RunDe120(dir, {"test-cable", far.path()});
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE(run.out.find("Test Cable on " + far.path() + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out << run.err;
    // Only the pattern went out, once.
    EXPECT_EQ(far.got(), kPattern);
}

// Echoes the first n bytes it gets, in all.
FarEnd::Answer EchoFirst(std::size_t n) {
    // Shared, because std::function copies what it holds and the copies must count down together.
    auto left = std::make_shared<std::size_t>(n);
    return [left](const std::string& in) {
        // With n of 8 and the pattern read as 5 and then 11 bytes, this returns 5, then 3. Once
        // the count is used up the result is empty and Run writes nothing.
        const std::string out = in.substr(0, std::min(*left, in.size()));
        *left -= out.size();
        return out;
    };
}

INSTANTIATE_TEST_SUITE_P(
    FarEnds, CableCliTest,
    ::testing::Values(
        CableCase{"Echo", [](const std::string& in) { return in; }, 0, "The cable works.\n"},
        CableCase{"Silent", [](const std::string&) { return std::string(); }, 1,
                  "Nothing came back. Check that the cable is plugged into the computer and the "
                  "receiver's clone socket; the receiver need not be in clone mode for this "
                  "test.\n"},
        CableCase{"HalfEcho", EchoFirst(8), 1, "Only 8 of the 16 bytes sent came back."},
        CableCase{"Garbled",
                  [](const std::string& in) {
                      std::string out = in;
                      // Flips the lowest bit of each byte: 16 bytes return and none is right,
                      // which separates this case from HalfEcho.
                      for (char& b : out)
                          b = static_cast<char>(b ^ 0x01);
                      return out;
                  },
                  1, "What came back differs from what was sent"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CableCli, ALineThatKeepsSendingEndsWithinSecondsAsTrouble) {
    // A GPS receiver on the wrong port: it keeps sending whatever the program does.
    TempDir dir;
    // The answer is empty, so the tool gets nothing but the chatter, which starts before the tool
    // opens the port and goes on until far is destroyed.
    FarEnd far([](const std::string&) { return std::string(); },
               "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    ASSERT_FALSE(far.path().empty());
    const auto start = std::chrono::steady_clock::now();
    const ToolRun run = RunDe120(dir, {"test-cable", far.path()});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Status 2, not 1: endless sending is reported as trouble with the port and not as a faulty
    // cable, though the text still goes to stdout.
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.out.find("Something on this port keeps sending; it is not the clone cable or "
                           "the receiver is sending.\n"),
              std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(run.out.find("The cable works."), std::string::npos);
    EXPECT_EQ(run.err.find("Usage"), std::string::npos) << run.err;
    // A wide bound that includes starting the tool; it catches a check that the chatter keeps
    // alive.
    EXPECT_LT(seconds, 20) << "the check did not end within its listening time";
    // Shows that the far end really was sending, so the result above did not come from a silent
    // line.
    EXPECT_GT(far.chatterSent(), 0u);
}

TEST(CableCli, NoSuchPortIsTroubleNotAVerdict) {
    TempDir dir;
    // A path inside the fresh temporary folder, where no such device exists, so opening fails on
    // any machine.
    const ToolRun run = RunDe120(dir, {"test-cable", dir.file("ttyUSB9")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Error 8002: Invalid port number: there is no port"), std::string::npos)
        << run.err;
    // The command line was right, so the error must come without the usage text, although a
    // missing argument gives the same status 2.
    EXPECT_EQ(run.err.find("Usage:"), std::string::npos);
    EXPECT_EQ(run.out.find("The cable works."), std::string::npos);
}

TEST(CableCli, WithoutAPortItShowsTheUsage) {
    TempDir dir;
    const ToolRun run = RunDe120(dir, {"test-cable"});
    EXPECT_EQ(run.status, 2);
    // The usage goes to stderr.
    EXPECT_NE(run.err.find("Usage: de120 test-cable PORT"), std::string::npos) << run.err;
}

} // namespace
