// The cable test: its verdicts on what came back, its waiting on a fake clock, and the check
// driven by the clone session on the scripted line.
#include "support/scripted_serial_line.h"
#include "transfer/cable_check.h"
#include "transfer/clone_session.h"
#include "transfer/usb_adapter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace de120;
using namespace de120::test;

namespace {

// Built from kCablePattern together with its length, because the pattern holds a zero byte and a
// plain C string would end there.
const std::string kPattern(kCablePattern);

struct EchoCase {
    const char* name;
    std::string echoed;
    CableVerdict verdict;
    // Looked for inside the whole message, so a case pins the words and counts that matter, not
    // the full sentence.
    const char* textPart; // a part of the text the user reads
};
// Googletest finds this by argument-dependent lookup and prints the case's name in a failure;
// otherwise it would dump the struct's bytes.
void PrintTo(const EchoCase& c, std::ostream* os) {
    *os << c.name;
}

class JudgeEchoTest : public ::testing::TestWithParam<EchoCase> {};

// Judges a finished reply only: JudgeEcho and CableVerdictText take the two byte strings, with no
// clock or port involved.
TEST_P(JudgeEchoTest, TellsWhatCameBack) {
    const EchoCase& c = GetParam();
    EXPECT_EQ(JudgeEcho(kPattern, c.echoed), c.verdict);
    EXPECT_NE(CableVerdictText(c.verdict, kPattern, c.echoed).find(c.textPart), std::string::npos)
        << CableVerdictText(c.verdict, kPattern, c.echoed);
}

// Changes one bit of the byte at the index and leaves the length alone, so a count of bytes can't
// reveal the damage. The index must be below the size. With 15, the final 0xE7 becomes 0xF7 and 15
// bytes still match.
std::string Flipped(std::string s, std::size_t at) {
    s[at] = static_cast<char>(s[at] ^ 0x10);
    return s;
}

// A short reply is Partial only while it matches the start of the pattern: 8 right bytes are
// Partial, but the 6 of OtherBaudRate differ from the first byte on and are Garbled. Extra needs
// all 16 right and then more, here 18 bytes. OtherBaudRate passes its length because it contains
// zero bytes. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Echoes, JudgeEchoTest,
    ::testing::Values(
        EchoCase{"All", kPattern, CableVerdict::Works, "The cable works."},
        EchoCase{"Nothing", "", CableVerdict::NoEcho,
                 "Nothing came back. Check that the cable is plugged into the computer and the "
                 "receiver's clone socket; the receiver need not be in clone mode for this test."},
        EchoCase{"FirstHalf", kPattern.substr(0, 8), CableVerdict::Partial,
                 "Only 8 of the 16 bytes sent came back"},
        EchoCase{"AllButLast", kPattern.substr(0, 15), CableVerdict::Partial, "Only 15 of the 16"},
        EchoCase{"OneBitWrongAtTheEnd", Flipped(kPattern, 15), CableVerdict::Garbled,
                 "the first 15 right"},
        EchoCase{"WrongFromTheStart", Flipped(kPattern, 0), CableVerdict::Garbled, "another speed"},
        // At another baud rate a byte often arrives as two or as none.
        EchoCase{"OtherBaudRate", std::string("\x80\x00\xF8\x78\x00\x80", 6), CableVerdict::Garbled,
                 "6 bytes for 16"},
        EchoCase{"MoreAfterTheEcho", kPattern + "\x0C\x01", CableVerdict::Extra,
                 "2 more bytes came that were not sent"}),
    [](const auto& test) { return std::string(test.param.name); });

// The search runs over the std::string's full length, so bytes after the zero byte are checked
// too. Whoever changes the pattern must keep these two values out of it.
TEST(CablePattern, HoldsNoByteThatBeginsACloneMessage) {
    EXPECT_EQ(kPattern.find('\x03'), std::string::npos);
    EXPECT_EQ(kPattern.find('\x0C'), std::string::npos);
    EXPECT_EQ(kPattern.size(), 16u);
}

