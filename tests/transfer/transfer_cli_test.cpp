// de120 read and de120 write end to end: the real tool on a real pseudo-terminal against the
// radio emulator, at the real pacing.
#include "files/image_file.h"
#include "support/radio_emulator.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace de120::test;
using de120::FileExists;

namespace {

// Runs de120 with stdin from /dev/null; interruptAfterMs >= 0 sends it Ctrl+C (SIGINT) then.
ToolRun RunDe120(const TempDir& dir, std::vector<std::string> args, int interruptAfterMs = -1) {
    args.insert(args.begin(), DE120_TOOL);
    return RunProgram(dir, std::move(args), {.interruptAfterMs = interruptAfterMs});
}

// The receiver's memory: the fixture image, then blocks 231 to 239 with a pattern of their own.
std::string RadioMemory() {
    std::string mem = ReadBytes(DE120_TEST_DATA "/sample.120");
    mem.resize(7392);
    for (int i = 7392; i < RadioEmulator::kMemorySize; ++i)
        mem.push_back(static_cast<char>(0xA0 + i % 7));
    return mem;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The tool's per-user folders point into a folder of this test process, so that its backups
// and settings are never the user's own.
const TempDir& ToolHome() {
    static TempDir home;
    static const bool set = [] {
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        return true;
    }();
    (void)set;
    return home;
}
const bool kToolHomeSet = (ToolHome(), true);

std::string BackupFolder() {
    return ToolHome().file("data") + "/DE120/backups";
}

std::vector<std::string> Backups() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(BackupFolder(), ec))
        if (!e.path().filename().string().starts_with('.')) // not the store's own record
            out.push_back(e.path().string());
    return out;
}

} // namespace

TEST(CliRead, FullReadWritesTheImageAsReceived) {
    TempDir dir;
    RadioFaults faults;
    faults.shortAnswerAt = 100; // an 11-byte answer in the middle
    faults.longAnswerAt = 50;   // a 60-byte answer
    RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory(), faults);
    ASSERT_TRUE(radio.Start());
    const ToolRun run = RunDe120(dir, {"read", radio.devicePath(), dir.file("radio")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(radio.lineSettingsSeen());
    EXPECT_EQ(radio.requests(), 243);
    EXPECT_EQ(radio.busyWireSends(), 0);
    // ".120" added to a name without a dot; the image exactly as the receiver holds it.
    EXPECT_EQ(ReadBytes(dir.file("radio.120")), RadioMemory().substr(0, 7392));
    const auto lines = run.errLines();
    ASSERT_EQ(lines.size(), 242u) << run.err;
    // A pseudo-terminal has no low-latency setting, and nothing is said of it.
    EXPECT_EQ(lines.front(), "Listening...");
    EXPECT_EQ(lines[1], "Reading from VR-120: 0% complete...");
    EXPECT_EQ(lines[120], "Reading from VR-120: 50% complete...");
    EXPECT_EQ(lines[240], "Reading from VR-120: 100% complete...");
    EXPECT_EQ(lines.back(), "Read from VR-120 complete.");
    EXPECT_TRUE(Contains(run.out, "[Func] + [Band]"));
    // The backup, exactly as received, in the per-user folder.
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(Contains(backups[0], "/VR-120 read "));
    EXPECT_EQ(ReadBytes(backups[0]), RadioMemory().substr(0, 7392));
    EXPECT_TRUE(Contains(run.out, "Backup: " + backups[0] + "\n"));
}

TEST(CliRead, NoBackupWritesOnlyTheImage) {
    TempDir dir;
    RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory());
    ASSERT_TRUE(radio.Start());
    const ToolRun run =
        RunDe120(dir, {"read", "--no-backup", radio.devicePath(), dir.file("radio.120")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(dir.file("radio.120")), RadioMemory().substr(0, 7392));
    EXPECT_TRUE(Backups().empty());
    EXPECT_FALSE(Contains(run.out, "Backup"));
}

TEST(CliRead, TheFileItReplacesIsKeptAsABackup) {
    TempDir dir;
    const std::string out = dir.file("club.120");
    const std::string old = std::string(7392, '\x11') + "tail";
    WriteBytes(out, old);
    {
        // A read that fails leaves OUT as it was, with no backup of it.
        RadioFaults badChecksum;
        badChecksum.badChecksumBlock = 2;
        RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory(), badChecksum);
        ASSERT_TRUE(radio.Start());
        const ToolRun run = RunDe120(dir, {"read", radio.devicePath(), out});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(ReadBytes(out), old);
        EXPECT_TRUE(Backups().empty());
    }
    RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory());
    ASSERT_TRUE(radio.Start());
    const ToolRun run = RunDe120(dir, {"read", radio.devicePath(), out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(out).substr(0, 7392), RadioMemory().substr(0, 7392));
    std::string replaced;
    for (const std::string& b : Backups())
        if (Contains(b, "/club before save ")) replaced = b;
    ASSERT_FALSE(replaced.empty()) << run.out;
    EXPECT_EQ(ReadBytes(replaced), old);
    EXPECT_TRUE(Contains(run.out, "Backup: " + replaced + "\n")) << run.out;
}

