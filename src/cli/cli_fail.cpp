#include "cli/cli_command.h"

#include "workspace/qt_text.h"

#include <iostream>

namespace de120::cli {

int Fail(const std::string& message) {
    std::cerr << "de120: " << message << '\n';
    return kExitFailure;
}

std::string ErrorMessage(const Error& error) {
    return ErrorText(error).toUtf8().toStdString();
}

int Fail(const Error& error) {
    return Fail(ErrorMessage(error));
}

} // namespace de120::cli
