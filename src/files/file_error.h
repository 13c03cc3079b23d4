// Failures of file commands, in the program's error form "Error <number>: <description>".
#pragma once

#include "base/result.h"

#include <string>
#include <system_error>

namespace de120 {

// The error for a failed operation on path, from the system's error code: 53 file not found,
// 70 permission denied, 61 disk full, 75 access error, 76 path not found.
Error FileErrorFrom(const std::error_code& ec, const std::string& path);

} // namespace de120
