/*
 * Builds the finished texts of a clone transfer from three inputs: the kind of transfer, the front
 * end and the state of the clone machine. Fixed phrases are marked for translation where they
 * stand and looked up through Say with one shared context. Instructions go through Lines, which
 * numbers and joins them. An ended transfer goes through DescribeOutcome, which picks the status
 * line, message and log line together so that they agree. The fast read summary and the number
 * format take no translator. Nothing is kept between calls.
 */
#include "transfer/transfer_texts.h"

#include "base/core_texts.h"
#include "base/sentences.h"

#include <cstdio>

namespace de120 {

namespace {

// The lookup context. It has to equal the literal "TransferTexts" repeated in each
// QT_TRANSLATE_NOOP, because Qt's extraction tool reads that literal from the source while the
// lookup uses this constant; a mismatch would leave texts untranslated.
constexpr const char* kContext = "TransferTexts";
// Only marked here: the macro leaves the English literal as it is, and Say translates it at each
// use, so the language is the one of the translator passed to that call.
constexpr const char* kPowerOn = QT_TRANSLATE_NOOP(
    "TransferTexts",
    "Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.");
constexpr const char* kScan =
    QT_TRANSLATE_NOOP("TransferTexts", "Press [Scan] on the VR-120. It should say R.");

// Numbers the lines from 1 and puts end between them, and after the last one too when endLast is
// set. Two lines "A" and "B" with "\r\n" and false give "1. A\r\n2. B"; with "\n" and true they
// give "1. A\n2. B\n". The views may point into temporary strings of the caller's expression,
// since those live until the call returns and the result is a copy.
std::string Lines(std::initializer_list<std::string_view> lines, std::string_view end,
                  bool endLast) {
    std::string out;
    int n = 0;
    for (std::string_view line : lines) {
        // n still counts the lines already written here, so the first line gets no separator
        // before it.
        if (n > 0) out += end;
        out += std::to_string(++n) + ". " + std::string(line);
    }
    if (endLast) out += end;
    return out;
}

// The status line's words at a transfer's end.
std::string StatusLine(TransferKind kind, TransferPhase phase, const Translator& tr) {
    // A phase that is neither Done nor Cancelled is worded as failed, so call this only once the
    // transfer has ended.
    const bool done = phase == TransferPhase::Done, cancelled = phase == TransferPhase::Cancelled;
    switch (kind) {
    case TransferKind::Read:
        return Say(tr, kContext,
                   done        ? QT_TRANSLATE_NOOP("TransferTexts", "Read from VR-120 complete.")
                   : cancelled ? QT_TRANSLATE_NOOP("TransferTexts", "Read from VR-120 cancelled.")
                               : QT_TRANSLATE_NOOP("TransferTexts", "Read from VR-120 failed."));
    case TransferKind::Write:
        return Say(tr, kContext,
                   done        ? QT_TRANSLATE_NOOP("TransferTexts", "Write To VR-120 complete.")
                   : cancelled ? QT_TRANSLATE_NOOP("TransferTexts", "Write To VR-120 cancelled.")
                               : QT_TRANSLATE_NOOP("TransferTexts", "Write To VR-120 failed."));
    // Verify leaves the switch and is worded by the last return, which also gives every path a
    // return value.
    case TransferKind::Verify:
        break;
    }
    return Say(tr, kContext,
               done        ? QT_TRANSLATE_NOOP("TransferTexts", "Verify VR-120 complete.")
               : cancelled ? QT_TRANSLATE_NOOP("TransferTexts", "Verify VR-120 cancelled.")
                           : QT_TRANSLATE_NOOP("TransferTexts", "Verify VR-120 failed."));
}

} // namespace

std::string TransferTitle(TransferKind kind, const Translator& tr) {
    switch (kind) {
    case TransferKind::Read:
        return Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "Read From VR-120"));
    case TransferKind::Write:
        return Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "Write To VR-120"));
    case TransferKind::Verify:
        return Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "Verify VR-120"));
    }
    // Reached only by a value outside the enum. With no default case in the switch, a compiler
    // that checks enum switches can point out a kind added later.
    return {};
}

std::string ReadInstructions(FrontEnd frontEnd, const Translator& tr) {
    // The box needs a step for its OK button, which has no counterpart on the terminal: three
    // steps here, two there.
    if (frontEnd == FrontEnd::Window)
        return Lines(
            {Say(tr, kContext, kPowerOn),
             Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "Click OK to close this box.")),
             Say(tr, kContext,
                 QT_TRANSLATE_NOOP("TransferTexts",
                                   "Press [Mode] on the VR-120 to start the read."))},
            "\r\n", false);
    return Lines({Say(tr, kContext, kPowerOn),
                  Say(tr, kContext,
                      QT_TRANSLATE_NOOP("TransferTexts", "Press [Mode] on the VR-120 to start "
                                                         "the read (Ctrl+C stops waiting)."))},
                 "\n", true);
}

std::string WriteInstructions(FrontEnd frontEnd, const Translator& tr) {
    if (frontEnd == FrontEnd::Window)
        return Lines({Say(tr, kContext, kPowerOn), Say(tr, kContext, kScan),
                      Say(tr, kContext,
                          QT_TRANSLATE_NOOP("TransferTexts", "Click OK on this box to begin."))},
                     "\r\n", false);
    // Ends after step 2 with a line break, so that kTerminalWriteBeginStep can follow as step 3. A
    // step added or dropped here changes the number that has to stand before it.
    return Lines({Say(tr, kContext, kPowerOn), Say(tr, kContext, kScan)}, "\n", true);
}