// The machine on a fake clock.
TEST(CableCheck, SendsThePatternOnceAndWaitsForTheEcho) {
    CableCheck check;
    // A start other than zero shows that limits count from Start: 1000 plus the default 1000 ms
    // gives the wake time of 2000.
    check.Start(1000);
    EXPECT_EQ(check.TakeToSend(), kPattern);
    ASSERT_TRUE(check.WakeAt().has_value());
    EXPECT_EQ(*check.WakeAt(), 2000);
    check.Advance(1999);
    EXPECT_FALSE(check.finished());
    check.Feed(kPattern.substr(0, 5), 1010);
    check.Feed(kPattern.substr(5), 1030);
    // A complete echo does not end the check by itself. The quiet time of 100 ms runs from the
    // last byte, so 1030 gives 1130; ending sooner would miss the Extra verdict.
    check.Advance(1030);
    EXPECT_FALSE(check.finished()) << "bytes may follow the echo";
    EXPECT_EQ(*check.WakeAt(), 1130);
    check.Advance(1130);
    ASSERT_TRUE(check.finished());
    EXPECT_EQ(check.phase(), TransferPhase::Done);
    EXPECT_EQ(check.message(), "The cable works.");
    // The pattern was handed out by the first call, so a caller that keeps asking doesn't send it
    // twice.
    EXPECT_EQ(check.TakeToSend(), "");
}

TEST(CableCheck, NothingByTheTimeLimitIsNoEcho) {
    // The first number is the time limit for the echo, the second the quiet time after the last
    // byte, both in ms.
    CableCheck check({500, 100});
    check.Start(0);
    check.Advance(499);
    EXPECT_FALSE(check.finished());
    check.Advance(500);
    ASSERT_TRUE(check.finished());
    EXPECT_EQ(check.phase(), TransferPhase::Failed);
    EXPECT_EQ(check.verdict(), CableVerdict::NoEcho);
    EXPECT_EQ(check.message(), kCableNoEcho);
}

TEST(CableCheck, APartialEchoWaitsForTheTimeLimitAndForBytesStillComing) {
    CableCheck check({500, 100});
    check.Start(0);
    check.Feed(kPattern.substr(0, 4), 20);
    check.Advance(300); // quiet, but more may come until the limit
    EXPECT_FALSE(check.finished());
    // This chunk is only 50 ms old when the limit of 500 arrives, so the quiet time holds the
    // check open. The next chunk at 540 moves the end to 640, with 12 of 16 bytes received.
    check.Feed(kPattern.substr(4, 4), 450);
    check.Advance(500); // the limit, with bytes still arriving
    EXPECT_FALSE(check.finished());
    check.Feed(kPattern.substr(8, 4), 540);
    check.Advance(639);
    EXPECT_FALSE(check.finished());
    check.Advance(640);
    ASSERT_TRUE(check.finished());
    EXPECT_EQ(check.verdict(), CableVerdict::Partial);
    EXPECT_EQ(check.echoed(), kPattern.substr(0, 12));
}

TEST(CableCheck, ExtraBytesAfterTheEchoAreTold) {
    CableCheck check;
    check.Start(0);
    check.Feed(kPattern, 20);
    // These two bytes arrive 60 ms after the echo, inside the quiet time, and restart it: the end
    // moves from 120 to 180.
    check.Feed("\x01\x02", 80);
    check.Advance(179);
    EXPECT_FALSE(check.finished());
    check.Advance(180);
    EXPECT_EQ(check.verdict(), CableVerdict::Extra);
    EXPECT_EQ(check.phase(), TransferPhase::Failed);
}

