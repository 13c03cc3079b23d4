#include "files/same_file.h"

#include "files/image_file.h"

#include <filesystem>
#include <system_error>

namespace de120 {

bool IsSameFile(const std::string& a, const std::string& b) {
    // The standard library compares st_dev and st_ino, and on Windows the volume serial number
    // and file index of handles opened on both; links are followed.
    std::error_code ec;
    return std::filesystem::equivalent(NativePath(a), NativePath(b), ec) && !ec;
}

std::optional<std::string> InputReplacedBy(const std::string& out,
                                           const std::vector<std::string>& inputs) {
    for (const std::string& in : inputs)
        if (IsSameFile(in, out)) return in;
    return std::nullopt;
}

} // namespace de120
