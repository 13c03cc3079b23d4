/*
 * Turns a failed system call's error code into one of the program's numbered errors, so callers
 * need not know platform codes.
 */
#include "files/file_error.h"

#include <cerrno>

namespace de120 {

Error FileErrorFrom(const std::error_code& ec, const std::string& path) {
    // The system's own code becomes a portable condition here, so the std::errc comparisons below
    // hold on each platform.
    const auto cond = ec.default_error_condition();
    if (cond == std::errc::no_such_file_or_directory) return PathError(kErrFileNotFound, path);
    if (cond == std::errc::permission_denied || cond == std::errc::operation_not_permitted ||
        cond == std::errc::read_only_file_system)
        return PathError(kErrPermission, path);
    if (cond == std::errc::no_space_on_device) return PathError(kErrDiskFull, path);
    if (cond == std::errc::is_a_directory)
        return PathError(kErrPathFileAccess, path, "is a folder");
    if (cond == std::errc::not_a_directory) return PathError(kErrPathNotFound, path);
    // A condition not matched above keeps the system's wording, in brackets.
    return PathError(kErrPathFileAccess, path, "(" + ec.message() + ")");
}

} // namespace de120