// Fills the outcome in three branches: Done, Cancelled and, for any other phase, failure, where a
// port error is worded differently from an error of the machine itself. A write counts as partial
// only when more bytes went out than the opening has; exactly the opening's length still means
// that no block was sent.
TransferOutcome DescribeOutcome(TransferKind kind, const CloneMachine& machine, bool windowClosing,
                                const Translator& tr) {
    TransferOutcome out;
    out.phase = machine.phase();
    // Only once a block frame went out does the receiver hold part of a write.
    const bool partial = kind == TransferKind::Write && machine.bytesSent() > kWriteOpening.size();
    switch (machine.phase()) {
    case TransferPhase::Done:
        // message, tell and detail keep their defaults here, so a completed transfer has only a
        // status and a log line.
        out.status = StatusLine(kind, machine.phase(), tr);
        out.log = Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "Complete."));
        return out;
    case TransferPhase::Cancelled:
        out.status = StatusLine(kind, machine.phase(), tr);
        // windowClosing changes just the log line of a cancel; message and tell do not depend on
        // it.
        out.log = Say(tr, kContext,
                      windowClosing
                          ? QT_TRANSLATE_NOOP("TransferTexts", "Cancelled: the window was closed.")
                          : QT_TRANSLATE_NOOP("TransferTexts", "Cancelled."));
        // Read and Verify share this text. A write has to say whether the receiver was touched,
        // hence the two further cases.
        if (kind != TransferKind::Write)
            out.message = Say(tr, kContext,
                              QT_TRANSLATE_NOOP("TransferTexts", "The read was cancelled and the "
                                                                 "image was left as it was."));
        else if (partial)
            out.message = JoinSentences(
                {Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "The write was cancelled")),
                 Say(tr, kContext, kPartialImage.data())});
        else
            out.message = Say(tr, kContext,
                              QT_TRANSLATE_NOOP("TransferTexts", "The write was stopped before "
                                                                 "any block was sent."));
        // partial is false for anything but a write, so a cancelled read or verify fills message
        // but does not ask for a box.
        out.tell = partial;
        return out;
    default:
        break;
    }
    out.status = StatusLine(kind, machine.phase(), tr);
    const std::string failed = Say(tr, kContext, QT_TRANSLATE_NOOP("TransferTexts", "Failed: "));
    // A port error is looked at before the machine's own message, because its number is needed for
    // the "Error N: ..." form.
    if (const auto& e = machine.portError()) {
        // What happened, in plain words; the system's own text ("Resource temporarily
        // unavailable") goes to the log only.
        const std::string partialText = partial ? Say(tr, kContext, kPartialImage.data()) : "";
        // partialText can be filled only for a write and leftText only for a read or verify, so
        // the sentence never claims both.
        const std::string leftText =
            kind == TransferKind::Write ? "" : Say(tr, kContext, kImageLeftAsItWas.data());
        out.message =
            MessageError(
                e->number,
                JoinSentences(
                    {Say(tr, kContext,
                         kind == TransferKind::Write
                             ? QT_TRANSLATE_NOOP("TransferTexts",
                                                 "The cable was unplugged or the port went "
                                                 "away during the write")
                             : QT_TRANSLATE_NOOP("TransferTexts",
                                                 "The cable was unplugged or the port went "
                                                 "away during the read")),
                     partialText, leftText}))
                .text();
        out.errorForm = true;
        out.tell = true;
        // Kept apart from message, then added in brackets to the log line: "Failed: <message>
        // (<detail>)".
        out.detail = e->description();
        out.log = failed + out.message + " (" + out.detail + ")";
        return out;
    }
    out.message =
        JoinSentences(tr, {machine.message(tr),
                           partial ? Say(tr, kContext, kPartialImage.data()) : std::string()});
    // With the window closing, the failure goes to the log and the status only.
    out.tell = !windowClosing;
    out.log = failed + out.message;
    return out;
}

// For 12700 ms, a wait of 2.9 ms and a fall back at block 40 this gives "Fast read: 12.7 s (waits
// 2.9 ms after each block; the standard pace from block 40)."
std::string FastReadSummary(const CloneReader& reader, double elapsedMs) {
    if (reader.pacing() != ReadPacing::Fast) return {};
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", elapsedMs / 1000);
    std::string text = std::string("Fast read: ") + seconds + " s (waits " +
                       FormatMs(reader.quietMs()) + " ms after each block";
    // 0 means that the read kept the fast pace to its end. The bracket is closed only in the
    // return, so that this clause falls inside it.
    if (reader.standardFromExchange() > 0)
        text += "; the standard pace from block " + std::to_string(reader.standardFromExchange());
    return text + ").";
}

// Rounds to one decimal first and then drops a ".0": 5 gives "5.0" and then "5", 2.9 stays "2.9",
// and 2.96 rounds to "3.0" and gives "3".
std::string FormatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", ms);
    std::string out = text;
    // The length test comes first because size() - 2 is unsigned and would wrap for a shorter
    // text.
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out;
}

} // namespace de120