TEST(CableCheck, ALineThatKeepsSendingIsJudgedWithinTheLimits) {
    // A GPS receiver on the wrong port: a sentence every 50 ms, never quiet for 100 ms. The
    // check ends at the listening time or the byte limit, whichever comes first, and keeps no
    // more than the limit.
    const std::string sentence = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,,*47\r\n";
    // Each row reaches a different limit first. Sixty sentences of 60 bytes make 3600 by 2960 ms,
    // under 4096, so time ends it at 3000. Chunks of 1000 bytes pass 4096 with the fifth, at 210
    // ms.
    struct Case {
        const char* name;
        std::size_t chunk; // bytes every 50 ms
        double endsByMs;
    } cases[] = {
        {"slow sentences: the time limit", sentence.size(), 3000},
        {"a flood: the byte limit", 1000, 250},
    };
    for (const auto& c : cases) {
        // The third and fourth numbers are the listening time in ms and the byte limit.
        CableCheck check({1000, 100, 3000, 4096});
        check.Start(0);
        double t = 10;
        // The bound of 60 seconds on the fake clock makes a check that never finishes fail the
        // assertion below instead of looping forever.
        for (; t < 60'000 && !check.finished(); t += 50) {
            std::string chunk;
            while (chunk.size() < c.chunk)
                chunk += sentence;
            check.Feed(chunk.substr(0, c.chunk), t);
            check.Advance(t);
            // Wakes the check when it asked to be woken, if that falls before the next chunk. The
            // slow row depends on it: after the chunk at 2960 the check ends at 3000, not at 3010.
            if (auto w = check.WakeAt(); w && *w < t + 50) check.Advance(*w);
        }
        ASSERT_TRUE(check.finished()) << c.name;
        // The loop adds 50 once more after the check has finished, hence the allowance.
        EXPECT_LE(t, c.endsByMs + 50) << c.name;
        EXPECT_EQ(check.verdict(), CableVerdict::KeepsSending) << c.name;
        EXPECT_EQ(check.phase(), TransferPhase::Failed) << c.name;
        EXPECT_EQ(check.message(), kCableKeepsSending) << c.name;
        // The flood delivers 5000 bytes, so this fails if the last chunk is stored whole.
        EXPECT_LE(check.echoed().size(), 4096u) << c.name;
    }
    // Bytes that stop before the listening time are judged as before.
    CableCheck check({1000, 100, 3000, 4096});
    check.Start(0);
    // The last byte goes in at 1960, well past the echo limit of 1000 but before the listening
    // time of 3000. The quiet time then ends at 2060.
    for (double t = 10; t < 2000; t += 50)
        check.Feed("x", t);
    check.Advance(2059);
    EXPECT_FALSE(check.finished());
    check.Advance(2060);
    ASSERT_TRUE(check.finished());
    EXPECT_EQ(check.verdict(), CableVerdict::Garbled);
}

// Driven by the clone session on the scripted line.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

struct SessionCase {
    const char* name;
    std::function<QByteArray(const QByteArray& sent)> farEnd; // what comes back for what was sent
    TransferPhase phase;
    CableVerdict verdict;
};
void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

class CableSessionTest : public ::testing::TestWithParam<SessionCase> {};

