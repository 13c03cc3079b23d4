// de120.exe's clone read, fast read, write and verify under Wine, against the radio emulator on
// a pseudo-terminal mapped to COM5, checked byte for byte against what the Linux de120 does
// with the same receiver. Run by tests/transfer/wine_serial_tests.sh, which makes the Wine
// prefix and display and names the tool (DE120_WINE_TOOL); without it every test is skipped.
#include "files/image_file.h"
#include "support/radio_emulator.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace de120::test;

namespace {

// Runs args with stdin from a file holding one Enter: Wine takes /dev/null for a console, so
// de120 asks for Enter there where on Linux it goes on without a terminal. The emulator's
// terminal ends stay with this process alone: a copy held by Wine would keep a line open that
// the test pulls.
ToolRun Run(const TempDir& dir, std::vector<std::string> args) {
    return RunProgram(dir, std::move(args), {.input = "\n", .closeOtherFds = true});
}

const char* WineTool() {
    return std::getenv("DE120_WINE_TOOL");
}

// A Unix path as Wine's drive Z: shows it.
std::string WinePath(const std::string& path) {
    std::string out = "Z:" + std::filesystem::absolute(path).string();
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

// COM5 of the Wine prefix is the emulator's pseudo-terminal.
void MapCom5(const RadioEmulator& radio) {
    const std::string link = std::string(std::getenv("WINEPREFIX")) + "/dosdevices/com5";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(radio.devicePath(), link);
}

ToolRun RunWine(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"wine", WineTool()};
    all.insert(all.end(), args.begin(), args.end());
    return Run(dir, all);
}

ToolRun RunLinux(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all = {DE120_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    return Run(dir, all);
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

// The bytes of a whole read on the wire: the opening message, 240 answers of 41 bytes
// (the echoed request and the 38-byte block) and the last request's echo, 11 bits each.
constexpr double kWireMinimumSeconds = (8 + 240 * 41 + 3) * 11 / 9600.0;

class WineTransfer : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!WineTool() || !std::getenv("WINEPREFIX"))
            GTEST_SKIP() << "needs Wine and de120.exe (DE120_WINE_TOOL): "
                            "tests/transfer/wine_serial_tests.sh runs it so";
    }
};

struct ReadCase {
    const char* name;
    bool fast;
    bool otherLayout = false; // another opening message and frame head, logged
};

