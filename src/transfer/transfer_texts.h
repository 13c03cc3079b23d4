// The words of the clone transfers that the window and the de120 tool both show: the steps
// before a transfer, how it ended, and the fast read's summary. Neither front end words a
// transfer's outcome on its own.
#pragma once

#include "base/core_texts.h"
#include "transfer/clone_protocol.h"

#include <string>
#include <string_view>

namespace de120 {

enum class TransferKind { Read, Write, Verify };
// Where the words are shown: a message box of the window, or the terminal.
enum class FrontEnd { Window, Terminal };

// "Read From VR-120", "Write To VR-120", "Verify VR-120": the titles of the transfer's boxes.
std::string TransferTitle(TransferKind kind, const Translator& translator = {});

// The steps before a read or a write. In the window, the three lines of its box joined by
// CR LF (its OK begins); on the terminal, one line each, each ended by a line break.
std::string ReadInstructions(FrontEnd frontEnd, const Translator& translator = {});
std::string WriteInstructions(FrontEnd frontEnd, const Translator& translator = {});
// The terminal's third step of a write, when it can wait for Enter (after "3. ").
inline constexpr const char* kTerminalWriteBeginStep =
    QT_TRANSLATE_NOOP("TransferTexts", "Press Enter to begin (Ctrl+C to cancel).");

// What a stopped read kept, and what a write that sent blocks left behind.
inline constexpr std::string_view kImageLeftAsItWas =
    QT_TRANSLATE_NOOP("TransferTexts", "The read was stopped and the image was left as it was.");
inline constexpr std::string_view kPartialImage =
    QT_TRANSLATE_NOOP("TransferTexts", "The VR-120 holds a partial image. Run the write again.");

// How a transfer ended, in words.
struct TransferOutcome {
    TransferPhase phase = TransferPhase::Running;
    std::string status;     // the status line: "Read from VR-120 complete." / "... failed." / ...
    std::string message;    // what the user is told; empty when it completed
    bool tell = false;      // the window shows message in a box (a cancel only when it left a
                            // partial image; a failure unless the window was closing)
    bool errorForm = false; // message is "Error N: ..." (the box titled "Error")
    std::string detail;     // the system's own text of a port failure, which the message
                            // leaves out ("The port COM3 failed: ..."); else empty
    std::string log;        // the transfer log's line, the detail included
};
// With a translator, every part but the machine's own message and the port's detail is in the
// user's language.
TransferOutcome DescribeOutcome(TransferKind kind, const CloneMachine& machine,
                                bool windowClosing = false, const Translator& translator = {});

// "Fast read: 12.7 s (waits 2.9 ms after each block)." after a fast read, else empty.
std::string FastReadSummary(const CloneReader& reader, double elapsedMs);

// A number of milliseconds as the texts show it: "5", "2.9".
std::string FormatMs(double ms);

} // namespace de120
