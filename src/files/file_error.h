// Failures of file commands, in the program's error form "Error <number>: <description>".
#pragma once

#include <string>
#include <system_error>

namespace de120 {

struct FileError {
    int number = 0;          // the program's error number (53 file not found, 75 access, ...)
    std::string description; // what went wrong, naming the file
    // "Error 53: File not found: radio.120"
    std::string Text() const { return "Error " + std::to_string(number) + ": " + description; }
};

// The error for a failed operation on path, from the system's error code.
FileError FileErrorFrom(const std::error_code& ec, const std::string& path);

// Result of a file command: ok, or the error to show.
struct FileResult {
    bool ok = true;
    FileError error;
    static FileResult Ok() { return {}; }
    static FileResult Fail(FileError e) { return {false, std::move(e)}; }
    explicit operator bool() const { return ok; }
};

} // namespace de120
