#include "transfer/clone_protocol.h"

#include <algorithm>
#include <cstdio>

namespace de120 {

namespace {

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

std::string ByteCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

const std::string kImageLeftAsItWas = "The read was stopped and the image was left as it was.";

} // namespace

std::string CalcChecksum(std::string_view bytes, std::size_t first, std::size_t last) {
    return std::to_string(ChecksumValue(bytes, first, last));
}

std::string BuildBlockFrame(const Image& mem, int n) {
    std::string frame = {'\x03', '\x03', '\x00', '\x00', static_cast<char>(n)};
    if (n >= 0 && n < kImageBlocks) {
        const auto* data = mem.data() + static_cast<std::size_t>(n) * kBlockDataSize;
        frame.append(reinterpret_cast<const char*>(data), kBlockDataSize);
    } else {
        frame.append(kBlockDataSize, '\xFF');
    }
    frame.push_back(static_cast<char>(std::stoi(CalcChecksum(frame, 0, 36))));
    return frame;
}

// ---- CloneMachine -------------------------------------------------------------------------

void CloneMachine::Feed(std::string_view bytes, std::int64_t nowMs) {
    if (bytes.empty()) return;
    bytesReceived_ += bytes.size();
    const std::int64_t previous = lastByteAtMs_;
    lastByteAtMs_ = nowMs;
    if (finished()) return;
    const std::size_t before = inBuffer_.size();
    inBuffer_.append(bytes);
    Arrived(before, previous, nowMs);
}

void CloneMachine::Arrived(std::size_t, std::int64_t, std::int64_t) {}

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

void CloneMachine::Fail(std::string message) {
    if (!finished()) Finish(TransferPhase::Failed, std::move(message));
}

void CloneMachine::Fail(Error portError) {
    if (finished()) return;
    Finish(TransferPhase::Failed, portError.text());
    portError_ = std::move(portError);
}

void CloneMachine::Confirm(bool, std::int64_t) {}

void CloneMachine::Send(std::string_view bytes) {
    outBox_.append(bytes);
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

void CloneMachine::Finish(TransferPhase phase, std::string message) {
    phase_ = phase;
    message_ = std::move(message);
    wakeAt_.reset();
    inBuffer_.clear();
    if (phase == TransferPhase::Cancelled) outBox_.clear(); // nothing more goes out
}

void CloneMachine::Ask(std::string question) {
    question_ = std::move(question);
    phase_ = TransferPhase::AwaitingConfirm;
    wakeAt_.reset();
}

void CloneMachine::Resume() {
    question_.clear();
    phase_ = TransferPhase::Running;
}

// ---- CloneReader --------------------------------------------------------------------------

CloneReader::CloneReader(TransferTiming timing, ReadPacing pacing)
    : timing_(timing), pacing_(pacing), fast_(pacing == ReadPacing::Fast) {}

void CloneReader::Start(std::int64_t nowMs) {
    if (step_ != Step::Idle || finished()) return;
    startedAtMs_ = nowMs;
    step_ = Step::Opening;
    SetStatus("Listening...");
    if (fast_)
        Note("Fast read: quiet time G " + std::to_string(quietMs_) +
             " ms until the line has been measured.");
    Advance(nowMs);
}

void CloneReader::Arrived(std::size_t sizeBefore, std::int64_t previousByteAtMs,
                          std::int64_t nowMs) {
    if (!fast_ || measuredBlocks_ >= kQuietMeasureBlocks) return;
    // Gaps inside one message only: the wait for the opening message and the receiver's time
    // between the echo of a request and its answer say nothing of how the line delivers.
    const bool inside =
        (step_ == Step::Opening && sizeBefore > 0 && sizeBefore < kOpeningMessageSize) ||
        (step_ == Step::Answer && sizeBefore > kReadRequest.size());
    if (inside) largestGapMs_ = std::max(largestGapMs_, static_cast<int>(nowMs - previousByteAtMs));
}

void CloneReader::ToStandardPacing(const std::string& why) {
    if (!fast_) return;
    fast_ = false;
    standardFrom_ = std::max(exchange_, 1);
    Note("Fast read: " + why + " at block " + std::to_string(standardFrom_) + " of " +
         std::to_string(kCloneBlocks) + "; the rest of the read runs at the standard pace.");
}

void CloneReader::BlockTakenFast() {
    if (measuredBlocks_ >= kQuietMeasureBlocks) return;
    if (++measuredBlocks_ < kQuietMeasureBlocks) return;
    quietMs_ = std::clamp(2 * largestGapMs_, kQuietMinMs, kQuietMaxMs);
    Note("Fast read: quiet time G " + std::to_string(quietMs_) + " ms (largest gap between bytes " +
         std::to_string(largestGapMs_) + " ms).");
}

std::string CloneReader::AnswerAnomaly(std::string_view answer) const {
    auto hex = [&](std::size_t first, std::size_t count) {
        std::string text;
        for (std::size_t i = first; i < first + count; ++i)
            text += (text.empty() ? "" : " ") + Hex2(static_cast<unsigned char>(answer[i]));
        return text;
    };
    if (answer.substr(0, 3) != kReadRequest)
        return "the answer began " + hex(0, 3) + ", not the echo 03 06 09";
    if (answer.substr(3, 4) != std::string_view("\x03\x03\x00\x00", 4))
        return "a block answer began " + hex(3, 4) + ", not 03 03 00 00";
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

void CloneReader::SendRequest(std::int64_t nowMs) {
    Send(kReadRequest);
    waitSinceMs_ = nowMs;
}

void CloneReader::Request(std::int64_t nowMs, Step next) {
    elevenAtMs_.reset();
    if (fast_) {
        settleNext_ = next;
        settleSinceMs_ = nowMs;
        step_ = Step::Settling;
        return;
    }
    step_ = next;
    SendRequest(nowMs);
}

bool CloneReader::SilenceExpired(std::int64_t nowMs) const {
    return nowMs - std::max(waitSinceMs_, lastByteAtMs_) >= timing_.silenceTimeoutMs;
}

void CloneReader::TakeBlock(const std::string& answer) {
    const int number = static_cast<unsigned char>(answer[7]);
    if (number < kImageBlocks) {
        const int sent = static_cast<unsigned char>(answer[40]);
        const int computed = ChecksumValue(answer, 3, 39);
        if (sent != computed) {
            Fail("Block " + std::to_string(number) + " from the VR-120 has a bad checksum (" +
                 Hex2(sent) + " received, " + Hex2(computed) + " computed). " + kImageLeftAsItWas +
                 " Run the read again.");
            return;
        }
        // Blocks are stored in arrival order; a receiver that repeats block numbers cannot
        // make the read write past the image.
        if (stored_ < kImageBlocks) {
            std::copy(answer.begin() + 8, answer.begin() + 40,
                      staging_.begin() + static_cast<std::ptrdiff_t>(stored_) * kBlockDataSize);
            ++stored_;
        }
    }
    percent_ = exchange_ * 100 / kCloneBlocks;
    SetStatus("Reading from VR-120: " + std::to_string(percent_) + "% complete...");
}

void CloneReader::AfterExchanges(std::int64_t nowMs) {
    shortAnswers_ = 0;
    if (exchange_ < kCloneBlocks) {
        ++exchange_;
        Request(nowMs, Step::Answer);
    } else {
        Request(nowMs, Step::Final);
    }
}

void CloneReader::Advance(std::int64_t nowMs) {
    if (phase() != TransferPhase::Running) return;
    for (;;) {
        switch (step_) {
        case Step::Idle:
        case Step::Finished:
            return;
        case Step::Opening:
            if (InBufferCount() >= kOpeningMessageSize) {
                if (fast_ && InBufferCount() > kOpeningMessageSize)
                    ToStandardPacing(ByteCount(InBufferCount() - kOpeningMessageSize) +
                                     " came after the opening message");
                if (fast_ && !Quiet(nowMs)) {
                    wakeAt_ = lastByteAtMs_ + quietMs_;
                    return;
                }
                // The opening message is taken whole and not looked at; anything after it
                // belongs to the first answer.
                Drop(kOpeningMessageSize);
                exchange_ = 1;
                Request(nowMs, Step::Answer);
                continue;
            }
            if (nowMs - startedAtMs_ >= timing_.openingTimeoutMs) {
                Fail("The VR-120 did not answer within " +
                     std::to_string(timing_.openingTimeoutMs / 1000) +
                     " seconds: its clone send never started. Check the cable and the port, "
                     "then run the read again and press [Mode] on the VR-120.");
                return;
            }
            wakeAt_ = startedAtMs_ + timing_.openingTimeoutMs;
            return;
        case Step::Answer:
            if (fast_ && InBufferCount() >= kShortAnswerSize) {
                // A block answer is taken once it is whole and the line has been quiet for G;
                // anything shorter keeps the standard pause.
                if (!elevenAtMs_) elevenAtMs_ = nowMs;
                pauseEndMs_ = *elevenAtMs_ + timing_.pauseMs;
                const std::int64_t giveUpMs = pauseEndMs_ + quietMs_;
                if (InBufferCount() >= kBlockAnswerSize) {
                    if (Quiet(nowMs)) {
                        const std::string anomaly = AnswerAnomaly(Peek());
                        if (anomaly.empty()) {
                            TakeBlock(TakeAll());
                            if (finished()) return;
                            BlockTakenFast();
                            AfterExchanges(nowMs);
                            continue;
                        }
                        ToStandardPacing(anomaly);
                        step_ = Step::Pausing;
                        continue;
                    }
                    if (nowMs >= giveUpMs) {
                        ToStandardPacing("bytes were still arriving " +
                                         std::to_string(nowMs - *elevenAtMs_) +
                                         " ms into an answer");
                        step_ = Step::Pausing;
                        continue;
                    }
                    wakeAt_ = std::min(lastByteAtMs_ + quietMs_, giveUpMs);
                    return;
                }
                if (nowMs >= pauseEndMs_) {
                    if (InBufferCount() > kShortAnswerSize)
                        ToStandardPacing("an answer of " + std::to_string(InBufferCount()) +
                                         " bytes");
                    step_ = Step::Pausing;
                    continue;
                }
                wakeAt_ = pauseEndMs_;
                return;
            }
            if (InBufferCount() >= kShortAnswerSize) {
                pauseEndMs_ = nowMs + timing_.pauseMs;
                step_ = Step::Pausing;
                continue;
            }
            break;
        case Step::Pausing: {
            if (nowMs < pauseEndMs_) {
                wakeAt_ = pauseEndMs_;
                return;
            }
            std::string answer = TakeAll();
            if (answer.size() == kShortAnswerSize) {
                // A receiver that keeps answering without a block would keep the read going
                // for ever.
                if (++shortAnswers_ >= kShortAnswerLimit) {
                    step_ = Step::Finished;
                    Fail("The VR-120 answered " + std::to_string(kShortAnswerLimit) +
                         " times without sending block " + std::to_string(exchange_) +
                         ". The read was stopped; the image was left as it was.");
                    return;
                }
                // An answer without a block: ask again, the exchange does not count.
                Request(nowMs, Step::Answer);
                continue;
            }
            if (answer.size() < kBlockAnswerSize) {
                answer_ = std::move(answer);
                step_ = Step::Completing;
                waitSinceMs_ = nowMs;
                continue;
            }
            TakeBlock(answer);
            if (finished()) return;
            AfterExchanges(nowMs);
            continue;
        }
        case Step::Completing:
            answer_ += TakeAll();
            if (answer_.size() >= kBlockAnswerSize) {
                TakeBlock(answer_);
                answer_.clear();
                if (finished()) return;
                AfterExchanges(nowMs);
                continue;
            }
            break;
        case Step::Settling:
            // Before a request the receive buffer is empty and the line quiet for G: a byte
            // still arriving would meet the request on the single wire.
            if (InBufferCount() > 0) {
                const std::size_t late = TakeAll().size();
                ToStandardPacing(ByteCount(late) + " came after an answer was taken");
            }
            if (Quiet(nowMs)) {
                step_ = settleNext_;
                SendRequest(nowMs);
                continue;
            }
            if (nowMs - settleSinceMs_ >= timing_.silenceTimeoutMs) {
                Fail("The VR-120 kept sending for " +
                     std::to_string(timing_.silenceTimeoutMs / 1000) +
                     " seconds after an answer. " + kImageLeftAsItWas);
                return;
            }
            wakeAt_ = std::min(lastByteAtMs_ + quietMs_, settleSinceMs_ + timing_.silenceTimeoutMs);
            return;
        case Step::Final:
            if (InBufferCount() >= kShortAnswerSize) {
                if (fast_) {
                    // The last request too waits for a quiet line, at most the standard pause.
                    if (!elevenAtMs_) elevenAtMs_ = nowMs;
                    const std::int64_t until = *elevenAtMs_ + timing_.pauseMs;
                    if (!Quiet(nowMs) && nowMs < until) {
                        wakeAt_ = std::min(lastByteAtMs_ + quietMs_, until);
                        return;
                    }
                }
                TakeAll();
                Send(kReadRequest);
                step_ = Step::Finished;
                if (stored_ < kImageBlocks) {
                    Fail("The VR-120 sent only " + std::to_string(stored_) + " of the " +
                         std::to_string(kImageBlocks) + " blocks of the image. " +
                         kImageLeftAsItWas);
                    return;
                }
                SetStatus("Read from VR-120 complete.");
                Finish(TransferPhase::Done);
                return;
            }
            break;
        }
        // Waiting for an answer: ends after a time of silence.
        if (SilenceExpired(nowMs)) {
            const std::string where = step_ == Step::Final
                                          ? "after the last block"
                                          : "at block " + std::to_string(exchange_) + " of " +
                                                std::to_string(kCloneBlocks);
            Fail("The VR-120 did not answer for " +
                 std::to_string(timing_.silenceTimeoutMs / 1000) + " seconds (" + where + "). " +
                 kImageLeftAsItWas);
            return;
        }
        wakeAt_ = std::max(waitSinceMs_, lastByteAtMs_) + timing_.silenceTimeoutMs;
        return;
    }
}

// ---- CloneWriter --------------------------------------------------------------------------

CloneWriter::CloneWriter(const Image& mem, TransferTiming timing) : mem_(mem), timing_(timing) {}

void CloneWriter::Start(std::int64_t nowMs) {
    if (step_ != Step::Idle || finished()) return;
    Send(kWriteOpening);
    step_ = Step::Opening;
    pauseEndMs_ = nowMs + timing_.pauseMs;
    wakeAt_ = pauseEndMs_;
}

void CloneWriter::SendFrame(std::int64_t nowMs) {
    Send(BuildBlockFrame(mem_, frame_));
    pauseEndMs_ = nowMs + timing_.pauseMs;
    wakeAt_ = pauseEndMs_;
}

void CloneWriter::Confirm(bool yes, std::int64_t nowMs) {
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

void CloneWriter::Advance(std::int64_t nowMs) {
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
        percent_ = frame_ * 100 / (kCloneBlocks - 1);
        SetStatus("Writing To VR-120: " + std::to_string(percent_) + "% complete...");
        if (++frame_ < kCloneBlocks) {
            SendFrame(nowMs);
            return;
        }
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
