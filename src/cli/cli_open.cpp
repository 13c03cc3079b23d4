// The tool's check before it takes a file as an image.
#include "cli/cli_command.h"

#include "files/image_file.h"
#include "files/not_an_image.h"
#include "image/image.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace de120::cli {

bool TakeForce(Args& args) {
    const auto end = std::remove(args.begin(), args.end(), std::string("--force"));
    const bool given = end != args.end();
    args.erase(end, args.end());
    return given;
}

bool RefuseNotAnImage(const std::string& path) {
    const Result<std::string> head = ReadFileBytes(path, kImageSize);
    if (!head) return false;
    const std::string reason = NotAnImageReason(*head);
    if (reason.empty()) return false;
    std::cerr << "de120: " << NotAnImageSentence(path, reason)
              << " Give --force to use it anyway.\n";
    return true;
}

// A slip of the arguments must not write the output over one of the inputs: the same file, also
// through links or another name (device and inode, on Windows the file id).
bool ReplacesAnInput(const std::string& out, const Args& inputs) {
    for (const std::string& in : inputs) {
        std::error_code ec;
        if (std::filesystem::equivalent(in, out, ec)) {
            Fail(out + " is the input file " + in + "; give another name for the output");
            return true;
        }
    }
    return false;
}

} // namespace de120::cli
