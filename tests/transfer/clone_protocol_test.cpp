// The clone read and write state machines, byte for byte, on a fake clock.
#include "transfer/clone_protocol.h"
#include "transfer/port_name.h"
#include "transfer/transfer_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>

using namespace de120;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// A receiver's clone memory whose blocks are easy to tell apart.
std::string BlockData(int n) {
    std::string data;
    for (int i = 0; i < kBlockDataSize; ++i)
        data.push_back(static_cast<char>((n * 7 + i * 13 + 1) & 0xFF));
    return data;
}

// The receiver's 38-byte frame for block n (laid out as the write's frames).
std::string RadioFrame(int n, const std::string& data) {
    std::string f = Bytes({3, 3, 0, 0, n}) + data;
    unsigned sum = 0;
    for (unsigned char c : f)
        sum += c;
    f.push_back(static_cast<char>(sum & 0xFF));
    return f;
}

const std::string kOpening = Bytes({0x0C, 0x01, 0x41, 0x31, 0x38, 0x12, 0x00, 0xC9});
const std::string kShort = Bytes({0x0C, 0x02, 0x41, 0x31, 0x38, 0x00, 0x00, 0xB8});

// The usual receiver: request k (from 0) gets block k, then an 8-byte answer, then nothing.
std::string NormalAnswer(int k) {
    if (k < kCloneBlocks) return RadioFrame(k, BlockData(k));
    if (k == kCloneBlocks) return kShort;
    return {};
}

// Runs a read against a scripted receiver on a fake clock. The receiver answers each request
// `latencyMs` later with the echo of the request followed by answer(k).
struct ReadRun {
    CloneReader reader;
    std::vector<std::string> statuses;
    std::vector<std::string> notes; // for the transfer log
    std::vector<double> requestTimes;
    std::vector<double> elevenBytesAt; // when each answer's 11th byte arrived
    double endMs = 0;

    explicit ReadRun(TransferTiming timing = {}, ReadPacing pacing = ReadPacing::Standard)
        : reader(timing, pacing) {}

    void Run(const std::function<std::string(int)>& answer, std::string opening = kOpening,
             double openingAtMs = 50, double latencyMs = 2, double limitMs = 10'000'000) {
        std::multimap<double, std::string> arrivals;
        if (!opening.empty()) arrivals.emplace(openingAtMs, opening);
        double t = 0;
        reader.Start(t);
        Collect(t, answer, arrivals, latencyMs);
        while (!reader.finished() && t < limitMs) {
            double next = limitMs;
            if (!arrivals.empty()) next = std::min(next, arrivals.begin()->first);
            if (auto w = reader.WakeAt()) next = std::min(next, *w);
            t = std::max(t, next);
            while (!arrivals.empty() && arrivals.begin()->first <= t) {
                reader.Feed(arrivals.begin()->second, t);
                arrivals.erase(arrivals.begin());
            }
            reader.Advance(t);
            Collect(t, answer, arrivals, latencyMs);
        }
        endMs = t;
    }

  private:
    void Collect(double t, const std::function<std::string(int)>& answer,
                 std::multimap<double, std::string>& arrivals, double latencyMs) {
        for (auto& s : reader.TakeStatusTexts())
            statuses.push_back(s);
        for (auto& n : reader.TakeNotes())
            notes.push_back(n);
        const std::string sent = reader.TakeToSend();
        ASSERT_EQ(sent.size() % 3, 0u);
        for (std::size_t i = 0; i < sent.size(); i += 3) {
            ASSERT_EQ(sent.substr(i, 3), std::string(kReadRequest));
            const int k = static_cast<int>(requestTimes.size());
            requestTimes.push_back(t);
            std::string reply = std::string(kReadRequest) + answer(k);
            if (reply.size() >= 11) elevenBytesAt.push_back(t + latencyMs);
            arrivals.emplace(t + latencyMs, reply);
        }
    }
};

std::vector<std::string> ReadStatuses() {
    std::vector<std::string> s{"Listening..."};
    for (int i = 1; i <= 240; ++i)
        s.push_back("Reading from VR-120: " + std::to_string(i * 100 / 240) + "% complete...");
    s.push_back("Read from VR-120 complete.");
    return s;
}

Image ExpectedImage() {
    Image mem{};
    for (int n = 0; n < kImageBlocks; ++n) {
        const std::string d = BlockData(n);
        std::copy(d.begin(), d.end(), mem.begin() + n * kBlockDataSize);
    }
    return mem;
}

} // namespace