// The test plays the far end itself: it waits for the pattern, passes it through the case's
// function and feeds the result to the line. An empty result feeds nothing, which leaves the check
// to its time limit.
TEST_P(CableSessionTest, RunsTheCheckOnTheLine) {
    const SessionCase& c = GetParam();
    ScriptedLineLog log;
    auto line = std::make_unique<ScriptedSerialLine>(log);
    // The session takes ownership of line and machine below. Moving a unique_ptr leaves the object
    // where it is, so this pointer and the check reference stay usable while the session holds
    // them.
    ScriptedSerialLine* scripted = line.get();
    auto machine = std::make_unique<CableCheck>(CableCheckTiming{300, 30});
    CableCheck& check = *machine;
    CloneSession session(std::move(machine), std::move(line));
    ASSERT_TRUE(session.open(QStringLiteral("/dev/ttyUSB0")));
    session.start();
    // The far end answers once the pattern is on the line.
    ASSERT_TRUE(WaitFor([&] { return !log.sent.isEmpty(); }));
    const QByteArray back = c.farEnd(log.sent);
    if (!back.isEmpty()) scripted->receive(back);
    ASSERT_TRUE(WaitFor([&] { return session.isFinished(); }));
    // Equality also rules out a second sending or stray bytes around the pattern.
    EXPECT_EQ(log.sent, QByteArray(kCablePattern.data(), kCablePattern.size()));
    EXPECT_FALSE(log.opened) << "the port is closed at the end";
    EXPECT_EQ(check.phase(), c.phase);
    EXPECT_EQ(check.verdict(), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    FarEnds, CableSessionTest,
    ::testing::Values(SessionCase{"Echo", [](const QByteArray& s) { return s; },
                                  TransferPhase::Done, CableVerdict::Works},
                      SessionCase{"Silent", [](const QByteArray&) { return QByteArray(); },
                                  TransferPhase::Failed, CableVerdict::NoEcho},
                      SessionCase{"HalfEcho", [](const QByteArray& s) { return s.left(8); },
                                  TransferPhase::Failed, CableVerdict::Partial},
                      SessionCase{"Inverted",
                                  [](const QByteArray& s) {
                                      QByteArray out = s;
                                      // Inverting every bit makes all 16 bytes wrong while the
                                      // count stays right, so the verdict can't come from the
                                      // length.
                                      for (char& b : out)
                                          b = static_cast<char>(~b);
                                      return out;
                                  },
                                  TransferPhase::Failed, CableVerdict::Garbled}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CableSession, APulledCableEndsTheCheckWithThePortsError) {
    ScriptedLineLog log;
    auto line = std::make_unique<ScriptedSerialLine>(log);
    ScriptedSerialLine* scripted = line.get();
    auto machine = std::make_unique<CableCheck>();
    CableCheck& check = *machine;
    CloneSession session(std::move(machine), std::move(line));
    ASSERT_TRUE(session.open(QStringLiteral("/dev/ttyUSB0")));
    session.start();
    // Fails the port while the check is still waiting, so the message must be the port's error and
    // not the text for a missing echo.
    scripted->fail();
    ASSERT_TRUE(WaitFor([&] { return session.isFinished(); }));
    EXPECT_EQ(check.phase(), TransferPhase::Failed);
    EXPECT_EQ(check.message(), "Error 8020: The port failed.");
}

// Where sysfs says nothing (Windows, a port it does not know), the adapter is the one the
// system's port list describes (on Windows from the port's hardware id).
TEST(AdapterReport, TakesTheListedIdsWhereSysfsHasNone) {
    // A root folder that doesn't exist and an empty rule list leave the listed port as the only
    // source of ids.
    SystemView none;
    none.sysRoot = "no-such-sys-folder";
    none.udevRuleDirs.clear();
    SystemSerialPort listed;
    listed.location = "COM7";
    listed.description = "USB-SERIAL CH340";
    listed.manufacturer = "wch.cn";
    listed.vendorId = 0x0403;
    listed.productId = 0x0000;
    const auto lines = AdapterReport(none, "COM7", {listed});
    ASSERT_EQ(lines.size(), 2u);
    // Ids are written as four hex digits with leading zeros, so 0x0403 and 0 read 0403:0000.
    EXPECT_EQ(lines[0], "Adapter: wch.cn USB-SERIAL CH340, USB id 0403:0000.");
    EXPECT_NE(lines[1].find("counterfeit"), std::string::npos);
    const auto unknown = AdapterReport(none, "COM8", {listed});
    ASSERT_EQ(unknown.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, which makes this a
    // starts-with test.
    EXPECT_EQ(unknown[0].rfind("Adapter: nothing is known of it", 0), 0u);
}

TEST(AdapterReport, ThePlatformsListNamesTheAdaptersIds) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows only: there the ids come from the port's hardware id (SetupAPI); "
                    "Linux reads them from sysfs (usb_adapter_tests)";
#else
    const std::vector<SystemSerialPort> ports = ListSystemSerialPorts();
    // A negative vendor id marks a port without USB ids, so this picks the first that has them.
    const auto usb = std::find_if(ports.begin(), ports.end(),
                                  [](const SystemSerialPort& p) { return p.vendorId >= 0; });
    if (usb == ports.end())
        GTEST_SKIP() << "no port with a USB hardware id here (under Wine SetupAPI reports none)";
    const auto lines = AdapterReport(SystemView{}, usb->location, ports);
    EXPECT_NE(lines.at(0).find("USB id"), std::string::npos) << lines.at(0);
#endif
}

} // namespace

// The application object has to exist before the tests run, because WaitFor and the session rely
// on its event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
