#include "files/file_error.h"

#include <cerrno>

namespace de120 {

Error FileErrorFrom(const std::error_code& ec, const std::string& path) {
    const auto cond = ec.default_error_condition();
    if (cond == std::errc::no_such_file_or_directory)
        return {kErrFileNotFound, "File not found: " + path};
    if (cond == std::errc::permission_denied || cond == std::errc::operation_not_permitted ||
        cond == std::errc::read_only_file_system)
        return {kErrPermission, "Permission denied: " + path};
    if (cond == std::errc::no_space_on_device) return {kErrDiskFull, "Disk full: " + path};
    if (cond == std::errc::is_a_directory)
        return {kErrPathFileAccess, "Path/File access error: " + path + " is a folder"};
    if (cond == std::errc::not_a_directory) return {kErrPathNotFound, "Path not found: " + path};
    return {kErrPathFileAccess, "Path/File access error: " + path + " (" + ec.message() + ")"};
}

} // namespace de120
