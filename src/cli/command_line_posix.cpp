#include "cli/command_line.h"

namespace de120::cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv, int first) {
    return first < argc ? std::vector<std::string>(argv + first, argv + argc)
                        : std::vector<std::string>();
}

} // namespace de120::cli