class WineRead : public WineTransfer, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(WineRead, GivesTheImageByteForByteAtTheLinesPace) {
    TempDir dir;
    RadioFaults faults;
    faults.lineRate = true;
    if (GetParam().otherLayout) {
        faults.opening = std::string("\x0C\x05\x42\x32\x30\x00\x01\x00", 8);
        faults.frameHead = std::string("\x03\x04\x00\x20", 4);
    }
    RadioEmulator radio(RadioEmulator::Mode::Send, RadioMemory(), faults);
    ASSERT_TRUE(radio.Start());
    MapCom5(radio);
    std::vector<std::string> args = {"read", "--no-backup", "COM5",
                                     WinePath(dir.file("radio.120"))};
    if (GetParam().fast) args.insert(args.begin() + 1, "--fast");
    const ToolRun run = RunWine(dir, args);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(ReadBytes(dir.file("radio.120")), RadioMemory().substr(0, 7392));
    EXPECT_TRUE(radio.lineSettingsSeen());
    EXPECT_GE(radio.requests(), 240);
    EXPECT_EQ(radio.busyWireSends(), 0);
    EXPECT_TRUE(Contains(run.err, "Read from VR-120 complete.")) << run.err;
    EXPECT_FALSE(Contains(run.err, "standard pace")) << run.err;
    if (GetParam().otherLayout) {
        EXPECT_TRUE(Contains(run.err, "The opening message was 0C 05 42 32 30 00 01 00, not one "
                                      "laid out as the program's own; the read goes on."))
            << run.err;
        EXPECT_TRUE(Contains(run.err, "Block 0 from the VR-120 began 03 04 00 20, not 03 03 00 "
                                      "00 as usual; the read goes on."))
            << run.err;
    }
    // Figures for the record (not a pass mark): the exchange as the receiver saw it.
    const double seconds = radio.exchangeMs() / 1000.0;
    std::printf("  %s read under Wine: %.2f s from the opening message to the last request, "
                "%.2f x the wire minimum of %.2f s (%.1f s with Wine's start)\n",
                GetParam().fast ? "fast" : "standard", seconds, seconds / kWireMinimumSeconds,
                kWireMinimumSeconds, run.wallSeconds);
    RecordProperty("exchange_seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Paces, WineRead,
                         ::testing::Values(ReadCase{"Standard", false}, ReadCase{"Fast", true},
                                           ReadCase{"OtherLayout", false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WineTransfer, WriteSendsTheFramesTheLinuxToolSends) {
    TempDir dir;
    std::string frames[2];
    for (int platform = 0; platform < 2; ++platform) {
        RadioEmulator radio(RadioEmulator::Mode::Receive);
        ASSERT_TRUE(radio.Start());
        ToolRun run;
        if (platform == 0) {
            run = RunLinux(dir, {"write", radio.devicePath(), DE120_TEST_DATA "/sample.120"});
        } else {
            MapCom5(radio);
            run = RunWine(dir, {"write", "COM5", WinePath(DE120_TEST_DATA "/sample.120")});
        }
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        ASSERT_TRUE(radio.WaitUntilFinished(2000));
        const auto report = radio.ParseWrite();
        ASSERT_TRUE(report.wellFormed) << report.problem;
        EXPECT_EQ(report.memory.substr(0, 7392), ReadBytes(DE120_TEST_DATA "/sample.120"));
        EXPECT_GE(report.minFrameGapMs, 90.0);
        EXPECT_TRUE(Contains(run.err, "Write To VR-120 complete.")) << run.err;
        frames[platform] = radio.received();
    }
    EXPECT_EQ(frames[1].size(), 9144u);
    EXPECT_TRUE(frames[1] == frames[0]) << "the Windows write's bytes differ from the Linux ones";
}

TEST_F(WineTransfer, VerifyTellsTheSameReceiverFromAChangedOne) {
    TempDir dir;
    struct Case {
        bool changed;
        int status;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        std::string memory = RadioMemory();
        if (c.changed) memory[1] = static_cast<char>(memory[1] ^ 0x01);
        RadioEmulator radio(RadioEmulator::Mode::Send, memory);
        ASSERT_TRUE(radio.Start());
        MapCom5(radio);
        const ToolRun run =
            RunWine(dir, {"verify", "COM5", WinePath(DE120_TEST_DATA "/sample.120")});
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        EXPECT_TRUE(radio.finished());
    }
}

TEST_F(WineTransfer, ThereIsNoSuchPortAndAPulledCableAreSaidAsOnLinux) {
    TempDir dir;
    ToolRun run = RunWine(dir, {"read", "COM199", WinePath(dir.file("x.120"))});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(Contains(run.err, "Invalid port number: there is no port COM199.")) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.120")));

    RadioFaults faults;
    faults.stallAt = 30; // the cable goes while the read waits for block 30
    auto radio = std::make_unique<RadioEmulator>(RadioEmulator::Mode::Send, RadioMemory(), faults);
    ASSERT_TRUE(radio->Start());
    MapCom5(*radio);
    std::thread pull([&] {
        for (int i = 0; i < 6000 && radio->requests() <= 30; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        radio->Stop();
    });
    run = RunWine(dir, {"read", "--no-backup", "COM5", WinePath(dir.file("y.120"))});
    pull.join();
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(Contains(run.err, "Error 8020")) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("y.120")));
}

// de120.exe test-cable on COM5: the cable echoes (the emulated receiver in clone mode), or
// nothing is connected to it.
TEST_F(WineTransfer, TestCableSaysWhatTheCableDid) {
    for (const bool echo : {true, false}) {
        TempDir dir;
        RadioFaults faults;
        faults.echo = echo;
        RadioEmulator radio(RadioEmulator::Mode::Receive, {}, faults);
        ASSERT_TRUE(radio.Start());
        MapCom5(radio);
        const ToolRun run = RunWine(dir, {"test-cable", "COM5"});
        EXPECT_EQ(run.status, echo ? 0 : 1) << run.err << run.out;
        EXPECT_TRUE(Contains(run.out, echo ? "The cable works." : "Nothing came back.")) << run.out;
        EXPECT_EQ(radio.received().size(), 16u);
    }
    // A device on the port that keeps sending: trouble (status 2) within the listening time.
    TempDir dir;
    RadioFaults faults;
    faults.keepsSending = true;
    RadioEmulator radio(RadioEmulator::Mode::Receive, {}, faults);
    ASSERT_TRUE(radio.Start());
    MapCom5(radio);
    const ToolRun run = RunWine(dir, {"test-cable", "COM5"});
    EXPECT_EQ(run.status, 2) << run.err << run.out;
    EXPECT_TRUE(Contains(run.out, "Something on this port keeps sending; it is not the clone "
                                  "cable or the receiver is sending."))
        << run.out << run.err;
}

} // namespace
