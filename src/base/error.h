// The program's one error value: a number with what it concerns, shown as "Error N: description".
// The core words the description in English from the number and the arguments; a front end words
// it in the user's language from the same parts (ErrorName says which words the number has).
#pragma once

#include "base/error_codes.h"

#include <string>
#include <utility>

namespace de120 {

struct Error {
    // No error (a value to compare with); errors are made by PathError and MessageError.
    Error() = default;

    int number = 0;     // from the table in error_codes.h
    std::string path;   // the file or folder it concerns (UTF-8); empty for a worded message
    std::string detail; // what follows the path ("is a folder", "(No such device)"), or, for a
                        // number without a name, the whole message as worded

    // Whether the description begins with the number's name (ErrorName): a path error does, a
    // worded message does not.
    bool named() const;
    // "File not found: radio.120"; "Path/File access error: C:/Radio is a folder".
    std::string description() const;
    // "Error 53: File not found: radio.120"
    std::string text() const { return "Error " + std::to_string(number) + ": " + description(); }
    friend bool operator==(const Error&, const Error&) = default;

  private:
    Error(int n, std::string p, std::string d)
        : number(n), path(std::move(p)), detail(std::move(d)) {}
    friend Error PathError(int number, std::string path, std::string detail);
    friend Error MessageError(int number, std::string message);
};

// An error of a file or folder: its number's name, the path, and what more there is to say.
inline Error PathError(int number, std::string path, std::string detail = {}) {
    return Error(number, std::move(path), std::move(detail));
}
// An error whose message is worded whole where it arises (the serial line's, already in the
// user's language there): the description is the message as it is.
inline Error MessageError(int number, std::string message) {
    return Error(number, {}, std::move(message));
}

// The English name that begins the description of a path error, with its ": " ("File not
// found: "; marked for translation, context "Errors"), or nullptr for a number without one.
const char* ErrorName(int number);

} // namespace de120
