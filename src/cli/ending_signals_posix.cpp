#include "cli/ending_signals.h"

#include "files/image_file.h"

#include <csignal>

namespace de120::cli {

namespace {

// Removes the temporary file, then ends as the signal would have ended the program.
extern "C" void EndOnSignal(int signal) {
    RemovePendingTemporaryFile();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void RemoveTemporaryFilesOnEndingSignals() {
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        if (std::signal(signal, EndOnSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
}

} // namespace de120::cli