// The backup of the file a read replaces: always made (a long name is shortened), through the
// save's own checks (a planted link is neither followed nor copied), and the file is not
// replaced when no backup of it can be made, unless --no-backup says so.
TEST(CliRead, TheReplacedFilesBackupIsMadeOrTheFileStays) {
    TempDir dir;
    const std::string old = std::string(7392, '\x22');
    const auto read = [&](std::vector<std::string> options, const std::string& out) {
        RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory());
        EXPECT_TRUE(radio.Start());
        options.insert(options.begin(), {"read", "--fast"});
        options.push_back(radio.devicePath());
        options.push_back(out);
        return RunDe120(dir, options);
    };
    const auto backupOf = [](const std::string& start) {
        for (const std::string& b : Backups())
            if (Contains(b, "/" + start)) return b;
        return std::string();
    };

    // A name near the file system's limit.
    const std::string longName = dir.file(std::string(240, 'n') + ".120");
    WriteBytes(longName, old);
    ToolRun run = read({}, longName);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string kept = backupOf(std::string(100, 'n'));
    ASSERT_FALSE(kept.empty()) << run.out << run.err;
    EXPECT_EQ(ReadBytes(kept), old);
    EXPECT_EQ(ReadBytes(longName), RadioMemory().substr(0, 7392));

    // No backup can be made (the backups folder would be inside a file): the file stays, and
    // the read does not begin.
    const std::string club = dir.file("club.120");
    WriteBytes(club, old);
    WriteBytes(dir.file("plain"), "x");
    const std::string dataHome = ToolHome().file("data");
    ::setenv("XDG_DATA_HOME", dir.file("plain").c_str(), 1);
    run = read({}, club);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, "de120: Error ")) << run.err;
    EXPECT_FALSE(Contains(run.err, "Reading from VR-120")) << run.err;
    EXPECT_TRUE(ReadBytes(club) == old);
    const ToolRun forced = read({"--no-backup"}, club);
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadBytes(club), RadioMemory().substr(0, 7392));

    // The backups folder is there, but others may write it: refused before the read, saying how
    // to mend it.
    const std::string sharedBackups = dir.file("shared-backups");
    std::filesystem::create_directory(sharedBackups);
    ::chmod(sharedBackups.c_str(), 0777);
    WriteBytes(club, old);
    const std::string configHome = ToolHome().file("config");
    std::filesystem::create_directories(configHome + "/DE120");
    WriteBytes(configHome + "/DE120/DE120.conf",
               "[Settings]\nBackupFolder=" + sharedBackups + "\n");
    run = read({}, club);
    std::filesystem::remove(configHome + "/DE120/DE120.conf");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, sharedBackups +
                                      " (the backups folder) can be written by other users; "
                                      "make it yours alone"))
        << run.err;
    EXPECT_TRUE(ReadBytes(club) == old);
    EXPECT_TRUE(std::filesystem::is_empty(sharedBackups));

    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
    // Another user plants share.120 -> the user's private file in a folder like /tmp: the save
    // refuses it, and its backup copies nothing.
    const std::string shared = dir.file("tmp");
    std::filesystem::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    WriteBytes(dir.file("private.key"), "the user's private key");
    const std::string link = shared + "/share.120";
    std::filesystem::create_symlink(dir.file("private.key"), link);
    ASSERT_EQ(::lchown(link.c_str(), 4343, static_cast<gid_t>(-1)), 0);
    run = read({}, link);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_EQ(ReadBytes(dir.file("private.key")), "the user's private key");
    EXPECT_TRUE(backupOf("share before save ").empty()) << run.out;
}

