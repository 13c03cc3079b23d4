// de120-print: the helper that de120 print runs. It links Qt Gui for the fonts and the PDF
// writer; de120 itself does not. Takes de120 print's arguments (IMAGE PDF [START END]).
#include "cli/cli_command.h"
#include "cli/command_line.h"
#include "cli/ending_signals.h"

#include <exception>

using namespace de120::cli;

int main(int argc, char** argv) {
    // As in de120: UTF-8 out, and a signal in the middle of a save leaves no temporary file.
    NoErrorBoxes();
    UseUtf8Terminal();
    RemoveTemporaryFilesOnEndingSignals();
    const Args args = CommandLineArguments(argc, argv, 1);
    try {
        return PrintToPdf(args);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
