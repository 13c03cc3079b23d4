#include "cli/command_line.h"

namespace de120::cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv, int first) {
    return first < argc ? std::vector<std::string>(argv + first, argv + argc)
                        : std::vector<std::string>();
}

// A POSIX terminal takes the bytes in the locale's encoding, UTF-8 on the systems served.
void UseUtf8Terminal() {}
void RestoreTerminal() {}

void NoErrorBoxes() {}

} // namespace de120::cli
