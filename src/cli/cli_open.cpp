// The tool's check before it takes a file as an image.
#include "cli/cli_command.h"

#include "cli/terminal_text.h"
#include "files/image_file.h"
#include "files/not_an_image.h"
#include "image/image.h"

#include <algorithm>
#include <iostream>

namespace de120::cli {

bool TakeForce(Args& args) {
    // std::remove moves the kept arguments forward in their order and returns the new end, so the
    // test for --force must come before the erase. Repeated flags all go.
    const auto end = std::remove(args.begin(), args.end(), std::string("--force"));
    const bool given = end != args.end();
    args.erase(end, args.end());
    return given;
}

bool RefuseNotAnImage(const std::string& path) {
    const Result<std::string> head = ReadFileBytes(path, kImageSize);
    // False here means "not refused", not "is an image"; an empty reason below means the same.
    if (!head) return false;
    const std::string reason = NotAnImageReason(*head);
    if (reason.empty()) return false;
    std::cerr << "de120: " << TerminalText(NotAnImageSentence(path, reason))
              << " Give --force to use it anyway.\n";
    return true;
}

} // namespace de120::cli