TEST(CalcChecksum, SumModulo256AsDecimalText) {
    struct Case {
        std::string bytes;
        std::size_t first, last;
        std::string expected;
    } cases[] = {
        {Bytes({3, 3, 0, 0, 0}) + std::string(32, '\xFF'), 0, 36, "230"},
        {Bytes({0xFF}), 0, 0, "255"},
        {Bytes({0x80, 0x80}), 0, 1, "0"},
        {Bytes({9, 1, 2, 9}), 1, 2, "3"},
        {Bytes({0x00}), 0, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcChecksum(c.bytes, c.first, c.last), c.expected);
}

TEST(PortDeviceName, NumbersNamePlatformPortsOtherValuesAreDevices) {
#ifdef _WIN32
    EXPECT_EQ(PortDeviceName("1"), "COM1");
    EXPECT_EQ(PortDeviceName("12"), "COM12");
#else
    EXPECT_EQ(PortDeviceName("1"), "/dev/ttyS0");
    EXPECT_EQ(PortDeviceName("7"), "/dev/ttyS6");
    EXPECT_EQ(PortDeviceName("12"), "/dev/ttyS11");
#endif
    for (const char* device : {"13", "0", "01", "/dev/ttyUSB0", "COM15", ""})
        EXPECT_EQ(PortDeviceName(device), device);
}

TEST(BuildBlockFrame, LayoutAndChecksum) {
    Image mem{};
    for (std::size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<std::uint8_t>(i * 31 + 7);

    const std::string f0 = BuildBlockFrame(mem, 0);
    ASSERT_EQ(f0.size(), 38u);
    EXPECT_EQ(f0.substr(0, 5), Bytes({3, 3, 0, 0, 0}));
    EXPECT_EQ(f0.substr(5, 32), std::string(reinterpret_cast<const char*>(mem.data()), 32));

    const std::string f230 = BuildBlockFrame(mem, 230);
    EXPECT_EQ(f230.substr(0, 5), Bytes({3, 3, 0, 0, 230}));
    EXPECT_EQ(f230.substr(5, 32),
              std::string(reinterpret_cast<const char*>(mem.data()) + 7360, 32));

    EXPECT_EQ(BuildBlockFrame(mem, 231),
              Bytes({3, 3, 0, 0, 0xE7}) + std::string(32, '\xFF') + Bytes({0xCD}));

    for (int n = 0; n < 240; ++n) {
        const std::string f = BuildBlockFrame(mem, n);
        unsigned sum = 0;
        for (int i = 0; i < 37; ++i)
            sum += static_cast<unsigned char>(f[i]);
        EXPECT_EQ(static_cast<unsigned char>(f[37]), sum % 256) << "frame " << n;
    }

    const Image zero{};
    for (int n : {0, 1, 120, 230})
        EXPECT_EQ(BuildBlockFrame(zero, n),
                  Bytes({3, 3, 0, 0, n}) + std::string(32, '\0') + Bytes({(6 + n) % 256}));
}

// ---- write ----------------------------------------------------------------------------------

namespace {

struct WriteRun {
    std::string sent;
    std::vector<std::pair<double, std::size_t>> sends; // time, bytes
    std::vector<std::string> statuses;
    double endMs = 0;

    // Advances the writer to each wake-up time; the cable echoes what is sent (when echo).
    void Run(CloneWriter& w, bool echo, double stopAtMs = 1'000'000) {
        double t = 0;
        w.Start(t);
        Collect(w, t, echo);
        while (w.phase() == TransferPhase::Running && t < stopAtMs) {
            auto next = w.WakeAt();
            if (!next) break;
            // Waking early changes nothing: the pace is kept.
            w.Advance(*next - 1);
            EXPECT_TRUE(w.TakeToSend().empty());
            t = *next;
            w.Advance(t);
            Collect(w, t, echo);
        }
        endMs = t;
    }
    void Collect(CloneWriter& w, double t, bool echo) {
        std::string out = w.TakeToSend();
        if (!out.empty()) {
            sends.emplace_back(t, out.size());
            sent += out;
            if (echo) w.Feed(out, t);
        }
        for (auto& s : w.TakeStatusTexts())
            statuses.push_back(s);
    }
};

Image PatternImage() {
    Image mem{};
    for (std::size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<std::uint8_t>((i * 17) ^ (i >> 8));
    return mem;
}

} // namespace

TEST(CloneWriter, SendsOpeningFramesAndClosingTwiceAtTheLinePace) {
    const Image mem = PatternImage();
    CloneWriter w(mem);
    WriteRun run;
    run.Run(w, true);
    ASSERT_EQ(w.phase(), TransferPhase::Done);

    std::string expected(kWriteOpening);
    for (int n = 0; n < 240; ++n)
        expected += BuildBlockFrame(mem, n);
    expected += std::string(kWriteClosing) + std::string(kWriteClosing);
    EXPECT_EQ(run.sent.size(), 9144u);
    EXPECT_EQ(CloneWriter::kTotalBytes, 9144u);
    EXPECT_EQ(run.sent, expected);
    EXPECT_EQ(w.bytesSent(), 9144u);

    // Opening, 240 frames, closing, closing: each send 0.1 s after the one before.
    ASSERT_EQ(run.sends.size(), 243u);
    for (std::size_t i = 0; i < run.sends.size(); ++i)
        EXPECT_EQ(run.sends[i].first, static_cast<double>(i) * 100) << "send " << i;
    EXPECT_EQ(run.sends[1].second, 38u);
    EXPECT_EQ(run.sends[242].second, 8u);

    ASSERT_EQ(run.statuses.size(), 241u);
    EXPECT_EQ(run.statuses[0], "Writing To VR-120: 0% complete...");
    EXPECT_EQ(run.statuses[120], "Writing To VR-120: 50% complete...");
    EXPECT_EQ(run.statuses[239], "Writing To VR-120: 100% complete...");
    EXPECT_EQ(run.statuses[240], "Write To VR-120 complete.");
    EXPECT_EQ(w.percent(), 100);
}

TEST(CloneWriter, NoEchoAsksWhetherToGoOn) {
    const Image mem = PatternImage();
    {
        CloneWriter w(mem);
        WriteRun run;
        run.Run(w, false);
        ASSERT_EQ(w.phase(), TransferPhase::AwaitingConfirm);
        EXPECT_EQ(w.confirmQuestion(), kNoEchoQuestion);
        EXPECT_EQ(run.sent, std::string(kWriteOpening));
        w.Confirm(false, run.endMs + 5000);
        EXPECT_EQ(w.phase(), TransferPhase::Cancelled);
        EXPECT_TRUE(w.TakeToSend().empty());
    }
    {
        CloneWriter w(mem);
        WriteRun run;
        run.Run(w, false);
        ASSERT_EQ(w.phase(), TransferPhase::AwaitingConfirm);
        const double answeredAt = run.endMs + 3000;
        w.Confirm(true, answeredAt);
        EXPECT_EQ(w.phase(), TransferPhase::Running);
        // Frame 0 goes out at once, the rest at the usual pace.
        EXPECT_EQ(w.TakeToSend(), BuildBlockFrame(mem, 0));
        EXPECT_EQ(w.WakeAt(), answeredAt + 100);
        double t = answeredAt;
        std::size_t total = 8 + 38;
        while (w.phase() == TransferPhase::Running) {
            t = *w.WakeAt();
            w.Advance(t);
            total += w.TakeToSend().size();
        }
        EXPECT_EQ(w.phase(), TransferPhase::Done);
        EXPECT_EQ(total, 9144u);
    }
}

TEST(CloneWriter, CancelStopsSending) {
    CloneWriter w(PatternImage());
    WriteRun run;
    run.Run(w, true, 5000);
    ASSERT_EQ(w.phase(), TransferPhase::Running);
    const std::size_t before = run.sent.size();
    w.Cancel();
    EXPECT_EQ(w.phase(), TransferPhase::Cancelled);
    EXPECT_FALSE(w.WakeAt());
    w.Advance(run.endMs + 1000);
    EXPECT_TRUE(w.TakeToSend().empty());
    EXPECT_EQ(before, 8u + 50 * 38u);
}

TEST(CloneWriter, SendsTheImageAsItWasAtTheStart) {
    Image mem = PatternImage();
    CloneWriter w(mem);
    const Image original = mem;
    mem.fill(0x55);
    WriteRun run;
    run.Run(w, true);
    EXPECT_EQ(run.sent.substr(8 + 5, 32),
              std::string(reinterpret_cast<const char*>(original.data()), 32));
}

// ---- read -----------------------------------------------------------------------------------

TEST(CloneReader, FullReadStoresBlocks0To230AndDropsTheRest) {
    ReadRun run;
    run.Run(NormalAnswer);
    ASSERT_EQ(run.reader.phase(), TransferPhase::Done) << run.reader.message();
    EXPECT_EQ(run.reader.staging(), ExpectedImage());
    EXPECT_EQ(run.reader.storedBlocks(), 231);
    EXPECT_EQ(run.statuses, ReadStatuses());
    // 240 requests for the blocks, one answered by the closing exchange, and one more.
    EXPECT_EQ(run.requestTimes.size(), 242u);
    EXPECT_EQ(run.reader.bytesSent(), 242u * 3);
    // (the echo of the last request comes after the end)
    EXPECT_EQ(run.reader.bytesReceived(), 8u + 240 * 41 + 11);
    // Each answer is taken 0.1 s after its 11th byte arrived, and the next request goes out then.
    for (std::size_t k = 0; k + 1 < 241; ++k)
        EXPECT_EQ(run.requestTimes[k + 1], run.elevenBytesAt[k] + 100) << "request " << k + 1;
    // The closing exchange is not paced.
    EXPECT_EQ(run.requestTimes[241], run.elevenBytesAt[240]);
}

TEST(CloneReader, AnswerVariantsInTheMiddle) {
    struct Case {
        const char* name;
        std::function<std::string(int)> answer;
        std::size_t requests;
    };
    const Case cases[] = {
        // An 11-byte answer: the same request again, the exchange does not count.
        {"short answer",
         [](int k) {
             if (k == 100) return kShort;
             return NormalAnswer(k < 100 ? k : k - 1);
         },
         243},
        // A 60-byte answer is a block answer; bytes 41 to 59 are ignored.
        {"60-byte answer",
         [](int k) {
             std::string a = NormalAnswer(k);
             if (k == 50) a += std::string(19, '\x5A');
             return a;
         },
         242},
        // Several short answers in a row.
        {"three short answers",
         [](int k) {
             if (k >= 10 && k < 13) return kShort;
             return NormalAnswer(k < 10 ? k : k - 3);
         },
         245},
        // Up to 19 short answers in a row are asked past; the count starts again at each block.
        {"nineteen short answers",
         [](int k) {
             if (k >= 10 && k < 29) return kShort;
             return NormalAnswer(k < 10 ? k : k - 19);
         },
         261},
        {"fifteen short answers at each of two blocks",
         [](int k) {
             if ((k >= 10 && k < 25) || (k >= 26 && k < 41)) return kShort;
             return NormalAnswer(k < 10 ? k : k < 26 ? k - 15 : k - 30);
         },
         272},
    };
    for (const auto& c : cases) {
        ReadRun run;
        run.Run(c.answer);
        ASSERT_EQ(run.reader.phase(), TransferPhase::Done)
            << c.name << ": " << run.reader.message();
        EXPECT_EQ(run.reader.staging(), ExpectedImage()) << c.name;
        EXPECT_EQ(run.statuses, ReadStatuses()) << c.name;
        EXPECT_EQ(run.requestTimes.size(), c.requests) << c.name;
    }
}

TEST(CloneReader, AnswerLongerThan11IsWaitedOnUntilComplete) {
    // Block 7 comes in two parts: 20 bytes (echo included) at once, the rest 0.4 s later.
    CloneReader reader;
    double t = 0;
    reader.Start(t);
    reader.Feed(kOpening, 10);
    std::string pending;
    int k = 0;
    for (int guard = 0; guard < 100000 && !reader.finished(); ++guard) {
        t = reader.WakeAt() ? std::min(*reader.WakeAt(), t + 5) : t + 5;
        if (!pending.empty()) {
            reader.Feed(pending, t);
            pending.clear();
        }
        reader.Advance(t);
        const std::string sent = reader.TakeToSend();
        for (std::size_t i = 0; i < sent.size(); i += 3, ++k) {
            std::string reply = std::string(kReadRequest) + NormalAnswer(k);
            if (k == 7) {
                reader.Feed(reply.substr(0, 20), t);
                reader.Advance(t);
                EXPECT_TRUE(reader.TakeToSend().empty());
                // Past the pause the answer is incomplete: no new request yet.
                reader.Advance(t + 300);
                EXPECT_TRUE(reader.TakeToSend().empty());
                EXPECT_EQ(reader.phase(), TransferPhase::Running);
                t += 400;
                reader.Feed(reply.substr(20), t);
                reader.Advance(t);
                EXPECT_EQ(reader.TakeToSend(), std::string(kReadRequest));
                ++k;
                reply = std::string(kReadRequest) + NormalAnswer(k);
            }
            pending += reply;
        }
    }
    ASSERT_EQ(reader.phase(), TransferPhase::Done) << reader.message();
    EXPECT_EQ(reader.staging(), ExpectedImage());
}

TEST(CloneReader, BytesAfterTheOpeningMessageBelongToTheNextAnswer) {
    // The opening message arrives together with an 8-byte message: with the echo of the first
    // request that is an 11-byte answer, and the block comes with the next request.
    ReadRun run;
    run.Run([](int k) { return k == 0 ? std::string() : NormalAnswer(k - 1); }, kOpening + kShort);
    ASSERT_EQ(run.reader.phase(), TransferPhase::Done) << run.reader.message();
    EXPECT_EQ(run.reader.staging(), ExpectedImage());
    EXPECT_EQ(run.requestTimes.size(), 243u);
}

TEST(CloneReader, FailuresStopTheReadAndSayWhy) {
    struct Case {
        const char* name;
        std::function<std::string(int)> answer;
        std::string messagePart;
        std::size_t requests; // requests sent in all: none after the failure
        std::string opening = kOpening;
    };
    const std::string zeros(38, '\0');
    const Case cases[] = {
        {"bad checksum",
         [](int k) {
             std::string a = NormalAnswer(k);
             if (k == 5) a[37] = static_cast<char>(a[37] + 1);
             return a;
         },
         "Block 5 from the VR-120 has a bad checksum", 6},
        {"bad data byte",
         [](int k) {
             std::string a = NormalAnswer(k);
             if (k == 200) a[20] ^= 0x10;
             return a;
         },
         "Block 200 from the VR-120 has a bad checksum", 201},
        {"stall", [](int k) { return k == 12 ? std::string() : NormalAnswer(k); },
         "The VR-120 did not answer for 5 seconds (at block 13 of 240)", 13},
        {"stall after the blocks", [](int k) { return k == 240 ? std::string() : NormalAnswer(k); },
         "The VR-120 did not answer for 5 seconds (after the last block)", 241},
        // A receiver that answers every request short: the 20th short answer in a row ends
        // the read, with no request after it.
        {"endless short answers", [](int k) { return k < 5 ? NormalAnswer(k) : kShort; },
         "The VR-120 answered 20 times without sending block 6. The read was stopped and the "
         "image was left as it was.",
         25},
        // A line that delivers only zero bytes: its block of zeros has the checksum 0.
        {"a line of zeros", [&](int) { return zeros; },
         "What came on the port is not the VR-120's opening message (00 00 00 00 00 00 00 00)", 0,
         std::string(8, '\0')},
        {"a line held at ones", [&](int) { return std::string(38, '\xFF'); },
         "What came on the port is not the VR-120's opening message (FF FF FF FF FF FF FF FF)", 0,
         std::string(8, '\xFF')},
        // Zeros once a real opening message came: block 0 passes (number 0, sum 0), block 1 is
        // due and block 0 comes again.
        {"zeros after the opening message", [&](int) { return zeros; },
         "The VR-120 sent block 0 where block 1 was due", 2},
        // Block numbers set the place: a block out of turn is not stored anywhere.
        {"a block numbered 231 too early",
         [](int k) { return k == 3 ? RadioFrame(231, BlockData(3)) : NormalAnswer(k); },
         "The VR-120 sent block 231 where block 3 was due", 4},
        {"a wrong block number",
         [](int k) { return k == 40 ? RadioFrame(41, BlockData(40)) : NormalAnswer(k); },
         "The VR-120 sent block 41 where block 40 was due", 41},
        {"a repeated block", [](int k) { return NormalAnswer(k < 100 ? k : k - 1); },
         "The VR-120 sent block 99 where block 100 was due", 101},
        {"a wrong number in a dropped block",
         [](int k) { return k == 236 ? RadioFrame(230, BlockData(236)) : NormalAnswer(k); },
         "The VR-120 sent block 230 where block 236 was due", 237},
    };
    for (const auto& c : cases) {
        ReadRun run;
        run.Run(c.answer, c.opening);
        EXPECT_EQ(run.reader.phase(), TransferPhase::Failed) << c.name;
        EXPECT_NE(run.reader.message().find(c.messagePart), std::string::npos)
            << c.name << ": " << run.reader.message();
        EXPECT_NE(run.reader.message().find("image was left as it was"), std::string::npos)
            << c.name;
        EXPECT_EQ(run.requestTimes.size(), c.requests) << c.name;
        EXPECT_TRUE(run.reader.TakeToSend().empty()) << c.name;
        EXPECT_EQ(run.statuses.back().rfind("Read from VR-120 complete.", 0), std::string::npos)
            << c.name;
    }
}

TEST(CloneReader, AnotherOpeningMessageOrFrameHeadIsLoggedAndTheReadGoesOn) {
    // Bytes the read does not examine: the opening message and bytes 3 to 6 of an answer.
    struct Case {
        const char* name;
        std::string opening;
        std::function<std::string(int)> answer;
        std::vector<std::string> notes;
    };
    // The receiver's frame with another head, its checksum over the head it sends.
    const auto headed = [](int k, std::string head) {
        if (k >= kCloneBlocks) return NormalAnswer(k);
        std::string f = head + static_cast<char>(k) + BlockData(k);
        unsigned sum = 0;
        for (unsigned char c : f)
            sum += c;
        return f + static_cast<char>(sum & 0xFF);
    };
    const Case cases[] = {
        {"another kind of opening message",
         Bytes({0x0C, 0x01, 0x41, 0x31, 0x38, 0x12, 0x00, 0xC8}),
         NormalAnswer,
         {"The opening message was 0C 01 41 31 38 12 00 C8, not one laid out as the program's "
          "own; the read goes on."}},
        {"an opening message of another layout",
         Bytes({0x55, 0x10, 0x20, 0x00, 0x00, 0x7F, 0, 0}),
         NormalAnswer,
         {"The opening message was 55 10 20 00 00 7F 00 00, not one laid out as the program's "
          "own; the read goes on."}},
        // Logged once, not for each of the 240 blocks.
        {"another frame head throughout",
         kOpening,
         [&](int k) {
             return headed(k, Bytes({0x03, 0x04, 0x00, 0x20}));
         },
         {"Block 0 from the VR-120 began 03 04 00 20, not 03 03 00 00 as usual; the read goes "
          "on."}},
        // Each change of head is logged.
        {"another frame head for a few blocks",
         kOpening,
         [&](int k) {
             return k >= 9 && k < 12 ? headed(k, Bytes({0x04, 0x03, 0x00, 0x00}))
                    : k == 200       ? headed(k, Bytes({0x00, 0x00, 0x00, 0x00}))
                                     : NormalAnswer(k);
         },
         {"Block 9 from the VR-120 began 04 03 00 00, not 03 03 00 00 as usual; the read goes on.",
          "Block 200 from the VR-120 began 00 00 00 00, not 03 03 00 00 as usual; the read goes "
          "on."}},
        {"both",
         Bytes({0x0C, 0x07, 0x42, 0x32, 0x39, 0x00, 0x00, 0x00}),
         [&](int k) {
             return headed(k, Bytes({0x13, 0x03, 0x01, 0x00}));
         },
         {"The opening message was 0C 07 42 32 39 00 00 00, not one laid out as the program's "
          "own; the read goes on.",
          "Block 0 from the VR-120 began 13 03 01 00, not 03 03 00 00 as usual; the read goes "
          "on."}},
    };
    for (const auto& c : cases) {
        ReadRun run;
        run.Run(c.answer, c.opening);
        ASSERT_EQ(run.reader.phase(), TransferPhase::Done)
            << c.name << ": " << run.reader.message();
        EXPECT_EQ(run.reader.staging(), ExpectedImage()) << c.name;
        EXPECT_EQ(run.statuses, ReadStatuses()) << c.name;
        EXPECT_EQ(run.requestTimes.size(), 242u) << c.name;
        EXPECT_EQ(run.notes, c.notes) << c.name;
    }
    // The usual receiver leaves nothing in the log.
    ReadRun usual;
    usual.Run(NormalAnswer);
    ASSERT_EQ(usual.reader.phase(), TransferPhase::Done);
    EXPECT_TRUE(usual.notes.empty());
}

TEST(CloneReader, TheReceiversMessagesAreRecognised) {
    EXPECT_TRUE(IsReceiverMessage(kOpening));
    EXPECT_TRUE(IsReceiverMessage(kShort));
    EXPECT_TRUE(IsReceiverMessage(std::string(kWriteClosing)));
    EXPECT_FALSE(IsReceiverMessage(std::string(8, '\0')));
    EXPECT_FALSE(IsReceiverMessage(std::string(8, '\xFF')));
    EXPECT_FALSE(IsReceiverMessage(kOpening.substr(0, 7)));
    std::string other = kOpening;
    other[2] = 'B'; // another model
    other[7] = static_cast<char>(other[7] + 1);
    EXPECT_FALSE(IsReceiverMessage(other));
    // A dead line's opening message.
    EXPECT_TRUE(IsOneRepeatedByte(std::string(8, '\0')));
    EXPECT_TRUE(IsOneRepeatedByte(std::string(8, '\x5A')));
    EXPECT_FALSE(IsOneRepeatedByte(kOpening));
    EXPECT_FALSE(IsOneRepeatedByte(std::string(7, '\0') + '\x01'));
    EXPECT_FALSE(IsOneRepeatedByte(""));
}

TEST(CloneReader, BlocksFrom231AreDroppedUnchecked) {
    // Only blocks stored in the image are checked; blocks 231 to 239 are dropped whatever
    // they hold.
    ReadRun run;
    run.Run([](int k) {
        std::string a = NormalAnswer(k);
        if (k == 235) a[37] = static_cast<char>(a[37] + 1);
        return a;
    });
    ASSERT_EQ(run.reader.phase(), TransferPhase::Done) << run.reader.message();
    EXPECT_EQ(run.reader.staging(), ExpectedImage());
}

TEST(CloneReader, TimeLimits) {
    // The opening message is waited for 120 s.
    {
        CloneReader reader;
        reader.Start(1000);
        reader.Advance(1000 + 119'999);
        EXPECT_EQ(reader.phase(), TransferPhase::Running);
        EXPECT_EQ(reader.WakeAt(), 1000 + 120'000);
        reader.Advance(1000 + 120'000);
        EXPECT_EQ(reader.phase(), TransferPhase::Failed);
        EXPECT_NE(reader.message().find("The VR-120 did not answer within 120 seconds"),
                  std::string::npos);
        EXPECT_TRUE(reader.TakeToSend().empty());
    }
    // Later, 5 s of silence; every byte that arrives starts the 5 s again.
    {
        CloneReader reader;
        reader.Start(0);
        reader.Feed(kOpening, 100);
        reader.Advance(100);
        EXPECT_EQ(reader.TakeToSend(), std::string(kReadRequest));
        reader.Feed(std::string(kReadRequest), 102);
        reader.Advance(102);
        EXPECT_EQ(reader.WakeAt(), 5102);
        reader.Feed("\x03\x03", 4000);
        reader.Advance(8999);
        EXPECT_EQ(reader.phase(), TransferPhase::Running);
        EXPECT_EQ(reader.WakeAt(), 9000);
        reader.Advance(9000);
        EXPECT_EQ(reader.phase(), TransferPhase::Failed);
    }
    // Injected shorter limits hold too.
    {
        CloneReader reader(TransferTiming{10, 500, 200});
        reader.Start(0);
        reader.Advance(499);
        EXPECT_EQ(reader.phase(), TransferPhase::Running);
        reader.Advance(500);
        EXPECT_EQ(reader.phase(), TransferPhase::Failed);
        EXPECT_NE(reader.message().find("within 0 seconds"), std::string::npos);
    }
}

TEST(CloneReader, CancelStopsTheReadAtOnce) {
    ReadRun run;
    int k = 0;
    run.Run(
        [&](int i) {
            k = i;
            return NormalAnswer(i);
        },
        kOpening, 50, 2, 3000);
    ASSERT_EQ(run.reader.phase(), TransferPhase::Running);
    run.reader.Cancel();
    EXPECT_EQ(run.reader.phase(), TransferPhase::Cancelled);
    run.reader.Feed(std::string(41, '\x01'), 3001);
    run.reader.Advance(5000);
    EXPECT_TRUE(run.reader.TakeToSend().empty());
    EXPECT_FALSE(run.reader.WakeAt());
    EXPECT_GT(k, 10);
}

// ---- fast read ------------------------------------------------------------------------------

namespace {

constexpr double kByteMs = 11.0 * 1000.0 / 9600.0;
constexpr double kOpeningAtMs = 30; // when the receiver starts its opening message

// How the line and the receiver behave in a fast read.
struct LineModel {
    int burstMs = 0;    // 0: bytes delivered as they come off the wire; else held up to this long
    int latencyMs = 0;  // the receiver's time between a request and its answer
    int longEvery = 0;  // every n-th block answer carries 19 extra bytes
    int shortEvery = 0; // every n-th request gets an 8-byte answer instead of its block
    // Changes the answer to request k (echo included) before it goes on the wire.
    std::function<void(int k, std::string& reply)> change;
    int strayAfter = -1; // one stray byte comes 15 ms after the answer to this request
    // The answers to these requests pause for hiccupMs after their byte hiccupAfter (echo
    // included), as a busy machine's line may.
    std::vector<std::pair<int, std::size_t>> hiccups;
    double hiccupMs = 0;
};

// A fast (or standard) read against a receiver modelled byte by byte on the wire: each byte
// takes 11 bit times at 9600 baud, the cable echoes the program's requests onto the same wire,
// and an adapter delivers the bytes either as they come or in bursts (its latency timer starts
// with the first byte it holds). Counts the requests that went out while an answer was still
// on the wire.
struct FastRun {
    CloneReader reader;
    LineModel line;
    std::multimap<double, char> deliveries;
    double lineFreeAt = 0, answerEndsAt = 0, holdFlushAt = -1;
    int blocksSent = 0, collisions = 0;
    std::vector<double> requestTimes;
    std::vector<std::string> notes;
    double endMs = 0;

    FastRun(LineModel model, ReadPacing pacing = ReadPacing::Fast, TransferTiming timing = {})
        : reader(timing, pacing), line(std::move(model)) {}

    void Put(const std::string& bytes, double startAt) {
        double t = std::max(startAt, lineFreeAt);
        for (char c : bytes) {
            t += kByteMs;
            double at = t;
            if (line.burstMs > 0) {
                if (holdFlushAt < 0 || t > holdFlushAt) holdFlushAt = t + line.burstMs;
                at = holdFlushAt;
            }
            deliveries.emplace(at, c);
        }
        lineFreeAt = t;
    }

    void Request(double t) {
        const int k = static_cast<int>(requestTimes.size());
        requestTimes.push_back(t);
        if (answerEndsAt > t) ++collisions;
        std::string answer;
        if (line.shortEvery > 0 && k % line.shortEvery == line.shortEvery - 1 &&
            blocksSent < kCloneBlocks)
            answer = kShort;
        else if (blocksSent < kCloneBlocks) {
            answer = RadioFrame(blocksSent, BlockData(blocksSent));
            if (line.longEvery > 0 && blocksSent % line.longEvery == line.longEvery - 1)
                answer += std::string(19, '\x5A');
            ++blocksSent;
        } else if (blocksSent == kCloneBlocks) {
            answer = kShort;
            ++blocksSent;
        }
        std::string reply = std::string(kReadRequest) + answer;
        if (line.change) line.change(k, reply);
        Put(reply.substr(0, 3), static_cast<double>(t)); // the echo
        std::size_t pauseAfter = reply.size();
        for (const auto& [at, after] : line.hiccups)
            if (at == k) pauseAfter = after;
        if (reply.size() > 3) {
            const std::size_t first = std::min<std::size_t>(reply.size(), 41);
            Put(reply.substr(3, std::min(first, pauseAfter) - 3), lineFreeAt + line.latencyMs);
            if (pauseAfter < first)
                Put(reply.substr(pauseAfter, first - pauseAfter), lineFreeAt + line.hiccupMs);
            if (reply.size() > 41)
                Put(reply.substr(41), lineFreeAt + (pauseAfter == 41 ? line.hiccupMs : 0));
            answerEndsAt = lineFreeAt;
        }
        if (k == line.strayAfter) Put("\x5A", lineFreeAt + 15);
    }

    void Run(double limitMs = 1'000'000) {
        double t = 0;
        reader.Start(t);
        Put(kOpening, kOpeningAtMs);
        Collect(t);
        while (!reader.finished() && t < limitMs) {
            double next = limitMs;
            if (!deliveries.empty()) next = std::min(next, deliveries.begin()->first);
            if (auto w = reader.WakeAt()) next = std::min(next, *w);
            t = std::max(t, next);
            std::string chunk;
            while (!deliveries.empty() && deliveries.begin()->first <= t) {
                chunk.push_back(deliveries.begin()->second);
                deliveries.erase(deliveries.begin());
            }
            reader.Feed(chunk, t);
            reader.Advance(t);
            Collect(t);
        }
        endMs = t;
    }

    void Collect(double t) {
        const std::string sent = reader.TakeToSend();
        for (std::size_t i = 0; i < sent.size(); i += 3)
            Request(t);
        for (auto& n : reader.TakeNotes())
            notes.push_back(n);
        reader.TakeStatusTexts();
    }

    bool NoteHas(const std::string& part) const {
        for (const auto& n : notes)
            if (n.find(part) != std::string::npos) return true;
        return false;
    }
};

// The wire's minimum for a read: 240 block answers of 41 bytes, the opening message and the
// closing answer of 11 bytes.
constexpr double kWireMinimumMs = (240 * 41 + 19) * kByteMs;

} // namespace

TEST(FastRead, EachLineGivesTheImageWithoutARequestOnABusyWire) {
    struct Case {
        const char* name;
        LineModel line;
        // G after the first blocks: twice the largest gap, at most 4 ms more, within 2.5 byte
        // times and 25 ms.
        double quietMinMs, quietMaxMs;
    };
    // Behind an adapter the largest gap is its latency time and the part of a byte time by
    // which a burst starts after the last.
    const double steady = kQuietMinMs, held = 16 + 4, heldMax = held + kByteMs;
    const Case cases[] = {
        {"steady delivery", {}, steady, steady},
        {"16 ms bursts", {16}, held, heldMax},
        {"8 ms bursts", {8}, 8 + 4, 8 + 4 + kByteMs},
        {"3 ms bursts", {3}, 6, 6 + 2 * kByteMs},
        {"60-byte answers", {0, 0, 1}, steady, steady},
        {"60-byte answers in bursts", {16, 0, 1}, held, heldMax},
        {"a short answer every 7 requests", {0, 0, 0, 7}, steady, steady},
        {"short answers in bursts", {16, 0, 0, 5}, held, heldMax},
        {"reply latency 20 ms", {0, 20}, steady, steady},
        {"reply latency 20 ms in bursts, every 3rd answer long", {16, 20, 3}, held, heldMax},
    };
    for (const auto& c : cases) {
        FastRun run(c.line);
        run.Run();
        ASSERT_EQ(run.reader.phase(), TransferPhase::Done)
            << c.name << ": " << run.reader.message();
        EXPECT_EQ(run.reader.staging(), ExpectedImage()) << c.name;
        EXPECT_EQ(run.collisions, 0) << c.name;
        EXPECT_TRUE(run.reader.fastPacing()) << c.name;
        EXPECT_EQ(run.reader.standardFromExchange(), 0) << c.name;
        EXPECT_GE(run.reader.quietMs(), c.quietMinMs) << c.name;
        EXPECT_LE(run.reader.quietMs(), c.quietMaxMs) << c.name;
        EXPECT_TRUE(run.NoteHas("Fast read: waits " + FormatMs(run.reader.quietMs()) +
                                " ms after each block (the longest gap between bytes was "))
            << c.name;
        EXPECT_EQ(run.reader.bytesSent() % 3, 0u);
    }
}

TEST(FastRead, ALongerGapBetweenBytesMakesTheWaitLonger) {
    // Every answer is 60 bytes. A 6 ms pause in the middle of block 100 lengthens the wait
    // after each block, so that the same pause right after byte 41 of block 150 is not taken
    // for the end of that answer (its tail would meet the next request on the wire).
    LineModel line;
    line.longEvery = 1;
    line.hiccups = {{100, 20}, {150, 41}};
    line.hiccupMs = 6;
    FastRun run(line);
    run.Run();
    ASSERT_EQ(run.reader.phase(), TransferPhase::Done) << run.reader.message();
    EXPECT_EQ(run.reader.staging(), ExpectedImage());
    EXPECT_EQ(run.collisions, 0);
    EXPECT_TRUE(run.reader.fastPacing());
    EXPECT_NEAR(run.reader.quietMs(), 6 + kByteMs + kQuietMarginMs, 0.01);
    EXPECT_TRUE(run.NoteHas("Fast read: waits 11.1 ms after each block from block 102 (a gap "
                            "of 7.1 ms between bytes)."))
        << (run.notes.empty() ? "" : run.notes.back());
}

TEST(FastRead, TakesABlockAnswerOnceQuietForG) {
    // Steady delivery, no reply latency: after the first blocks each request follows the last
    // byte of the block answer by G, and the whole read comes close to the wire's minimum.
    FastRun run({});
    run.Run();
    ASSERT_EQ(run.reader.phase(), TransferPhase::Done);
    ASSERT_EQ(run.requestTimes.size(), 242u);
    const double perBlock =
        static_cast<double>(run.requestTimes[200] - run.requestTimes[100]) / 100;
    // G is 2.5 byte times on a steady line.
    EXPECT_NEAR(perBlock, 41 * kByteMs + 2.5 * kByteMs, 0.001);
    // The first blocks are taken with G at its start value of 25 ms.
    EXPECT_GE(run.requestTimes[2] - run.requestTimes[1], 41 * kByteMs + 25);
    // From the opening message to the last request, all waits included.
    EXPECT_LT(run.endMs - kOpeningAtMs, 1.07 * kWireMinimumMs);

    // The standard read on the same line waits 0.1 s after each answer's 11th byte.
    FastRun standard({}, ReadPacing::Standard);
    standard.Run();
    ASSERT_EQ(standard.reader.phase(), TransferPhase::Done);
    EXPECT_EQ(standard.reader.staging(), ExpectedImage());
    EXPECT_TRUE(standard.notes.empty());
    EXPECT_FALSE(standard.reader.fastPacing());
    EXPECT_GT(standard.endMs, 240 * 100);
}

TEST(FastRead, TheFirstAnomalyReturnsTheReadToTheStandardPace) {
    struct Case {
        const char* name;
        LineModel line;
        std::string note;
        int fromExchange;
        bool done; // false: the answer leads the standard pace to a failure
    };
    auto change = [](int at, std::function<void(std::string&)> f) {
        return [at, f](int k, std::string& reply) {
            if (k == at) f(reply);
        };
    };
    const Case cases[] = {
        {"a wrong echo",
         {0, 0, 0, 0, change(30, [](std::string& r) { r[1] = '\x07'; })},
         "the answer began 03 07 09, not the echo 03 06 09 at block 31 of 240",
         31,
         true},
        // The receiver numbers block 40 as 41: the standard pace stops the read.
        {"an unexpected block number",
         {0, 0, 0, 0,
          change(40,
                 [](std::string& r) {
                     r = std::string(kReadRequest) + RadioFrame(41, BlockData(40));
                 })},
         "block 41 came where block 40 was due",
         41,
         false},
        // A line that gives zeros once the receiver's opening message came.
        {"zeros after the opening message",
         {0, 0, 0, 0, [](int, std::string& r) { r = std::string(41, '\0'); }},
         "the answer began 00 00 00, not the echo 03 06 09",
         1,
         false},
        {"a bad checksum in a dropped block",
         {0, 0, 0, 0, change(235, [](std::string& r) { r[40] = static_cast<char>(r[40] + 1); })},
         "block 235 has a bad checksum",
         236,
         true},
        // An answer that goes on past the standard wait is taken then, as at the standard
        // pace; its rest spoils the next answer, whose checksum stops the read.
        {"an answer still arriving",
         {16, 0, 0, 0, change(2, [](std::string& r) { r += std::string(300, '\x5A'); })},
         "bytes were still arriving",
         3,
         false},
        // Waited on until complete, as at the standard pace: nothing completes it.
        {"an answer of 30 bytes",
         {0, 0, 0, 0, change(60, [](std::string& r) { r.resize(30); })},
         "an answer of 30 bytes",
         61,
         false},
    };
    for (const auto& c : cases) {
        FastRun run(c.line);
        run.Run();
        EXPECT_FALSE(run.reader.fastPacing()) << c.name;
        EXPECT_EQ(run.reader.standardFromExchange(), c.fromExchange) << c.name;
        EXPECT_TRUE(run.NoteHas(c.note))
            << c.name << ": " << (run.notes.empty() ? "" : run.notes.back());
        EXPECT_TRUE(run.NoteHas("the rest of the read runs at the standard pace")) << c.name;
        if (!c.done) {
            EXPECT_EQ(run.reader.phase(), TransferPhase::Failed) << c.name;
            EXPECT_NE(run.reader.message().find("image was left as it was"), std::string::npos);
            continue;
        }
        ASSERT_EQ(run.reader.phase(), TransferPhase::Done)
            << c.name << ": " << run.reader.message();
        EXPECT_EQ(run.reader.staging(), ExpectedImage()) << c.name;
        // After the anomaly each request follows the answer's 11th byte by 0.1 s.
        const std::size_t k = static_cast<std::size_t>(c.fromExchange);
        EXPECT_GE(run.requestTimes[k + 1] - run.requestTimes[k], 100) << c.name;
    }
}

TEST(FastRead, ABadChecksumStopsTheRead) {
    LineModel line;
    line.change = [](int k, std::string& reply) {
        if (k == 5) reply[40] = static_cast<char>(reply[40] + 1);
    };
    FastRun run(line);
    run.Run();
    EXPECT_EQ(run.reader.phase(), TransferPhase::Failed);
    EXPECT_NE(run.reader.message().find("Block 5 from the VR-120 has a bad checksum"),
              std::string::npos)
        << run.reader.message();
    EXPECT_EQ(run.requestTimes.size(), 6u);
}

// The block numbers at the image's end, at either pace: blocks 0..230 are stored and a bad
// checksum there stops the read; blocks 231..239 are dropped whatever they hold, though at the
// fast pace a bad one returns the rest of the read to the standard pacing.
TEST(CloneReader, BlockNumbersAtTheImagesEnd) {
    for (const ReadPacing pacing : {ReadPacing::Standard, ReadPacing::Fast}) {
        for (const int bad : {0, 1, 229, 230, 231, 232, 239}) {
            const bool fast = pacing == ReadPacing::Fast;
            SCOPED_TRACE(testing::Message()
                         << "bad checksum on block " << bad << (fast ? ", fast" : ", standard"));
            const bool stored = bad < 231;
            LineModel line;
            line.change = [bad](int k, std::string& reply) {
                if (k == bad) reply[40] = static_cast<char>(reply[40] + 1);
            };
            FastRun run(line, pacing);
            run.Run();
            if (stored) {
                EXPECT_EQ(run.reader.phase(), TransferPhase::Failed);
                EXPECT_NE(run.reader.message().find("Block " + std::to_string(bad) +
                                                    " from the VR-120 has a bad checksum"),
                          std::string::npos)
                    << run.reader.message();
                EXPECT_EQ(run.requestTimes.size(), static_cast<std::size_t>(bad) + 1);
                EXPECT_EQ(run.reader.storedBlocks(), bad);
            } else {
                ASSERT_EQ(run.reader.phase(), TransferPhase::Done) << run.reader.message();
                EXPECT_EQ(run.reader.staging(), ExpectedImage());
                EXPECT_EQ(run.reader.storedBlocks(), 231);
                EXPECT_EQ(run.requestTimes.size(), 242u);
                EXPECT_EQ(run.reader.standardFromExchange(), fast ? bad + 1 : 0);
            }
        }
    }
}

TEST(FastRead, ARequestWaitsForAnEmptyQuietLine) {
    // The opening message and each answer are followed by G of quiet before a request. With a
    // pause shorter than G, a short answer is taken before that: a byte after it is dropped,
    // and the request waits until the line has been quiet for G again.
    CloneReader reader(TransferTiming{10, 120'000, 5'000}, ReadPacing::Fast);
    reader.Start(0);
    reader.Feed(kOpening, 10);
    reader.Advance(10);
    EXPECT_TRUE(reader.TakeToSend().empty());
    EXPECT_EQ(reader.WakeAt(), 10 + kQuietStartMs);
    reader.Advance(35);
    EXPECT_EQ(reader.TakeToSend(), std::string(kReadRequest));
    reader.Feed(std::string(kReadRequest) + kShort, 40);
    reader.Advance(40);
    EXPECT_EQ(reader.WakeAt(), 50);
    reader.Advance(50);
    EXPECT_TRUE(reader.TakeToSend().empty());
    EXPECT_EQ(reader.WakeAt(), 65);
    reader.Feed("\x5A", 55);
    reader.Advance(55);
    EXPECT_TRUE(reader.TakeToSend().empty());
    EXPECT_EQ(reader.WakeAt(), 80);
    reader.Advance(79);
    EXPECT_TRUE(reader.TakeToSend().empty());
    reader.Advance(80);
    EXPECT_EQ(reader.TakeToSend(), std::string(kReadRequest));
    EXPECT_FALSE(reader.fastPacing());
    const auto notes = reader.TakeNotes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0],
              "Fast read: waits 25 ms after each block until the line has been measured.");
    EXPECT_EQ(notes[1], "Fast read: 1 byte came after an answer was taken at block 1 of 240; "
                        "the rest of the read runs at the standard pace.");

    // The opening message followed by more bytes: kept for the first answer, as at the
    // standard pace.
    ReadRun opening(TransferTiming{}, ReadPacing::Fast);
    opening.Run([](int k) { return k == 0 ? std::string() : NormalAnswer(k - 1); },
                kOpening + kShort);
    ASSERT_EQ(opening.reader.phase(), TransferPhase::Done) << opening.reader.message();
    EXPECT_EQ(opening.reader.staging(), ExpectedImage());
    EXPECT_EQ(opening.reader.standardFromExchange(), 1);
}

// ---- how a transfer ended, in words -----------------------------------------------------------

TEST(TransferOutcome, EachEndIsToldOnceInTheSameWords) {
    const Error pulled =
        MessageError(kErrLine, "The port /dev/ttyUSB0 failed: Resource temporarily unavailable");
    // A writer that sent its opening message only, or frames too.
    auto writer = [](bool frames) {
        auto w = std::make_unique<CloneWriter>(Image{});
        w->Start(0);
        w->Feed(std::string(kWriteOpening), 10);
        w->Advance(frames ? 100 : 50);
        return w;
    };
    struct Case {
        const char* name;
        TransferKind kind;
        std::function<std::unique_ptr<CloneMachine>()> machine;
        std::string status, message, log;
        bool tell, errorForm;
    };
    const Case cases[] = {
        {"read cancelled", TransferKind::Read,
         [] {
             auto r = std::make_unique<CloneReader>();
             r->Start(0);
             r->Cancel();
             return r;
         },
         "Read from VR-120 cancelled.", "The read was cancelled and the image was left as it was.",
         "Cancelled.", false, false},
        {"cable pulled during a read", TransferKind::Read,
         [&] {
             auto r = std::make_unique<CloneReader>();
             r->Start(0);
             r->Fail(pulled);
             return r;
         },
         "Read from VR-120 failed.",
         "Error 8020: The cable was unplugged or the port went away during the read. The read "
         "was stopped and the image was left as it was.",
         "Failed: Error 8020: The cable was unplugged or the port went away during the read. The "
         "read was stopped and the image was left as it was. (The port /dev/ttyUSB0 failed: "
         "Resource temporarily unavailable)",
         true, true},
        {"write cancelled before a frame", TransferKind::Write,
         [&] {
             auto w = writer(false);
             w->Cancel();
             return w;
         },
         "Write To VR-120 cancelled.", "The write was stopped before any block was sent.",
         "Cancelled.", false, false},
        {"write cancelled after frames", TransferKind::Write,
         [&] {
             auto w = writer(true);
             w->Cancel();
             return w;
         },
         "Write To VR-120 cancelled.",
         "The write was cancelled. The VR-120 holds a partial image. Run the write again.",
         "Cancelled.", true, false},
        {"cable pulled during a write", TransferKind::Write,
         [&] {
             auto w = writer(true);
             w->Fail(pulled);
             return w;
         },
         "Write To VR-120 failed.",
         "Error 8020: The cable was unplugged or the port went away during the write. The VR-120 "
         "holds a partial image. Run the write again.",
         "Failed: Error 8020: The cable was unplugged or the port went away during the write. The "
         "VR-120 holds a partial image. Run the write again. (The port /dev/ttyUSB0 failed: "
         "Resource temporarily unavailable)",
         true, true},
        {"verify stopped", TransferKind::Verify,
         [] {
             auto r = std::make_unique<CloneReader>();
             r->Start(0);
             r->Fail("The VR-120 did not answer for 5 seconds (at block 3 of 240). The read was "
                     "stopped and the image was left as it was.");
             return r;
         },
         "Verify VR-120 failed.",
         "The VR-120 did not answer for 5 seconds (at block 3 of 240). The read was stopped and "
         "the image was left as it was.",
         "Failed: The VR-120 did not answer for 5 seconds (at block 3 of 240). The read was "
         "stopped and the image was left as it was.",
         true, false},
    };
    for (const auto& c : cases) {
        const auto machine = c.machine();
        const TransferOutcome o = DescribeOutcome(c.kind, *machine);
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.message, c.message) << c.name;
        EXPECT_EQ(o.log, c.log) << c.name;
        EXPECT_EQ(o.tell, c.tell) << c.name;
        EXPECT_EQ(o.errorForm, c.errorForm) << c.name;
        // The system's own words stay out of what the user is told.
        EXPECT_EQ(o.message.find("temporarily"), std::string::npos) << c.name;
    }
    // A failure that is not the port's is not shown in a box once the window is closing.
    auto stopped = std::make_unique<CloneReader>();
    stopped->Start(0);
    stopped->Fail("The VR-120 did not answer.");
    EXPECT_FALSE(DescribeOutcome(TransferKind::Read, *stopped, true).tell);
}

TEST(TransferOutcome, FastReadSummaryInPlainWords) {
    FastRun run({});
    run.Run();
    ASSERT_EQ(run.reader.phase(), TransferPhase::Done);
    EXPECT_EQ(FastReadSummary(run.reader, 12'740),
              "Fast read: 12.7 s (waits 2.9 ms after each block).");
    const CloneReader standard;
    EXPECT_EQ(FastReadSummary(standard, 27'000), "");
}
