/*
 * Runs the receiver's clone protocol as state machines that touch neither a port nor a clock.
 * Received bytes enter through Feed, bytes to send leave through TakeToSend, and Advance moves a
 * machine on with the time it is given; wakeAt_ says when it next wants to be called. CloneReader
 * asks for block after block, checks each and copies the image blocks into staging_, at a standard
 * pace with fixed pauses or a fast one that waits for a quiet line. CloneWriter sends its frames
 * by time alone and looks at the receiver just to learn whether anything came back. Both end
 * through Finish, after which the phase no longer changes.
 */
#include "transfer/clone_protocol.h"

#include "base/sentences.h"
#include "transfer/transfer_texts.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace de120 {

namespace {

// Sums both ends of the range, modulo 256. A range that runs past the text stops at its end, so a
// short text gives the sum of what is there.
int ChecksumValue(std::string_view bytes, std::size_t first, std::size_t last) {
    unsigned sum = 0;
    for (std::size_t i = first; i <= last && i < bytes.size(); ++i)
        sum += static_cast<unsigned char>(bytes[i]);
    return static_cast<int>(sum % 256);
}

std::string Hex2(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

std::string HexBytes(std::string_view bytes) {
    std::string text;
    for (char c : bytes)
        text += (text.empty() ? "" : " ") + Hex2(static_cast<unsigned char>(c));
    return text;
}

std::string ByteCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

// The length is given because the text holds zero bytes; a plain literal would end after 03 03.
constexpr std::string_view kFrameHead{"\x03\x03\x00\x00", 4};

// Has to equal the context named in the QT_TRANSLATE marks, or the translations are not found.
constexpr const char* kContext = "CloneProtocol";
// The failures that count seconds or answers: English has one form for every count.
constexpr CountedText kNoOpening = {
    "The VR-120 did not answer within %n seconds: its clone send never started. Check the "
    "cable and the port, then run the read again and press [Mode] on the VR-120.",
    QT_TRANSLATE_N_NOOP("CloneProtocol",
                        "The VR-120 did not answer within %n seconds: its clone send never "
                        "started. Check the cable and the port, then run the read again and "
                        "press [Mode] on the VR-120.")};
// %n takes the number of answers and %1 the exchange, which counts from 1 while the block numbers
// on the wire count from 0.
constexpr CountedText kShortAnswers = {
    "The VR-120 answered %n times without sending block %1",
    QT_TRANSLATE_N_NOOP("CloneProtocol", "The VR-120 answered %n times without sending block %1")};
// %1 takes the place that AwaitMore words: the block being waited for, or the time after the last
// one.
constexpr CountedText kNoAnswer = {
    "The VR-120 did not answer for %n seconds (%1)",
    QT_TRANSLATE_N_NOOP("CloneProtocol", "The VR-120 did not answer for %n seconds (%1)")};
constexpr CountedText kKeptSending = {
    "The VR-120 kept sending for %n seconds after an answer",
    QT_TRANSLATE_N_NOOP("CloneProtocol", "The VR-120 kept sending for %n seconds after an answer")};

} // namespace

// False for no bytes at all, true for a single one.
bool IsOneRepeatedByte(std::string_view bytes) {
    return !bytes.empty() && bytes.find_first_not_of(bytes.front()) == std::string_view::npos;
}

// Bytes 1, 5 and 6 may hold anything, but they count in the sum that byte 7 carries. The size is
// compared first, so the indexing below stays inside the message. The reader uses the result for a
// note and does not refuse a message over it.
bool IsReceiverMessage(std::string_view message) {
    if (message.size() != kOpeningMessageSize || message[0] != '\x0C' ||
        message.substr(2, 3) != "A18")
        return false;
    return ChecksumValue(message, 0, 6) == static_cast<unsigned char>(message[7]);
}

// The sum as decimal text, "205" for CD; BuildBlockFrame turns it back into a byte.
std::string CalcChecksum(std::string_view bytes, std::size_t first, std::size_t last) {
    return std::to_string(ChecksumValue(bytes, first, last));
}

// A frame is 38 bytes: the head 03 03 00 00, the block number, 32 data bytes and the checksum. A
// number outside the image is no error: its data is filled with FF. Frame 231, the first past the
// image, sums to 3 + 3 + 231 + 32 * 255 = 8397, which leaves 205, so it ends in CD.
std::string BuildBlockFrame(const Image& mem, int n) {
    std::string frame = {'\x03', '\x03', '\x00', '\x00', static_cast<char>(n)};
    if (n >= 0 && n < kImageBlocks) {
        // Block 2 starts at image byte 64.
        const auto* data = mem.data() + static_cast<std::size_t>(n) * kBlockDataSize;
        frame.append(reinterpret_cast<const char*>(data), kBlockDataSize);
    } else {
        frame.append(kBlockDataSize, '\xFF');
    }
    // Covers bytes 0 to 36, that is all that has been put into the frame so far.
    frame.push_back(static_cast<char>(std::stoi(CalcChecksum(frame, 0, 36))));
    return frame;
}

// ---- CloneMachine -------------------------------------------------------------------------

void CloneMachine::Feed(std::string_view bytes, double nowMs) {
    // An empty read must not touch lastByteAtMs_, or it would pass for a byte and put off the
    // quiet time.
    if (bytes.empty()) return;
    bytesReceived_ += bytes.size();
    // Kept before it is overwritten, so that Arrived can work out the gap between the two
    // arrivals.
    const double previous = lastByteAtMs_;
    lastByteAtMs_ = nowMs;
    // Bytes after the end still count in bytesReceived_ and in the time of the last byte, but they
    // are not kept.
    if (finished()) return;
    const std::size_t before = inBuffer_.size();
    inBuffer_.append(bytes);
    Arrived(before, previous, nowMs);
}

// By default the bytes just stay in inBuffer_ until a step takes them.
void CloneMachine::Arrived(std::size_t, double, double) {}

// The swap empties the outbox, so what has been handed out is not handed out again.
std::string CloneMachine::TakeToSend() {
    std::string out;
    out.swap(outBox_);
    return out;
}

std::vector<std::string> CloneMachine::TakeStatusTexts() {
    std::vector<std::string> out;
    out.swap(statuses_);
    return out;
}

std::vector<std::string> CloneMachine::TakeNotes() {
    std::vector<std::string> out;
    out.swap(notes_);
    return out;
}

void CloneMachine::Cancel() {
    if (!finished()) Finish(TransferPhase::Cancelled);
}

// The first result stands: a failure reported after the end changes neither the phase nor the
// message.
void CloneMachine::Fail(std::string message) {
    if (!finished()) Finish(TransferPhase::Failed, std::move(message));
}

void CloneMachine::Fail(Wording wording) {
    if (finished()) return;
    // Called with an empty translator, the wording gives the text that message_ keeps for callers
    // without one.
    Finish(TransferPhase::Failed, wording({}));
    // Set after Finish, which clears wording_.
    wording_ = std::move(wording);
}

// The wording is run anew for the translator given, so whatever it uses must be held by the
// wording itself.
std::string CloneMachine::message(const Translator& translator) const {
    return wording_ && translator ? wording_(translator) : message_;
}

void CloneMachine::Fail(Error portError) {
    if (finished()) return;
    Finish(TransferPhase::Failed, portError.text());
    portError_ = std::move(portError);
}

void CloneMachine::Confirm(bool, double) {}

void CloneMachine::Send(std::string_view bytes) {
    outBox_.append(bytes);
    // Counts what is queued; bytes that a cancel throws out of the outbox stay counted.
    bytesSent_ += bytes.size();
}

void CloneMachine::SetStatus(std::string text) {
    statuses_.push_back(std::move(text));
}

void CloneMachine::Note(std::string text) {
    notes_.push_back(std::move(text));
}

std::string CloneMachine::TakeAll() {
    std::string out;
    out.swap(inBuffer_);
    return out;
}

// Ends the machine: no further wake time and no received bytes left over. The outbox is kept
// unless the machine is cancelled, because the reader's last request and the writer's last closing
// message are queued just before Finish and still have to go out.
void CloneMachine::Finish(TransferPhase phase, std::string message) {
    phase_ = phase;
    message_ = std::move(message);
    wording_ = nullptr;
    wakeAt_.reset();
    inBuffer_.clear();
    if (phase == TransferPhase::Cancelled) outBox_.clear(); // nothing more goes out
}

// The machine stands still until Confirm: the wake time is taken away, and Advance does nothing
// outside the Running phase.
void CloneMachine::Ask(std::string question) {
    question_ = std::move(question);
    phase_ = TransferPhase::AwaitingConfirm;
    wakeAt_.reset();
}

// Sets no wake time; the caller has to start the next step, as CloneWriter::Confirm does with
// SendFrame.
void CloneMachine::Resume() {
    question_.clear();
    phase_ = TransferPhase::Running;
}

// ---- CloneReader --------------------------------------------------------------------------

CloneReader::CloneReader(TransferTiming timing, ReadPacing pacing)
    : timing_(timing), pacing_(pacing), fast_(pacing == ReadPacing::Fast) {}

void CloneReader::Start(double nowMs) {
    // Runs once, from Idle; a machine cancelled before its start stays cancelled.
    if (step_ != Step::Idle || finished()) return;
    startedAtMs_ = nowMs;
    step_ = Step::Opening;
    SetStatus("Listening...");
    if (fast_)
        Note("Fast read: waits " + FormatMs(quietMs_) +
             " ms after each block until the line has been measured.");
    // Looks at bytes that came before the start and otherwise sets the wake time for the opening
    // timeout.
    Advance(nowMs);
}

void CloneReader::Advance(double nowMs) {
    // Proceed returns true when a step is done and the next may run at the same moment, false when
    // the read has ended or must wait. A step that waits has to set wakeAt_ before it returns
    // false, or nothing would wake the read on a silent line. At the fast pace one call can take a
    // block, find the line quiet and send the next request.
    while (phase() == TransferPhase::Running && Proceed(nowMs)) {
    }
}

bool CloneReader::Proceed(double nowMs) {
    switch (step_) {
    case Step::Opening:
        return AwaitOpening(nowMs);
    case Step::Answer:
        return fast_ ? FastAnswer(nowMs) : StandardAnswer(nowMs);
    case Step::Pausing:
        return TakeAnswerAfterPause(nowMs);
    case Step::Completing:
        return CompleteAnswer(nowMs);
    case Step::Settling:
        return SettleBeforeRequest(nowMs);
    case Step::Final:
        return AwaitFinalAnswer(nowMs);
    case Step::Idle:
    case Step::Finished:
        break;
    }
    return false;
}

// Ends the read with the reason, the statement that the image was left alone and, unless null, the
// advice. The advice is kept as a bare pointer until the message is worded, so it has to be a
// literal.
void CloneReader::Stop(Wording what, const char* advice) {
    step_ = Step::Finished;
    Fail([what = std::move(what), advice](const Translator& tr) {
        return JoinSentences(tr, {what(tr), Say(tr, "TransferTexts", kImageLeftAsItWas.data()),
                                  advice ? Say(tr, kContext, advice) : std::string()});
    });
}

// ---- both paces ---------------------------------------------------------------------------

bool CloneReader::AwaitOpening(double nowMs) {
    if (InBufferCount() < kOpeningMessageSize) {
        // Counted from the start, not from the last byte: a message that stays incomplete runs
        // into the same limit.
        if (nowMs >= startedAtMs_ + timing_.openingTimeoutMs) {
            step_ = Step::Finished;
            Fail([seconds = timing_.openingTimeoutMs / 1000](const Translator& tr) {
                return SayCount(tr, kContext, kNoOpening, seconds);
            });
            return false;
        }
        wakeAt_ = startedAtMs_ + timing_.openingTimeoutMs;
        return false;
    }
    // Extra bytes make the fast pace doubtful. The switch clears fast_, so the quiet wait below is
    // skipped and the bytes are left for the first answer.
    if (fast_ && InBufferCount() > kOpeningMessageSize)
        ToStandardPacing(ByteCount(InBufferCount() - kOpeningMessageSize) +
                         " came after the opening message");
    if (fast_ && !Quiet(nowMs)) {
        wakeAt_ = lastByteAtMs_ + quietMs_;
        return false;
    }
    // The opening message is taken whole and not looked into; only a line that gives one byte
    // over and over (a line of zeros, a port held at break) must not pass for the receiver.
    const std::string_view opening = Peek().substr(0, kOpeningMessageSize);
    if (IsOneRepeatedByte(opening)) {
        Stop(
            [bytes = HexBytes(opening)](const Translator& tr) {
                return Say(tr, kContext,
                           QT_TRANSLATE_NOOP("CloneProtocol", "What came on the port is not the "
                                                              "VR-120's opening message (%1)"),
                           {bytes});
            },
            QT_TRANSLATE_NOOP("CloneProtocol",
                              "Check that the port is the one the clone cable is plugged into"));
        return false;
    }
    if (!IsReceiverMessage(opening))
        Note("The opening message was " + HexBytes(opening) +
             ", not one laid out as the program's own; the read goes on.");
    // Anything after the opening message belongs to the first answer.
    Drop(kOpeningMessageSize);
    // Exchange n asks for block n - 1, so the first exchange expects block 0.
    exchange_ = 1;
    Request(nowMs, Step::Answer);
    return true;
}

// Takes whatever has come by the end of the pause and sorts it by size: the exact short size means
// no block yet, less than a block answer means a cut one, and the rest goes to TakeBlock. Bytes
// beyond the block answer are dropped with it, as TakeBlock reads no further than byte 40.
bool CloneReader::TakeAnswerAfterPause(double nowMs) {
    if (nowMs < pauseEndMs_) {
        wakeAt_ = pauseEndMs_;
        return false;
    }
    std::string answer = TakeAll();
    if (answer.size() == kShortAnswerSize) {
        // A receiver that keeps answering without a block would keep the read going for ever.
        if (++shortAnswers_ >= kShortAnswerLimit) {
            Stop([block = exchange_](const Translator& tr) {
                return SayCount(tr, kContext, kShortAnswers, kShortAnswerLimit,
                                {std::to_string(block)});
            });
            return false;
        }
        // An answer without a block: ask again, the exchange does not count.
        Request(nowMs, Step::Answer);
        return true;
    }
    if (answer.size() < kBlockAnswerSize) {
        answer_ = std::move(answer);
        step_ = Step::Completing;
        // Gives the missing part a silence time of its own, counted from now.
        waitSinceMs_ = nowMs;
        return true;
    }
    return TakeBlock(answer, nowMs);
}

bool CloneReader::CompleteAnswer(double nowMs) {
    answer_ += TakeAll();
    if (answer_.size() < kBlockAnswerSize) return AwaitMore(nowMs);
    // Leaves answer_ empty, so that the next cut answer does not begin with this one's bytes.
    const std::string answer = std::exchange(answer_, {});
    return TakeBlock(answer, nowMs);
}

// The last block is followed by one more request, whose short answer is awaited here, and then by
// a closing request that nothing waits for.
bool CloneReader::AwaitFinalAnswer(double nowMs) {
    if (InBufferCount() < kShortAnswerSize) return AwaitMore(nowMs);
    if (fast_) {
        // The last request too waits for a quiet line, at most the standard pause.
        if (!elevenAtMs_) elevenAtMs_ = nowMs;
        const double until = *elevenAtMs_ + timing_.pauseMs;
        if (!Quiet(nowMs) && nowMs < until) {
            wakeAt_ = std::min(lastByteAtMs_ + quietMs_, until);
            return false;
        }
    }
    TakeAll();
    // Still goes out although the machine finishes right away, because Finish keeps the outbox
    // when the phase is Done.
    Send(kReadRequest);
    step_ = Step::Finished;
    SetStatus("Read from VR-120 complete.");
    Finish(TransferPhase::Done);
    return false;
}

bool CloneReader::AwaitMore(double nowMs) {
    // The silence counts from the request or the last byte, whichever is later, so an answer that
    // trickles in is not cut off.
    const double since = std::max(waitSinceMs_, lastByteAtMs_);
    if (nowMs < since + timing_.silenceTimeoutMs) {
        wakeAt_ = since + timing_.silenceTimeoutMs;
        return false;
    }
    // Step, block and seconds are copied here, because Stop sets step_ to Finished before the
    // message is worded.
    Stop([last = step_ == Step::Final, block = exchange_,
          seconds = timing_.silenceTimeoutMs / 1000](const Translator& tr) {
        const std::string where =
            last ? Say(tr, kContext, QT_TRANSLATE_NOOP("CloneProtocol", "after the last block"))
                 : Say(tr, kContext, QT_TRANSLATE_NOOP("CloneProtocol", "at block %1 of %2"),
                       {std::to_string(block), std::to_string(kCloneBlocks)});
        return SayCount(tr, kContext, kNoAnswer, seconds, {where});
    });
    return false;
}

// An empty wording means that the block is good. The answer must hold at least 41 bytes: the
// 3-byte echo of the request, the 4-byte head, the number at 7, the data at 8 to 39 and the
// checksum at 40. The number is compared before the checksum, so a damaged number is reported as
// the wrong block.
CloneMachine::Wording CloneReader::BlockProblem(std::string_view answer) const {
    const int due = exchange_ - 1;
    const int number = static_cast<unsigned char>(answer[7]);
    if (number != due)
        return [sent = std::to_string(number), due = std::to_string(due)](const Translator& tr) {
            return Say(tr, kContext,
                       QT_TRANSLATE_NOOP("CloneProtocol",
                                         "The VR-120 sent block %1 where block %2 was due"),
                       {sent, due});
        };
    // Blocks from 231 on are dropped whatever they hold.
    if (number >= kImageBlocks) return {};
    const int sent = static_cast<unsigned char>(answer[40]);
    // The same 37 bytes that BuildBlockFrame sums at 0 to 36, here shifted by the echo in front,
    // which does not count.
    const int computed = ChecksumValue(answer, 3, 39);
    if (sent != computed)
        return [block = std::to_string(number), sent = Hex2(sent),
                computed = Hex2(computed)](const Translator& tr) {
            return Say(tr, kContext,
                       QT_TRANSLATE_NOOP("CloneProtocol", "Block %1 from the VR-120 has a bad "
                                                          "checksum (%2 received, %3 computed)"),
                       {block, sent, computed});
        };
    return {};
}

bool CloneReader::TakeBlock(const std::string& answer, double nowMs) {
    // Checked before anything is copied, so a bad block does not reach staging_.
    if (Wording problem = BlockProblem(answer)) {
        Stop(std::move(problem), QT_TRANSLATE_NOOP("CloneProtocol", "Run the read again"));
        return false;
    }
    // The bytes before the block number are covered by the checksum but not examined: a head
    // other than the usual one goes to the log (again only when it changes) and the read goes on.
    if (const std::string_view head = std::string_view(answer).substr(3, 4);
        head != kFrameHead && head != unusualHead_) {
        unusualHead_ = head;
        Note("Block " + std::to_string(exchange_ - 1) + " from the VR-120 began " + HexBytes(head) +
             ", not 03 03 00 00 as usual; the read goes on.");
    }
    const int number = static_cast<unsigned char>(answer[7]);
    // Block n fills image bytes 32n..32n+31: blocks come in order, each once (checked above).
    if (number < kImageBlocks) {
        // Block 10 goes to bytes 320 to 351.
        std::copy(answer.begin() + 8, answer.begin() + 40,
                  staging_.begin() + static_cast<std::ptrdiff_t>(number) * kBlockDataSize);
        ++stored_;
    }
    percent_ = exchange_ * 100 / kCloneBlocks;
    SetStatus("Reading from VR-120: " + std::to_string(percent_) + "% complete...");
    // Done before the next exchange begins, so that a longer wait already holds before the next
    // request.
    if (fast_) MeasureQuietTime();
    NextExchange(nowMs);
    return true;
}

void CloneReader::NextExchange(double nowMs) {
    shortAnswers_ = 0;
    // After the last exchange exchange_ stays where it is, and the final answer is awaited instead
    // of a block.
    if (exchange_ < kCloneBlocks) {
        ++exchange_;
        Request(nowMs, Step::Answer);
    } else {
        Request(nowMs, Step::Final);
    }
}

void CloneReader::Request(double nowMs, Step next) {
    // The next answer gets a pause of its own, counted from its own first bytes.
    elevenAtMs_.reset();
    if (fast_) {
        // At the fast pace the request is not sent yet: SettleBeforeRequest sends it once the line
        // is quiet and then goes on with the step remembered here.
        settleNext_ = next;
        settleSinceMs_ = nowMs;
        step_ = Step::Settling;
        return;
    }
    step_ = next;
    SendRequest(nowMs);
}

void CloneReader::SendRequest(double nowMs) {
    Send(kReadRequest);
    // Starts the silence time that AwaitMore measures.
    waitSinceMs_ = nowMs;
}

// ---- the standard pace --------------------------------------------------------------------

bool CloneReader::StandardAnswer(double nowMs) {
    if (InBufferCount() < kShortAnswerSize) return AwaitMore(nowMs);
    // Counted from the moment the short size is first seen. The rest of a block answer has this
    // long to arrive before its size is judged.
    pauseEndMs_ = nowMs + timing_.pauseMs;
    step_ = Step::Pausing;
    return true;
}

// ---- the fast pace ------------------------------------------------------------------------

// A block answer is taken once it is whole and the line has been quiet for G; anything shorter
// keeps the standard pause, and any doubt hands the answer to the standard pace.
bool CloneReader::FastAnswer(double nowMs) {
    if (InBufferCount() < kShortAnswerSize) return AwaitMore(nowMs);
    // Set once per request: later calls for the same answer must not push the end of the pause
    // back.
    if (!elevenAtMs_) elevenAtMs_ = nowMs;
    pauseEndMs_ = *elevenAtMs_ + timing_.pauseMs;
    if (InBufferCount() < kBlockAnswerSize) {
        if (nowMs < pauseEndMs_) {
            wakeAt_ = pauseEndMs_;
            return false;
        }
        // Exactly the short size is the receiver's usual answer without a block and keeps the fast
        // pace; a size between that and a block answer does not.
        if (InBufferCount() > kShortAnswerSize)
            ToStandardPacing("an answer of " + std::to_string(InBufferCount()) + " bytes");
        step_ = Step::Pausing;
        return true;
    }
    if (Quiet(nowMs)) {
        // The answer is only looked at here, not taken, so after a switch the standard pace finds
        // the same bytes and judges them by its own rules.
        if (const std::string anomaly = FastAnomaly(Peek()); !anomaly.empty()) {
            ToStandardPacing(anomaly);
            step_ = Step::Pausing;
            return true;
        }
        return TakeBlock(TakeAll(), nowMs);
    }
    // One quiet time beyond the pause. If the pause were 300 ms and the quiet time 40, an answer
    // first seen at 1000 would be given up at 1340 should bytes still be coming.
    const double giveUpMs = pauseEndMs_ + quietMs_;
    if (nowMs >= giveUpMs) {
        ToStandardPacing("bytes were still arriving " + FormatMs(nowMs - *elevenAtMs_) +
                         " ms into an answer");
        step_ = Step::Pausing;
        return true;
    }
    wakeAt_ = std::min(lastByteAtMs_ + quietMs_, giveUpMs);
    return false;
}

// Before a request the receive buffer is empty and the line quiet for G: a byte still arriving
// would meet the request on the single wire.
bool CloneReader::SettleBeforeRequest(double nowMs) {
    // The late bytes are thrown away and the pace changes, but this request still waits for the
    // quiet line below.
    if (InBufferCount() > 0) {
        const std::size_t late = TakeAll().size();
        ToStandardPacing(ByteCount(late) + " came after an answer was taken");
    }
    if (Quiet(nowMs)) {
        step_ = settleNext_;
        SendRequest(nowMs);
        return true;
    }
    // Counted from the start of the settling and not from the last byte as in AwaitMore; otherwise
    // a line that never falls quiet would hold the read for ever.
    if (nowMs >= settleSinceMs_ + timing_.silenceTimeoutMs) {
        Stop([seconds = timing_.silenceTimeoutMs / 1000](const Translator& tr) {
            return SayCount(tr, kContext, kKeptSending, seconds);
        });
        return false;
    }
    wakeAt_ = std::min(lastByteAtMs_ + quietMs_, settleSinceMs_ + timing_.silenceTimeoutMs);
    return false;
}

// Gives the reason to leave the fast pace, or an empty text. None of these ends the read by
// itself: an odd echo or head is let through at the standard pace, while a wrong block number is
// found again by BlockProblem, which stops the read.
std::string CloneReader::FastAnomaly(std::string_view answer) const {
    if (answer.substr(0, 3) != kReadRequest)
        return "the answer began " + HexBytes(answer.substr(0, 3)) + ", not the echo 03 06 09";
    if (answer.substr(3, 4) != kFrameHead)
        return "a block answer began " + HexBytes(answer.substr(3, 4)) + ", not 03 03 00 00";
    const int number = static_cast<unsigned char>(answer[7]);
    if (number != exchange_ - 1)
        return "block " + std::to_string(number) + " came where block " +
               std::to_string(exchange_ - 1) + " was due";
    // A stored block with a bad checksum stops the read (TakeBlock); a dropped one is no
    // reason to stop, but the line is not to be trusted at the fast pace.
    if (number >= kImageBlocks &&
        ChecksumValue(answer, 3, 39) != static_cast<unsigned char>(answer[40]))
        return "block " + std::to_string(number) + " has a bad checksum";
    return {};
}

void CloneReader::Arrived(std::size_t sizeBefore, double previousByteAtMs, double nowMs) {
    if (!fast_) return;
    // Gaps inside one message only: the wait for the opening message and the receiver's time
    // between the echo of a request and its answer say nothing of how the line delivers.
    const bool inside =
        (step_ == Step::Opening && sizeBefore > 0 && sizeBefore < kOpeningMessageSize) ||
        (step_ == Step::Answer && sizeBefore > kReadRequest.size());
    if (inside) largestGapMs_ = std::max(largestGapMs_, nowMs - previousByteAtMs);
}

void CloneReader::MeasureQuietTime() {
    // A gap below kQuietMarginMs is doubled, a larger one gets the margin added, and the result is
    // kept between kQuietMinMs and kQuietMaxMs.
    const double quiet = std::clamp(std::min(2 * largestGapMs_, largestGapMs_ + kQuietMarginMs),
                                    kQuietMinMs, kQuietMaxMs);
    if (measuredBlocks_ < kQuietMeasureBlocks) {
        // The starting wait holds until enough blocks have been measured; the measured one may
        // then be shorter or longer.
        if (++measuredBlocks_ < kQuietMeasureBlocks) return;
        quietMs_ = quiet;
        Note("Fast read: waits " + FormatMs(quietMs_) +
             " ms after each block (the longest gap between bytes was " + FormatMs(largestGapMs_) +
             " ms).");
        return;
    }
    // The line is watched to the end: a longer gap than any before makes the wait longer (never
    // shorter), before it can split an answer whose tail is still to come.
    if (quiet <= quietMs_) return;
    quietMs_ = quiet;
    Note("Fast read: waits " + FormatMs(quietMs_) + " ms after each block from block " +
         std::to_string(exchange_ + 1) + " (a gap of " + FormatMs(largestGapMs_) +
         " ms between bytes).");
}

// One way: fast_ is not set again, and a second call adds no note. The step is left alone, so the
// caller chooses where the read goes on.
void CloneReader::ToStandardPacing(const std::string& why) {
    if (!fast_) return;
    fast_ = false;
    // During the opening no exchange has begun, and the note then names block 1.
    standardFrom_ = std::max(exchange_, 1);
    Note("Fast read: " + why + " at block " + std::to_string(standardFrom_) + " of " +
         std::to_string(kCloneBlocks) + "; the rest of the read runs at the standard pace.");
}

// ---- CloneWriter --------------------------------------------------------------------------

CloneWriter::CloneWriter(const Image& mem, TransferTiming timing) : mem_(mem), timing_(timing) {}

// The opening message is followed by a pause in which the echo can come back; Advance looks for it
// when the pause is over.
void CloneWriter::Start(double nowMs) {
    if (step_ != Step::Idle || finished()) return;
    Send(kWriteOpening);
    step_ = Step::Opening;
    pauseEndMs_ = nowMs + timing_.pauseMs;
    wakeAt_ = pauseEndMs_;
}

// Sends the frame that frame_ names, so frame_ has to be set first, and starts the pause after
// which Advance moves on.
void CloneWriter::SendFrame(double nowMs) {
    Send(BuildBlockFrame(mem_, frame_));
    pauseEndMs_ = nowMs + timing_.pauseMs;
    wakeAt_ = pauseEndMs_;
}

// An answer counts just while the question is open. No ends the write as cancelled before a frame
// has been sent; yes starts with frame 0, the same way as when the echo was heard.
void CloneWriter::Confirm(bool yes, double nowMs) {
    if (phase() != TransferPhase::AwaitingConfirm) return;
    if (!yes) {
        Finish(TransferPhase::Cancelled);
        return;
    }
    Resume();
    frame_ = 0;
    step_ = Step::Frames;
    SendFrame(nowMs);
}

void CloneWriter::Advance(double nowMs) {
    if (phase() != TransferPhase::Running) return;
    // Whatever the receiver sends is not looked at.
    TakeAll();
    if (step_ == Step::Idle || step_ == Step::Finished || nowMs < pauseEndMs_) return;
    switch (step_) {
    case Step::Opening:
        // The cable echoes every byte sent; silence means nothing is listening.
        if (bytesReceived() == 0) {
            Ask(kNoEchoQuestion);
            return;
        }
        frame_ = 0;
        step_ = Step::Frames;
        SendFrame(nowMs);
        return;
    case Step::Frames:
        // Reported when the frame's pause is over. Dividing by the number of the last frame makes
        // frame 0 show 0 and the last one 100.
        percent_ = frame_ * 100 / (kCloneBlocks - 1);
        SetStatus("Writing To VR-120: " + std::to_string(percent_) + "% complete...");
        // Frames run from 0 to kCloneBlocks - 1; those past the image carry FF from
        // BuildBlockFrame.
        if (++frame_ < kCloneBlocks) {
            SendFrame(nowMs);
            return;
        }
        // The closing message goes out twice with a pause between. The second one, in the step
        // below, is queued right before Finish, which leaves it in the outbox for sending.
        Send(kWriteClosing);
        step_ = Step::Closing;
        pauseEndMs_ = nowMs + timing_.pauseMs;
        wakeAt_ = pauseEndMs_;
        return;
    case Step::Closing:
        Send(kWriteClosing);
        step_ = Step::Finished;
        SetStatus("Write To VR-120 complete.");
        Finish(TransferPhase::Done);
        return;
    default:
        return;
    }
}

} // namespace de120
