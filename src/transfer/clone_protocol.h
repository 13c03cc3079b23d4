// The clone read and the clone write as state machines. They take the bytes that arrive and the
// time (monotonic milliseconds, with their fraction) and give back the bytes to send, the
// status-line texts and the outcome; they know nothing of ports, timers or event loops. A driver
// (clone_session.h) feeds them from a serial line.
#pragma once

#include "base/core_texts.h"
#include "base/error.h"
#include "image/image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

// The receiver's clone memory: 240 blocks of 32 bytes, of which blocks 0..230 are the image.
inline constexpr int kCloneBlocks = 240;
inline constexpr int kImageBlocks = 231;
inline constexpr int kBlockDataSize = 32;
inline constexpr int kBlockFrameSize = 38;  // 03 03 00 00 n, 32 data bytes, checksum
inline constexpr int kBlockAnswerSize = 41; // 3 echoed request bytes, then a block frame
inline constexpr int kShortAnswerSize = 11; // 3 echoed request bytes, then 8 bytes
inline constexpr int kOpeningMessageSize = 8;
// Short answers in a row for one block after which the read gives up on the receiver.
inline constexpr int kShortAnswerLimit = 20;

// Sum of bytes[first..last] (both included) modulo 256, as decimal text "0".."255".
std::string CalcChecksum(std::string_view bytes, std::size_t first, std::size_t last);

// The program's messages on the line.
inline constexpr std::string_view kReadRequest{"\x03\x06\x09", 3};
inline constexpr std::string_view kWriteOpening{"\x0C\x01\x41\x31\x38\x12\x00\xC9", 8};
inline constexpr std::string_view kWriteClosing{"\x0C\x02\x41\x31\x38\x00\x00\xB8", 8};

// Block frame n (0..239) of a write: 03 03 00 00 n, image bytes 32n..32n+31 (32 bytes FF for
// n >= 231), then the checksum of bytes 0..36.
std::string BuildBlockFrame(const Image& mem, int n);

// Pacing and time limits, in milliseconds. Tests may shorten them; the program uses the defaults.
struct TransferTiming {
    int pauseMs = 100;              // the pause that paces the line
    int openingTimeoutMs = 120'000; // wait for the receiver's opening message
    int silenceTimeoutMs = 5'000;   // any later wait for an answer
};

// How the read paces the receiver. Standard: each answer is taken a fixed pause after its first
// 11 bytes. Fast: a block answer is taken as soon as it is whole and the line has gone quiet
// for the quiet time G, every answer is checked, and the first anomaly returns the rest of the
// read to the standard pacing.
enum class ReadPacing { Standard, Fast };

// One byte on the line: 11 bit times (start, 8 data, parity, stop) at 9600 baud, in ms.
inline constexpr double kByteTimeMs = 11 * 1000.0 / 9600;

// The fast read's quiet time G, in milliseconds: the start value (safe behind USB-serial
// adapters, which deliver bytes in bursts up to 16 ms apart), then, from the largest gap
// between bytes measured in the opening message and the first block answers, twice that gap
// but at most 4 ms more than it, within bounds: at least 2.5 byte times (2.9 ms), so that a
// steady line's next byte, a little late, is never taken for the end of an answer.
inline constexpr double kQuietStartMs = 25;
inline constexpr double kQuietMinMs = 2.5 * kByteTimeMs;
inline constexpr double kQuietMaxMs = 25;
inline constexpr double kQuietMarginMs = 4;
// Block answers, after the opening message, whose gaps between bytes set G; after them a longer
// gap makes G longer.
inline constexpr int kQuietMeasureBlocks = 2;

// Whether message is laid out as the program's own messages of 8 bytes: 0C, a kind, the
// characters A 1 8, two bytes, and the sum of the first seven modulo 256. The receiver's
// messages look so, but the read does not rely on it: another layout is only logged.
bool IsReceiverMessage(std::string_view message);
// Whether bytes are one byte over and over (what a line of zeros or a port held at break gives).
bool IsOneRepeatedByte(std::string_view bytes);

enum class TransferPhase {
    Running,
    AwaitingConfirm, // the machine asks a yes/no question (confirmQuestion()) and waits
    Done,
    Failed,   // message() says why
    Cancelled // by the user or the window closing
};

