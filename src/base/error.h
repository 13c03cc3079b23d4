// The program's one error value: a number and a description, shown as "Error N: description".
#pragma once

#include "base/error_codes.h"

#include <string>
#include <utility>

namespace de120 {

struct Error {
    int number = 0;          // from the table in error_codes.h
    std::string description; // what went wrong, naming the file or port it concerns

    // "Error 53: File not found: radio.120"
    std::string text() const { return "Error " + std::to_string(number) + ": " + description; }
    friend bool operator==(const Error&, const Error&) = default;
};

} // namespace de120
