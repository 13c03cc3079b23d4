/*
 * Shared error reporting and argument checks for the tool's commands. The reporting functions
 * print and also return the exit status, so a command can end with "return Fail(...)".
 */
#include "cli/cli_command.h"

#include "cli/terminal_text.h"
#include "files/same_file.h"
#include "grid/edit_commands.h"

#include "qtcore/qt_text.h"

#include <iostream>

namespace de120::cli {

int Fail(const std::string& message) {
    // Messages name files, folders and ports: outside text, escaped with the rest.
    std::cerr << "de120: " << TerminalText(message) << '\n';
    return kExitFailure;
}

std::string ErrorMessage(const Error& error) {
    return ErrorText(error).toUtf8().toStdString();
}

int Fail(const Error& error) {
    return Fail(ErrorMessage(error));
}

int BadArgument(const std::string& message) {
    std::cerr << "de120: " << TerminalText(message) << '\n';
    return kExitUsage;
}

int RowNumber(const std::string& text) {
    // Three digits are enough for 640 and keep the value at 999 or less, so it cannot overflow.
    // "007" gives 7; "641" and "0" both give 0, the mark of a refused row.
    if (text.empty() || text.size() > 3) return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value <= kLastChannelRow ? value : 0;
}

std::optional<RowSpan> RowsArgument(const std::string& range) {
    const auto dash = range.find('-');
    // Split at the first dash: "5-10" gives 5 and 10. In "1-2-3" the second part is "2-3", whose
    // dash makes RowNumber return 0, so the range is refused; a missing dash ends the same way.
    const int first = dash == std::string::npos ? 0 : RowNumber(range.substr(0, dash));
    const int last = dash == std::string::npos ? 0 : RowNumber(range.substr(dash + 1));
    if (first == 0 || last == 0) {
        BadArgument("--rows must be FIRST-LAST with rows from 1 to 640, not '" + range + "'");
        return std::nullopt;
    }
    if (first > last) {
        BadArgument("--rows " + range + " is reversed: FIRST must not be after LAST");
        return std::nullopt;
    }
    return RowSpan{first, last};
}

bool ReplacesAnInput(const std::string& out, const Args& inputs) {
    const std::optional<std::string> input = InputReplacedBy(out, inputs);
    if (input) Fail(out + " is the input file " + *input + "; give another name for the output");
    return input.has_value();
}

} // namespace de120::cli
