#include "cli/cli_command.h"

#include "cli/terminal_text.h"
#include "files/same_file.h"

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

bool ReplacesAnInput(const std::string& out, const Args& inputs) {
    const std::optional<std::string> input = InputReplacedBy(out, inputs);
    if (input) Fail(out + " is the input file " + *input + "; give another name for the output");
    return input.has_value();
}

} // namespace de120::cli
