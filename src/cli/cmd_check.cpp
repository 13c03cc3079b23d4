// de120 check: the channel check of an image, one finding a line, worst first, then the count.
// Exit status 0 when nothing was found, 1 when something was, 2 for trouble.
#include "cli/cli_command.h"

#include "check/channel_check.h"
#include "cli/terminal_text.h"
#include "files/image_file.h"

#include <iostream>

namespace de120::cli {

int RunCheck(const Args& args) {
    if (args.size() != 1) return kExitUsage;
    const Result<Image> opened = ReadImageFile(args[0]);
    if (!opened) {
        Fail(opened.error());
        return kExitTrouble;
    }
    const std::vector<Finding> findings = CheckChannels(*opened);
    for (const Finding& f : findings)
        std::cout << TerminalText(f.line(), TextBytes::Image)
                  << '\n'; // the tags are the image's bytes
    std::cout << FindingCountText(findings.size()) << '\n';
    return findings.empty() ? kExitOk : kExitFailure;
}

} // namespace de120::cli