// de120 verify compares the receiver with what de120 write sends for the image.
TEST(CliVerify, TheSameImageIsVerified) {
    TempDir dir;
    RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory());
    ASSERT_TRUE(radio.Start());
    const ToolRun run =
        RunDe120(dir, {"verify", radio.devicePath(), DE120_TEST_DATA "/sample.120"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        Contains(run.out, "\nVerified: the VR-120 holds exactly the image that was sent.\n"));
    EXPECT_TRUE(Backups().empty());
}

TEST(CliVerify, AChangedReceiverPrintsTheDifferences) {
    TempDir dir;
    std::string memory = RadioMemory();
    memory[1] = static_cast<char>(memory[1] ^ 0x01);
    RadioEmulator radio(RadioEmulator::Mode::Send, memory);
    ASSERT_TRUE(radio.Start());
    const ToolRun run =
        RunDe120(dir, {"verify", radio.devicePath(), DE120_TEST_DATA "/sample.120"});
    ASSERT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(
        Contains(run.out, "\nBank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.42000 NFM Off\n"));
    EXPECT_FALSE(Contains(run.out, "Verified"));
}

TEST(CliVerify, TroubleIsStatusTwo) {
    TempDir dir;
    // A missing image is found before any read.
    ToolRun run = RunDe120(dir, {"verify", "/dev/null", dir.file("missing.120")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "de120: Error 53: File not found: "));
    EXPECT_FALSE(Contains(run.err, "Usage"));
    // A port that cannot be opened.
    run = RunDe120(dir, {"verify", dir.file("no-such-port"), DE120_TEST_DATA "/sample.120"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "de120: Error ")) << run.err;
}

