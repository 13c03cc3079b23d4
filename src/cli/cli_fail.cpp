#include "cli/cli_command.h"

#include <iostream>

namespace de120::cli {

int Fail(const std::string& message) {
    std::cerr << "de120: " << message << '\n';
    return kExitFailure;
}

} // namespace de120::cli
