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
    lastByteAtMs_ = nowMs;
    if (!finished()) inBuffer_.append(bytes);
}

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

CloneReader::CloneReader(TransferTiming timing) : timing_(timing) {}

void CloneReader::Start(std::int64_t nowMs) {
    if (step_ != Step::Idle || finished()) return;
    startedAtMs_ = nowMs;
    step_ = Step::Opening;
    SetStatus("Listening...");
    Advance(nowMs);
}

void CloneReader::SendRequest(std::int64_t nowMs) {
    Send(kReadRequest);
    waitSinceMs_ = nowMs;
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
        step_ = Step::Answer;
    } else {
        step_ = Step::Final;
    }
    SendRequest(nowMs);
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
                // The opening message is taken whole and not looked at; anything after it
                // belongs to the first answer.
                Drop(kOpeningMessageSize);
                exchange_ = 1;
                step_ = Step::Answer;
                SendRequest(nowMs);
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
                step_ = Step::Answer;
                SendRequest(nowMs);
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
        case Step::Final:
            if (InBufferCount() >= kShortAnswerSize) {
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
