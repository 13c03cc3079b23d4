#include "transfer/transfer_texts.h"

#include "base/sentences.h"

#include <cstdio>

namespace de120 {

namespace {

constexpr std::string_view kPowerOn =
    "Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.";
constexpr std::string_view kStartTheRead = "Press [Mode] on the VR-120 to start the read";
constexpr std::string_view kScan = "Press [Scan] on the VR-120. It should say R.";

std::string Lines(std::initializer_list<std::string_view> lines, std::string_view end,
                  bool endLast) {
    std::string out;
    int n = 0;
    for (std::string_view line : lines) {
        if (n > 0) out += end;
        out += std::to_string(++n) + ". " + std::string(line);
    }
    if (endLast) out += end;
    return out;
}

// As the status line names a transfer.
std::string StatusName(TransferKind kind) {
    switch (kind) {
    case TransferKind::Read:
        return "Read from VR-120";
    case TransferKind::Write:
        return "Write To VR-120";
    case TransferKind::Verify:
        return "Verify VR-120";
    }
    return {};
}

// "read" or "write": what the receiver was doing.
std::string_view Doing(TransferKind kind) {
    return kind == TransferKind::Write ? "write" : "read";
}

} // namespace

std::string TransferTitle(TransferKind kind) {
    switch (kind) {
    case TransferKind::Read:
        return "Read From VR-120";
    case TransferKind::Write:
        return "Write To VR-120";
    case TransferKind::Verify:
        return "Verify VR-120";
    }
    return {};
}

std::string ReadInstructions(FrontEnd frontEnd) {
    const std::string start(kStartTheRead);
    if (frontEnd == FrontEnd::Window)
        return Lines({kPowerOn, "Click OK to close this box.", start + "."}, "\r\n", false);
    return Lines({kPowerOn, start + " (Ctrl+C stops waiting)."}, "\n", true);
}

std::string WriteInstructions(FrontEnd frontEnd) {
    if (frontEnd == FrontEnd::Window)
        return Lines({kPowerOn, kScan, "Click OK on this box to begin."}, "\r\n", false);
    return Lines({kPowerOn, kScan}, "\n", true);
}

TransferOutcome DescribeOutcome(TransferKind kind, const CloneMachine& machine,
                                bool windowClosing) {
    TransferOutcome out;
    out.phase = machine.phase();
    // Only once a block frame went out does the receiver hold part of a write.
    const bool partial = kind == TransferKind::Write && machine.bytesSent() > kWriteOpening.size();
    switch (machine.phase()) {
    case TransferPhase::Done:
        out.status = StatusName(kind) + " complete.";
        out.log = "Complete.";
        return out;
    case TransferPhase::Cancelled:
        out.status = StatusName(kind) + " cancelled.";
        out.log = windowClosing ? "Cancelled: the window was closed." : "Cancelled.";
        if (kind != TransferKind::Write)
            out.message = "The read was cancelled and the image was left as it was.";
        else if (partial)
            out.message = JoinSentences({"The write was cancelled", kPartialImage});
        else
            out.message = "The write was stopped before any block was sent.";
        out.tell = partial;
        return out;
    default:
        break;
    }
    out.status = StatusName(kind) + " failed.";
    if (const auto& e = machine.portError()) {
        // What happened, in plain words; the system's own text ("Resource temporarily
        // unavailable") goes to the log only.
        out.message =
            Error{e->number,
                  JoinSentences(
                      {"The cable was unplugged or the port went away during the " +
                           std::string(Doing(kind)),
                       partial ? kPartialImage : std::string_view(),
                       kind == TransferKind::Write ? std::string_view() : kImageLeftAsItWas})}
                .text();
        out.errorForm = true;
        out.tell = true;
        out.detail = e->description;
        out.log = "Failed: " + out.message + " (" + out.detail + ")";
        return out;
    }
    out.message = JoinSentences({machine.message(), partial ? kPartialImage : std::string_view()});
    out.tell = !windowClosing;
    out.log = "Failed: " + out.message;
    return out;
}

std::string FastReadSummary(const CloneReader& reader, double elapsedMs) {
    if (reader.pacing() != ReadPacing::Fast) return {};
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", elapsedMs / 1000);
    std::string text = std::string("Fast read: ") + seconds + " s (waits " +
                       FormatMs(reader.quietMs()) + " ms after each block";
    if (reader.standardFromExchange() > 0)
        text += "; the standard pace from block " + std::to_string(reader.standardFromExchange());
    return text + ").";
}

std::string FormatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", ms);
    std::string out = text;
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out;
}

} // namespace de120
