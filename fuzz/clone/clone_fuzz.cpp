// Fuzzes the clone read and the clone write with arbitrary receiver bytes and timing: the input
// is a script of steps (wait some milliseconds, deliver some bytes, answer a question, cancel),
// run against a read at either pace or a write. Checks that a machine never sends after it has
// finished, that the write sends nothing but its fixed stream (opening, the 240 frames, the
// closing twice) in order, that a read called done holds 231 stored blocks and a read that
// failed says why, that percent stays 0 to 100, and that every run ends.
#include "fuzz_checks.h"
#include "transfer/clone_protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace de120;

namespace {

void Require(bool ok, const char* what) {
    fuzz::Require(ok, "clone_fuzz", what);
}

const Image& WriteImage() {
    static const Image mem = [] {
        Image m{};
        for (std::size_t i = 0; i < kImageSize; ++i)
            m[i] = static_cast<std::uint8_t>(i * 7 + 3);
        return m;
    }();
    return mem;
}

const std::string& WriteStream() {
    static const std::string stream = [] {
        std::string s(kWriteOpening);
        for (int n = 0; n < kCloneBlocks; ++n)
            s += BuildBlockFrame(WriteImage(), n);
        s += kWriteClosing;
        s += kWriteClosing;
        return s;
    }();
    return stream;
}

// A receiver that answers a read correctly, for inputs that ask for it: the opening message,
// then one block answer for each request.
std::string GoodBlockAnswer(int n) {
    Image mem{};
    std::string answer(kReadRequest);
    answer += BuildBlockFrame(mem, n);
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t kind = data[0] % 3;
    // Short time limits, so that the script reaches them.
    TransferTiming timing;
    timing.pauseMs = 100;
    timing.openingTimeoutMs = 2'000;
    timing.silenceTimeoutMs = 500;
    std::unique_ptr<CloneMachine> machine;
    CloneReader* reader = nullptr;
    if (kind == 2) {
        machine = std::make_unique<CloneWriter>(WriteImage(), timing);
    } else {
        auto r = std::make_unique<CloneReader>(timing,
                                               kind == 1 ? ReadPacing::Fast : ReadPacing::Standard);
        reader = r.get();
        machine = std::move(r);
    }

    double now = 1000; // ms, as the machines count time
    std::string sent;
    bool finishedBefore = false;
    const auto collect = [&] {
        const std::string out = machine->TakeToSend();
        Require(!(finishedBefore && !out.empty()), "sent after the transfer ended");
        sent += out;
        machine->TakeStatusTexts();
        machine->TakeNotes();
        Require(machine->percent() >= 0 && machine->percent() <= 100, "percent outside 0..100");
        finishedBefore = machine->finished();
    };
    machine->Start(now);
    collect();

    int blocksAnswered = 0;
    std::size_t i = 1;
    while (i < size && !machine->finished()) {
        const std::uint8_t op = data[i++];
        switch (op % 8) {
        case 0:
        case 1: { // bytes from the receiver, at once
            const std::size_t n = std::min<std::size_t>(op / 8 + 1, size - i);
            machine->Feed(std::string_view(reinterpret_cast<const char*>(data + i), n), now);
            i += n;
            break;
        }
        case 2: // a correct answer: the opening message's length of bytes, or a block answer
            if (reader && reader->exchange() == 0) {
                machine->Feed(std::string(kOpeningMessageSize, static_cast<char>(op)), now);
            } else {
                machine->Feed(GoodBlockAnswer(blocksAnswered++ % kCloneBlocks), now);
            }
            break;
        case 3: // the cable's echo of what was sent last
            machine->Feed(sent.substr(sent.size() - std::min<std::size_t>(sent.size(), 8)), now);
            break;
        case 4:
        case 5: // time passes: up to 255 ms, or to the machine's wake time
            if (const auto wake = machine->WakeAt(); wake && op % 2)
                now = std::max(now, *wake);
            else
                now += op / 8;
            break;
        case 6:
            if (machine->phase() == TransferPhase::AwaitingConfirm) machine->Confirm(op & 8, now);
            break;
        case 7:
            if (op > 200) machine->Cancel();
            break;
        }
        machine->Advance(now);
        collect();
    }
    // Then the receiver falls silent: the transfer must end.
    for (int k = 0; k < 100000 && !machine->finished(); ++k) {
        if (machine->phase() == TransferPhase::AwaitingConfirm) machine->Confirm(false, now);
        const auto wake = machine->WakeAt();
        now = wake ? std::max(now + 1, *wake) : now + 1000;
        machine->Advance(now);
        collect();
    }
    Require(machine->finished(), "the transfer did not end on a silent line");
    Require(machine->phase() != TransferPhase::Failed || !machine->message().empty(),
            "a failure without a message");
    Require(machine->bytesSent() == sent.size(), "bytes sent miscounted");
    if (kind == 2) {
        Require(WriteStream().compare(0, sent.size(), sent) == 0 &&
                    sent.size() <= WriteStream().size(),
                "the write sent something else than its stream");
        if (machine->phase() == TransferPhase::Done)
            Require(sent == WriteStream(), "a write called done did not send everything");
    } else if (machine->phase() == TransferPhase::Done) {
        Require(reader->storedBlocks() >= kImageBlocks, "a read called done without its blocks");
    }
    return 0;
}