// What the read and the write share: the outbox, the status texts and the outcome.
class CloneMachine {
  public:
    virtual ~CloneMachine() = default;

    // The port is open: begins the exchange.
    virtual void Start(double nowMs) = 0;
    // Bytes that arrived on the line at nowMs (kept in the machine's receive buffer).
    void Feed(std::string_view bytes, double nowMs);
    // Runs the exchange as far as it can go at this time.
    virtual void Advance(double nowMs) = 0;
    // The time by which Advance must be called again even when no byte arrives.
    std::optional<double> WakeAt() const { return finished() ? std::nullopt : wakeAt_; }

    // Bytes to send now, in order (emptied by the call).
    std::string TakeToSend();
    // Status-line texts set since the last call, in order (emptied by the call).
    std::vector<std::string> TakeStatusTexts();
    // Notes for the transfer log since the last call, in order (emptied by the call).
    std::vector<std::string> TakeNotes();

    // The user or the program ends the transfer.
    void Cancel();
    void Fail(std::string message);
    // Ends the transfer with a failure whose message is worded when shown: in English by
    // message(), in the user's language by message(translator).
    using Wording = std::function<std::string(const Translator&)>;
    void Fail(Wording wording);
    // The port failed: the transfer ends with the port's error (message() is its text).
    void Fail(Error portError);
    // The answer to the question of AwaitingConfirm.
    virtual void Confirm(bool yes, double nowMs);

    TransferPhase phase() const { return phase_; }
    bool finished() const {
        return phase_ == TransferPhase::Done || phase_ == TransferPhase::Failed ||
               phase_ == TransferPhase::Cancelled;
    }
    const std::string& message() const { return message_; }
    std::string message(const Translator& translator) const;
    // The port's error when a failure of the port ended the transfer.
    const std::optional<Error>& portError() const { return portError_; }
    const std::string& confirmQuestion() const { return question_; }
    int percent() const { return percent_; }
    std::size_t bytesSent() const { return bytesSent_; }
    std::size_t bytesReceived() const { return bytesReceived_; }

  protected:
    void Send(std::string_view bytes);
    void SetStatus(std::string text);
    void Note(std::string text);
    // Called by Feed once bytes arrived: the receive buffer held sizeBefore bytes, the byte before
    // them had arrived at previousByteAtMs.
    virtual void Arrived(std::size_t sizeBefore, double previousByteAtMs, double nowMs);
    // Takes everything in the receive buffer.
    std::string TakeAll();
    std::size_t InBufferCount() const { return inBuffer_.size(); }
    std::string_view Peek() const { return inBuffer_; }
    // Drops the first n bytes of the receive buffer.
    void Drop(std::size_t n) { inBuffer_.erase(0, n); }
    void Finish(TransferPhase phase, std::string message = {});
    void Ask(std::string question);
    void Resume(); // after AwaitingConfirm

    std::optional<double> wakeAt_;
    double lastByteAtMs_ = 0; // when the last byte arrived
    int percent_ = 0;

  private:
    std::string inBuffer_, outBox_;
    std::vector<std::string> statuses_, notes_;
    TransferPhase phase_ = TransferPhase::Running;
    std::string message_, question_;
    Wording wording_; // of a failure; empty: message_ as it is
    std::optional<Error> portError_;
    std::size_t bytesSent_ = 0, bytesReceived_ = 0;
};

// The clone read: the receiver sends its memory block by block, the program paces it. The image
// is built in a staging buffer; the caller copies it into the program's image only when the
// read is Done. Every block answer is checked at either pace: it must carry the block due and,
// for a block of the image, its checksum; anything else stops the read. The opening message and
// the bytes before the block number are not examined: an opening message or a frame head other
// than the usual ones is written to the log with its bytes and the read goes on, except that an
// opening message of one byte over and over (a dead line) stops it.
class CloneReader : public CloneMachine {
  public:
    explicit CloneReader(TransferTiming timing = {}, ReadPacing pacing = ReadPacing::Standard);
    void Start(double nowMs) override;
    void Advance(double nowMs) override;

    const Image& staging() const { return staging_; }
    int storedBlocks() const { return stored_; }
    int exchange() const { return exchange_; } // 1..240 while blocks are read

