/*
 * Judges a cable by the echo of a fixed pattern, without touching a port itself. Start queues the
 * pattern, Arrived gathers what comes back into echoed_, and Advance decides once the line has
 * gone quiet or a limit has passed. Decide turns the verdict into the machine's final phase and
 * message. Advance has to be called after bytes are fed as well as at wakeAt_, since Arrived
 * decides nothing and sets no wake time.
 */
#include "transfer/cable_check.h"

#include <algorithm>

namespace de120 {

namespace {

// The four-iterator form of std::mismatch stops at the end of the shorter text, so either length
// is fine.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(ia - a.begin());
}

} // namespace

CableVerdict JudgeEcho(std::string_view sent, std::string_view echoed) {
    // Asked first, because an empty echo is also a prefix of the pattern and would come out as
    // Partial below.
    if (echoed.empty()) return CableVerdict::NoEcho;
    if (echoed == sent) return CableVerdict::Works;
    const std::size_t same = CommonPrefix(sent, echoed);
    // Equality is ruled out by now, so a full match means a longer echo. Of 16 bytes sent, 10
    // right ones alone give Partial, 18 that begin with the pattern give Extra, and 16 with the
    // third one wrong give Garbled with 2 right.
    if (same == sent.size()) return CableVerdict::Extra;
    if (same == echoed.size()) return CableVerdict::Partial;
    return CableVerdict::Garbled;
}

std::string CableVerdictText(CableVerdict verdict, std::string_view sent, std::string_view echoed) {
    const std::string counts =
        std::to_string(echoed.size()) + " of the " + std::to_string(sent.size()) + " bytes sent";
    switch (verdict) {
    case CableVerdict::Works:
        return kCableWorks;
    case CableVerdict::NoEcho:
        return kCableNoEcho;
    case CableVerdict::Partial:
        return "Only " + counts +
               " came back. The cable or its plug has a loose contact, or the adapter drops "
               "bytes: check the plugs, then try another USB socket or another cable.";
    case CableVerdict::Garbled:
        return "What came back differs from what was sent (" + std::to_string(echoed.size()) +
               " bytes for " + std::to_string(sent.size()) + ", the first " +
               std::to_string(CommonPrefix(sent, echoed)) +
               " right). The port runs at another speed than the cable (another program may "
               "have changed it, or the adapter does not support 9600 baud with even parity), "
               "or the cable is faulty: close other programs that use the port and try again, "
               "then try another cable.";
    case CableVerdict::Extra:
        // The unsigned difference holds because Extra means that more bytes came than were sent;
        // another verdict must not use it.
        return "The cable echoed the test, but " + std::to_string(echoed.size() - sent.size()) +
               " more bytes came that were not sent: the receiver may be sending (switch it off "
               "and on again), or the line picks up noise.";
    case CableVerdict::KeepsSending:
        return kCableKeepsSending;
    case CableVerdict::Pending:
        break;
    }
    return {};
}

CableCheck::CableCheck(CableCheckTiming timing) : timing_(timing) {}

// A second call is ignored, so the pattern goes out once and the limits keep counting from the
// first call.
void CableCheck::Start(double nowMs) {
    if (started_) return;
    started_ = true;
    sentAtMs_ = nowMs;
    SetStatus("Testing the cable...");
    Send(kCablePattern);
    wakeAt_ = nowMs + timing_.echoTimeoutMs;
}

void CableCheck::Arrived(std::size_t, double, double) {
    const std::string got = TakeAll();
    // What is kept stays bounded however long the line sends.
    echoed_.append(got, 0, std::min(got.size(), timing_.byteLimit - echoed_.size()));
    // 8 of 16 bytes give 50; bytes beyond the pattern leave it at 100.
    percent_ =
        static_cast<int>(std::min<std::size_t>(100, echoed_.size() * 100 / kCablePattern.size()));
}

void CableCheck::Advance(double nowMs) {
    if (!started_ || finished()) return;
    const bool quiet = nowMs - lastByteAtMs_ >= timing_.quietMs;
    // A whole echo is judged as soon as the line is quiet; a short or missing one has to wait for
    // the echo timeout, as more may still come.
    const bool whole = echoed_.size() >= kCablePattern.size();
    const bool timedOut = nowMs - sentAtMs_ >= timing_.echoTimeoutMs;
    const double listenEndMs = sentAtMs_ + timing_.listenLimitMs;
    // Bytes still coming are waited for, also after the time limit: a verdict on half an echo
    // would be wrong. But not for ever: a line that goes on past the listening time or the
    // byte limit is not a cable's echo.
    if (!echoed_.empty() && (echoed_.size() >= timing_.byteLimit || nowMs >= listenEndMs) &&
        !quiet) {
        Decide(CableVerdict::KeepsSending);
        return;
    }
    if (!echoed_.empty() && !quiet) {
        // The earlier of the two times: with the default limits and the pattern sent at 0, a byte
        // at 2950 would be quiet at 3050, but the check wakes at 3000 and gives up.
        wakeAt_ = std::min(lastByteAtMs_ + timing_.quietMs, listenEndMs);
        return;
    }
    if (whole || timedOut) {
        Decide(JudgeEcho(kCablePattern, echoed_));
        return;
    }
    wakeAt_ = sentAtMs_ + timing_.echoTimeoutMs;
}

void CableCheck::Decide(CableVerdict verdict) {
    verdict_ = verdict;
    percent_ = 100;
    const std::string text = CableVerdictText(verdict_, kCablePattern, echoed_);
    // Works is the one verdict that ends in Done; Extra fails too, although the pattern itself
    // came back.
    if (verdict_ == CableVerdict::Works)
        Finish(TransferPhase::Done, text);
    else
        Finish(TransferPhase::Failed, text);
}

} // namespace de120
