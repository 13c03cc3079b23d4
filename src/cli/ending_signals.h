// What ends de120 and de120-print from outside (Ctrl+C, Ctrl+\, a closed terminal or console
// window, a logoff, a kill): the temporary file of a save under way is removed first, then the
// program ends as it would have. One source per platform (ending_signals_posix.cpp,
// ending_signals_windows.cpp).
#pragma once

namespace de120::cli {

// Installs the handlers; on POSIX systems for SIGHUP, SIGINT, SIGQUIT and SIGTERM, each unless
// the caller had it ignored (a background job's SIGINT, nohup's SIGHUP), which stays ignored.
void RemoveTemporaryFilesOnEndingSignals();

} // namespace de120::cli