TEST(CliWrite, FullWriteSendsTheImageInFrames) {
    TempDir dir;
    RadioEmulator radio(RadioEmulator::Mode::Receive);
    ASSERT_TRUE(radio.Start());
    const ToolRun run = RunDe120(dir, {"write", radio.devicePath(), DE120_TEST_DATA "/sample.120"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(radio.WaitUntilFinished(2000));
    EXPECT_EQ(radio.received().size(), 9144u);
    const auto report = radio.ParseWrite();
    ASSERT_TRUE(report.wellFormed) << report.problem;
    // The fixture is in normal form, so the image goes out as the file holds it.
    EXPECT_EQ(report.memory.substr(0, 7392), ReadBytes(DE120_TEST_DATA "/sample.120"));
    // The pace: frames 0.1 s apart. Measured where they arrive, so the emulator's own wake-up
    // jitter is allowed for; the exact pacing is checked on the state machine's clock.
    EXPECT_GE(report.firstFrameGapMs, 90.0);
    EXPECT_GE(report.minFrameGapMs, 90.0);
    const auto lines = run.errLines();
    ASSERT_EQ(lines.size(), 241u) << run.err;
    EXPECT_EQ(lines.front(), "Writing To VR-120: 0% complete...");
    EXPECT_EQ(lines[120], "Writing To VR-120: 50% complete...");
    EXPECT_EQ(lines[239], "Writing To VR-120: 100% complete...");
    EXPECT_EQ(lines.back(), "Write To VR-120 complete.");
}

TEST(CliRead, AReceiverOfAnotherLayoutIsReadByteForByteAndLogged) {
    // Another opening message and another frame head: bytes the read does not examine.
    RadioFaults faults;
    faults.opening = std::string("\x0C\x05\x42\x32\x30\x00\x01\x00", 8);
    faults.frameHead = std::string("\x03\x04\x00\x20", 4);
    TempDir dir;
    RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory(), faults);
    ASSERT_TRUE(radio.Start());
    const ToolRun run = RunDe120(dir, {"read", radio.devicePath(), dir.file("other.120")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(dir.file("other.120")), RadioMemory().substr(0, 7392));
    EXPECT_EQ(radio.busyWireSends(), 0);
    EXPECT_TRUE(Contains(run.err, "The opening message was 0C 05 42 32 30 00 01 00, not one "
                                  "laid out as the program's own; the read goes on.\n"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, "Block 0 from the VR-120 began 03 04 00 20, not 03 03 00 00 "
                                  "as usual; the read goes on.\n"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, "Read from VR-120 complete.\n")) << run.err;
}

TEST(CliRead, FailuresEndWithAMessageAndNoFile) {
    struct Case {
        const char* name;
        RadioFaults faults;
        std::string message;
        int interruptAfterMs;
    };
    RadioFaults badChecksum, stall, onlyShort, normal;
    badChecksum.badChecksumBlock = 3;
    stall.stallAt = 2;
    onlyShort.shortAnswerEvery = 1; // every request gets a short answer, endlessly
    const Case cases[] = {
        {"bad checksum", badChecksum, "Block 3 from the VR-120 has a bad checksum", -1},
        {"stall", stall, "The VR-120 did not answer for 5 seconds (at block 3 of 240)", -1},
        {"only short answers", onlyShort,
         "The VR-120 answered 20 times without sending block 1. The read was stopped and the "
         "image was left as it was.",
         -1},
        {"Ctrl+C", normal, "The read was cancelled and the image was left as it was.", 1500},
    };
    for (const auto& c : cases) {
        TempDir dir;
        RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory(), c.faults);
        ASSERT_TRUE(radio.Start());
        const ToolRun run =
            RunDe120(dir, {"read", radio.devicePath(), dir.file("out.120")}, c.interruptAfterMs);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.name << ": " << run.err;
        EXPECT_FALSE(FileExists(dir.file("out.120"))) << c.name;
        EXPECT_FALSE(Contains(run.err, "complete.\n")) << c.name;
    }
}

TEST(CliTransfer, PortAndFileProblems) {
    TempDir dir;
    // A port that does not exist: the program's error form, nothing written.
    ToolRun run = RunDe120(dir, {"read", dir.file("ttyNone"), dir.file("out.120")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "Error 8002: ")) << run.err;
    EXPECT_FALSE(FileExists(dir.file("out.120")));

    // A folder that does not exist is found before the read starts.
    run = RunDe120(dir, {"read", dir.file("ttyNone"), dir.file("no/such/out.120")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "Error 76: ")) << run.err;

    // An image that cannot be opened is refused before the port is opened.
    RadioEmulator radio(RadioEmulator::Mode::Receive);
    ASSERT_TRUE(radio.Start());
    run = RunDe120(dir, {"write", radio.devicePath(), dir.file("missing.120")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "Error 53: ")) << run.err;
    EXPECT_TRUE(radio.received().empty());

    // Usage.
    EXPECT_EQ(RunDe120(dir, {"read", "1"}).status, 2);
    EXPECT_EQ(RunDe120(dir, {"write", "1", "a", "b"}).status, 2);
}

TEST(CliWrite, NoEchoStopsAfterTheOpeningMessage) {
    TempDir dir;
    RadioFaults faults;
    faults.echo = false;
    RadioEmulator radio(RadioEmulator::Mode::Receive, {}, faults);
    ASSERT_TRUE(radio.Start());
    const ToolRun run = RunDe120(dir, {"write", radio.devicePath(), DE120_TEST_DATA "/sample.120"});
    EXPECT_EQ(run.status, 1);
    // Without a terminal to answer on, the question is answered No.
    EXPECT_TRUE(Contains(run.err, "No echo from the clone cable")) << run.err;
    EXPECT_TRUE(Contains(run.err, "stopped before any block was sent")) << run.err;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(radio.received(), std::string("\x0C\x01\x41\x31\x38\x12\x00\xC9", 8));
}

// de120 read --fast against the emulator at the line rate: each line gives the image byte for
// byte, and no request goes out while an answer is still on the wire.
struct FastReadCase {
    const char* name;
    RadioFaults faults;
    // G after the first blocks: on a steady line below the 25 ms it starts at (2.9 ms unless
    // the machine paused the emulator for a moment), behind 16 ms bursts 4 ms more than them.
    double quietMinMs, quietMaxMs;
    int requests; // seen by the receiver
};

void PrintTo(const FastReadCase& c, std::ostream* out) {
    *out << c.name;
}

class CliFastRead : public testing::TestWithParam<FastReadCase> {};

// The emulator plays a receiver whose line keeps time to the bit. On a busy machine its own
// thread may still fall behind that line and leave a gap inside an answer that no receiver
// leaves. Falling behind by more than one and a half byte times leaves a gap (that plus the
// byte's own time) longer than the shortest wait the read takes for the end of an answer (two
// and a half byte times), so the answer may be split where a receiver would not split it: such
// a run says nothing of the read and is made again, a few times at most.
constexpr double kByteTimeMs = 11.0 * 1000.0 / 9600.0;
constexpr double kEmulatorLateMs = 1.5 * kByteTimeMs;
constexpr int kFastReadRuns = 8;

TEST_P(CliFastRead, GivesTheImageByteForByte) {
    const FastReadCase& c = GetParam();
    for (int attempt = 1;; ++attempt) {
        TempDir dir;
        RadioFaults faults = c.faults;
        faults.lineRate = true;
        RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory(), faults);
        ASSERT_TRUE(radio.Start());
        const ToolRun run = RunDe120(dir, {"read", "--fast", radio.devicePath(), dir.file("fast")});
        radio.Stop();
        if (radio.latestByteMs() > kEmulatorLateMs) {
            ASSERT_LT(attempt, kFastReadRuns)
                << "the emulator fell behind its line (by " << radio.latestByteMs()
                << " ms in the last run) in each of " << kFastReadRuns
                << " runs: this machine is too busy to time a read";
            std::cerr << "Run " << attempt << " made again: the emulator fell "
                      << radio.latestByteMs() << " ms behind its line.\n";
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadBytes(dir.file("fast.120")), RadioMemory().substr(0, 7392));
        EXPECT_EQ(radio.busyWireSends(), 0);
        EXPECT_EQ(radio.requests(), c.requests);
        const std::string measured = "Fast read: waits ";
        const std::size_t at =
            run.err.find(measured, run.err.find("until the line has been measured"));
        ASSERT_NE(at, std::string::npos) << run.err;
        const std::size_t from = at + measured.size();
        const std::string quiet = run.err.substr(from, run.err.find(" ms", from) - from);
        EXPECT_TRUE(Contains(run.err, measured + quiet +
                                          " ms after each block (the longest gap between bytes "
                                          "was "))
            << run.err;
        EXPECT_GE(std::atof(quiet.c_str()), c.quietMinMs) << run.err;
        EXPECT_LE(std::atof(quiet.c_str()), c.quietMaxMs) << run.err;
        EXPECT_FALSE(Contains(run.err, "standard pace")) << run.err;
        // The summary: the wait in use at the end, which a longer gap seen later may have made
        // longer, never shorter.
        const std::string summary = " s (waits ";
        const std::size_t said = run.out.find(summary);
        ASSERT_NE(said, std::string::npos) << run.out;
        const double waited = std::atof(run.out.c_str() + said + summary.size());
        EXPECT_GE(waited, std::atof(quiet.c_str())) << run.out;
        EXPECT_LE(waited, 25) << run.out;
        EXPECT_TRUE(Contains(run.out, " ms after each block).\n")) << run.out;
        EXPECT_TRUE(Contains(run.err, "Read from VR-120 complete.\n"));
        break;
    }
}

RadioFaults Faults(int burstMs, int delayMs, int longEvery, int shortEvery) {
    RadioFaults f;
    f.burstMs = burstMs;
    f.answerDelayMs = delayMs;
    f.longAnswerEvery = longEvery;
    f.shortAnswerEvery = shortEvery;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliFastRead,
    testing::Values(FastReadCase{"Steady", Faults(0, 0, 0, 0), 2.8, 24, 242},
                    FastReadCase{"Bursts16ms", Faults(16, 0, 0, 0), 20, 25, 242},
                    FastReadCase{"Answers60Bytes", Faults(0, 0, 1, 0), 2.8, 24, 242},
                    // Every 7th request is answered short: 39 short answers among the 279
                    // requests for the 240 blocks, then the two closing requests.
                    FastReadCase{"ShortEvery7Latency20msBursts", Faults(16, 20, 0, 7), 20, 25,
                                 281}),
    [](const testing::TestParamInfo<FastReadCase>& test) { return std::string(test.param.name); });
