// The cable test as a state machine: the clone cable joins the computer's send and receive
// lines on the receiver's single wire, so every byte the program sends comes back to it. The
// check sends a short pattern and compares what comes back. Driven like a clone transfer
// (clone_session.h); Done when the cable works, Failed with the reason otherwise.
#pragma once

#include "transfer/clone_protocol.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace de120 {

// The pattern the check sends: every bit pattern a byte of the wire can carry in a few bytes
// (alternating bits, all zeros, all ones, nibbles). It holds none of the bytes that begin a
// clone message (03, 0C), so a receiver waiting in clone mode takes nothing from it.
inline constexpr std::string_view kCablePattern{
    "\x55\xAA\x00\xFF\x5A\xA5\xF0\x0F\x33\xCC\x66\x99\x81\x7E\x18\xE7", 16};

inline constexpr const char* kCableWorks = "The cable works.";
inline constexpr const char* kCableNoEcho =
    "Nothing came back. Check that the cable is plugged into the computer and the receiver's "
    "clone socket; the receiver need not be in clone mode for this test.";

enum class CableVerdict {
    Pending,
    Works,        // the pattern came back exactly
    NoEcho,       // nothing came back
    Partial,      // the start of the pattern came back, the rest did not
    Garbled,      // bytes came back, but not those sent
    Extra,        // the pattern came back, followed by bytes nobody sent
    KeepsSending, // bytes kept coming past the time or the amount the check listens for
};

inline constexpr const char* kCableKeepsSending =
    "Something on this port keeps sending; it is not the clone cable or the receiver is sending.";

struct CableCheckTiming {
    int echoTimeoutMs = 1000; // from the send to the end of the wait for the echo
    int quietMs = 100;        // the line's quiet time after the last byte before the verdict
    // A line that never goes quiet (a GPS receiver on the wrong port) is listened to this long
    // after the send, and for this many bytes at most, then judged as one that keeps sending.
    int listenLimitMs = 3000;
    std::size_t byteLimit = 4096;
};

class CableCheck : public CloneMachine {
  public:
    explicit CableCheck(CableCheckTiming timing = {});
    void Start(double nowMs) override;
    void Advance(double nowMs) override;

    CableVerdict verdict() const { return verdict_; }
    // Every byte that came back, in order (at most the byte limit).
    const std::string& echoed() const { return echoed_; }

  protected:
    void Arrived(std::size_t sizeBefore, double previousByteAtMs, double nowMs) override;

  private:
    void Decide(CableVerdict verdict);

    CableCheckTiming timing_;
    double sentAtMs_ = 0;
    bool started_ = false;
    std::string echoed_;
    CableVerdict verdict_ = CableVerdict::Pending;
};

// The verdict on what came back for the pattern sent, and its text for the user.
CableVerdict JudgeEcho(std::string_view sent, std::string_view echoed);
std::string CableVerdictText(CableVerdict verdict, std::string_view sent, std::string_view echoed);

} // namespace de120
