// de120-print: the helper that de120 print runs. It links Qt Gui for the fonts and the PDF
// writer; de120 itself does not. Takes de120 print's arguments (IMAGE PDF [START END]).
#include "cli/cli_command.h"

#include "files/image_file.h"

#include <csignal>
#include <exception>

using namespace de120::cli;

namespace {

// As in de120: a signal in the middle of a save removes the temporary file, then ends the
// program as the signal would have.
extern "C" void EndOnSignal(int signal) {
    de120::RemovePendingTemporaryFile();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

int main(int argc, char** argv) {
    for (int signal : {SIGINT, SIGTERM})
        if (std::signal(signal, EndOnSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
    const Args args(argv + 1, argv + argc);
    try {
        return PrintToPdf(args);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
