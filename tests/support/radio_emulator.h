// A VR-120 on a pseudo-terminal, for end-to-end tests of the clone read and write.
//
// The emulator opens a pseudo-terminal and plays the receiver's side on the master end; the
// program under test opens the slave end (devicePath()) as its serial port. Like the clone
// cable, it echoes every byte the program sends, so a block answer reads as 41 bytes: the
// 3 echoed request bytes, then the 38-byte frame.
//
// Send mode plays the receiver's clone send (the program reads): once the program has opened
// the port and set it to 9600 baud, 8 data bits, 1 stop bit, it sends its 8-byte
// opening message and answers each request 03 06 09 with the next block.
// Receive mode plays a receiver waiting in clone mode (the program writes) and records what it
// got.
//
// Written independently of the program's protocol code, so that the two check each other.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace de120::test {

struct RadioFaults {
    int shortAnswerAt = -1;    // this request (from 0) gets an 8-byte answer, not its block
    int longAnswerAt = -1;     // this request's block answer gets 19 extra bytes
    int badChecksumBlock = -1; // this block is sent with its checksum one off
    int stallAt = -1;          // from this request on nothing is answered (echo goes on)
    std::string afterOpening;  // bytes sent right after the opening message
    bool echo = true;          // the cable's echo of what the program sends
    bool lineRate = false;     // bytes leave at 11 bit times each at 9600 baud
    int answerDelayMs = 0;     // the receiver's time before each answer
    bool sendOpening = true;   // false: the clone send never starts
    int shortAnswerEvery = 0;  // every n-th request (n, 2n, ...) gets an 8-byte answer
    int longAnswerEvery = 0;   // every n-th block answer gets 19 extra bytes (1: all)
    // Delivery as behind a USB-serial adapter: bytes off the wire are held and handed over
    // together this many ms after the first of them came (its latency timer); 0: at once.
    int burstMs = 0;
    // Another receiver's layout: the opening message it sends and the 4 bytes before each block
    // number (covered by the checksum); empty: the usual 0C 01 41 31 38 12 00 C9 and 03 03 00 00.
    std::string opening;
    std::string frameHead;
    // A device that sends all the time (a GPS receiver on the wrong port): a sentence after
    // another at the line's pace, from the start, for ever.
    bool keepsSending = false;
};

class RadioEmulator {
  public:
    enum class Mode { Send, Receive };
    static constexpr int kBlocks = 240;
    static constexpr int kMemorySize = kBlocks * 32;

    // memory: the receiver's clone memory for Send mode (7680 bytes; shorter is padded with
    // FF). Unused in Receive mode.
    RadioEmulator(Mode mode, std::string memory = {}, RadioFaults faults = {});
    ~RadioEmulator();
    RadioEmulator(const RadioEmulator&) = delete;
    RadioEmulator& operator=(const RadioEmulator&) = delete;

    // Opens the pseudo-terminal and starts playing. False with a reason when that fails.
    bool Start(std::string* error = nullptr);
    void Stop();
    const std::string& devicePath() const { return devicePath_; }

    // Waits until the exchange is over (Send: the program's last request came; Receive: the
    // second closing message came) or timeoutMs passed. True when it is over.
    bool WaitUntilFinished(int timeoutMs) const;
    bool finished() const { return finished_; }

    // What the program did.
    std::string received() const;              // every byte the program sent
    int requests() const { return requests_; } // Send mode: requests 03 06 09 seen
    // Send mode: bytes from the program that came while the receiver's message (the opening
    // message or an answer) was still on the wire or about to be sent: on the single wire of
    // the clone cable they would have collided with it.
    int busyWireSends() const { return busyWireSends_; }
    // How late the emulator itself was: the most milliseconds by which a byte was handed to the
    // pseudo-terminal after its time on the wire had come (0 without --line-rate).
    double latestByteMs() const { return latestByteMs_; }
    // 9600 baud, 8 data bits, 1 stop bit set on the port (a pseudo-terminal keeps no parity).
    bool lineSettingsSeen() const { return settingsSeen_; }
    // Milliseconds from the opening message (sent in Send mode, received in Receive mode) to
    // the end of the exchange; -1 while not finished.
    double exchangeMs() const;

    // Receive mode: what the received bytes amount to.
    struct WriteReport {
        bool wellFormed = false;
        std::string problem; // the first deviation found
        std::string memory;  // the data bytes of the frames, in block order
        int frames = 0;      // well-formed frames
        double firstFrameGapMs = 0, minFrameGapMs = 0; // gaps between frame starts
    };
    WriteReport ParseWrite() const;

  private:
    void Run();
    void OnBytes(const std::string& bytes, double nowMs);
    void Queue(const std::string& bytes, double nowMs);
    void Flush(double nowMs);
    void NoteLateness(double lateMs);
    void Answer(double nowMs);
    bool PortConfigured() const;
    double NowMs() const;

    Mode mode_;
    std::string memory_;
    RadioFaults faults_;
    int master_ = -1, slave_ = -1;
    std::string devicePath_;
    std::thread thread_;
    std::atomic<bool> stop_{false}, finished_{false}, settingsSeen_{false};
    std::atomic<int> requests_{0}, busyWireSends_{0};
    std::atomic<double> latestByteMs_{0};
    double messageOnWireUntilMs_ = -1; // when the last byte of it leaves
    std::string hold_;                 // bytes held for a burst
    double holdFlushAtMs_ = 0;
    bool outputBlocked_ = false; // the last write left due bytes the terminal did not take
    bool openingSent_ = false;
    double configuredSinceMs_ = -1; // when the port was last seen at the clone settings
    std::string pendingRequest_;
    std::vector<std::pair<double, char>> outQueue_; // (time it is due, byte)
    double lineFreeAtMs_ = 0;
    std::vector<std::pair<double, std::size_t>> pendingAnswers_; // (due, request index)
    int blockSent_ = 0;                                          // next block to send
    mutable std::mutex mutex_;
    std::string received_;
    std::vector<std::pair<double, std::size_t>> arrivals_; // (time, offset in received_)
    double openingAtMs_ = -1, endAtMs_ = -1;
    std::int64_t startNs_ = 0;
};

} // namespace de120::test