    // The pacing asked for, and whether the read still runs at the fast pace.
    ReadPacing pacing() const { return pacing_; }
    bool fastPacing() const { return fast_; }
    // The fast read's quiet time G in use, in milliseconds.
    double quietMs() const { return quietMs_; }
    // The exchange (1..240) at which an anomaly returned a fast read to the standard pacing,
    // 0 while it has not.
    int standardFromExchange() const { return standardFrom_; }

  protected:
    void Arrived(std::size_t sizeBefore, double previousByteAtMs, double nowMs) override;

  private:
    enum class Step { Idle, Opening, Answer, Pausing, Completing, Settling, Final, Finished };

    // One step of the exchange at this time: true to go on at once, false to wait (wakeAt_ set)
    // or when the read has ended.
    bool Proceed(double nowMs);

    // Both paces.
    bool AwaitOpening(double nowMs);
    bool TakeAnswerAfterPause(double nowMs);
    bool CompleteAnswer(double nowMs);
    bool AwaitFinalAnswer(double nowMs);
    // Waits for the answer to the last request; fails after the time of silence.
    bool AwaitMore(double nowMs);
    // A whole block answer: checked, stored, and the next request; false when it stopped the
    // read.
    bool TakeBlock(const std::string& answer, double nowMs);
    // What is wrong with a block answer at either pace; empty when nothing is.
    Wording BlockProblem(std::string_view answer) const;
    void NextExchange(double nowMs);
    // Sends the next request and goes on with step next; at the fast pace, once the receive
    // buffer is empty and the line has been quiet for G.
    void Request(double nowMs, Step next);
    void SendRequest(double nowMs);
    // Ends the read: what went wrong, that the image was kept, and what to do.
    void Stop(Wording what, const char* advice = nullptr);

    // The standard pace: each answer is taken the pause after its first 11 bytes.
    bool StandardAnswer(double nowMs);

    // The fast pace.
    bool FastAnswer(double nowMs);
    bool SettleBeforeRequest(double nowMs);
    // (Compared with the very sum a wake-up is set to, so that waking then finds it so.)
    bool Quiet(double nowMs) const { return nowMs >= lastByteAtMs_ + quietMs_; }
    // What the fast pace does not trust in a whole block answer (besides BlockProblem); empty
    // when nothing.
    std::string FastAnomaly(std::string_view answer) const;
    // The rest of the read runs at the standard pace.
    void ToStandardPacing(const std::string& why);
    void MeasureQuietTime();

    TransferTiming timing_;
    Step step_ = Step::Idle;
    Image staging_{};
    int stored_ = 0;
    int exchange_ = 0;
    int shortAnswers_ = 0; // in a row, for the current block
    double startedAtMs_ = 0, waitSinceMs_ = 0, pauseEndMs_ = 0;
    std::string answer_;      // a block answer being completed
    std::string unusualHead_; // the last frame head other than 03 03 00 00 that was logged

    ReadPacing pacing_;
    bool fast_ = false;
    double quietMs_ = kQuietStartMs;
    double largestGapMs_ = 0;
    int measuredBlocks_ = 0;
    int standardFrom_ = 0;
    std::optional<double> elevenAtMs_; // when the answer awaited had 11 bytes
    Step settleNext_ = Step::Answer;
    double settleSinceMs_ = 0;
};

// The clone write: the program sends an opening message, 240 paced block frames and the closing
// message twice. Nothing the receiver sends is looked at, except that the cable's echo of the
// opening message tells whether anything is connected.
class CloneWriter : public CloneMachine {
  public:
    // The image is copied: what is sent is the image as it was when the write began.
    explicit CloneWriter(const Image& mem, TransferTiming timing = {});
    void Start(double nowMs) override;
    void Advance(double nowMs) override;
    void Confirm(bool yes, double nowMs) override;

    static constexpr std::size_t kTotalBytes =
        2 * kWriteClosing.size() + kWriteOpening.size() + kCloneBlocks * kBlockFrameSize;

  private:
    enum class Step { Idle, Opening, Frames, Closing, Finished };
    void SendFrame(double nowMs);

    Image mem_;
    TransferTiming timing_;
    Step step_ = Step::Idle;
    int frame_ = 0; // the frame whose pause is running
    double pauseEndMs_ = 0;
};

// The question asked when the cable echoed nothing of the opening message.
inline constexpr const char* kNoEchoQuestion =
    "No echo from the clone cable: is the VR-120 connected and in clone mode?";

} // namespace de120
