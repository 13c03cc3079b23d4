// de120 copy: the window's Copy Channels To on image files. The channels in use of rows FIRST to
// LAST of SRC go into DST from row ROW on (default the first empty channel), each byte as SRC
// holds it; a frequency DST holds already is skipped (default), kept as well or replaces that
// channel. The result is saved as OUT, as the window saves it.
#include "cli/cli_command.h"
#include "cli/terminal_text.h"
#include "qtcore/translations.h"

#include "document/carry_channels.h"
#include "files/image_file.h"

#include <iostream>

namespace de120::cli {

int RunCopy(const Args& args) {
    Args files;
    bool force = false;
    RowSpan rows{1, kLastChannelRow};
    ChannelCopyOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--force") {
            force = true;
        } else if (a == "--rows") {
            if (i + 1 >= args.size()) return kExitUsage;
            const auto span = RowsArgument(args[++i]);
            if (!span) return kExitUsage;
            rows = *span;
        } else if (a == "--to") {
            if (i + 1 >= args.size()) return kExitUsage;
            const std::string& to = args[++i];
            options.firstRow = RowNumber(to);
            if (options.firstRow == 0)
                return BadArgument("--to takes a channel row 1 to 640, not '" + to + "'");
        } else if (a == "--duplicates") {
            if (i + 1 >= args.size()) return kExitUsage;
            const std::string& value = args[++i];
            if (value == "skip")
                options.held = HeldFrequency::Skip;
            else if (value == "keep")
                options.held = HeldFrequency::Keep;
            else if (value == "replace")
                options.held = HeldFrequency::Replace;
            else
                return BadArgument("unknown --duplicates '" + value +
                                   "' (use skip, keep or replace)");
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return BadArgument("unknown option '" + a + "'");
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 3) return kExitUsage;
    const std::string& src = files[0];
    const std::string& dst = files[1];
    if (!force && (RefuseNotAnImage(src) || RefuseNotAnImage(dst))) return kExitTrouble;
    const std::string out = AddExtensionIfNoDot(files[2], ".120");
    if (ReplacesAnInput(out, {src, dst})) return kExitFailure;

    // Both opened as the window opens them, and the copy made as the window makes it.
    const Result<Image> source = ReadImageFile(src);
    if (!source) return Fail(source.error());
    const Result<Image> opened = ReadImageFile(dst);
    if (!opened) return Fail(opened.error());
    Document from;
    from.load(*source);
    Document target;
    target.load(*opened);
    const ChannelCopyPlan plan =
        CopyChannelsInto(target, ReadChannelRecords(from.image(), rows), options);
    const std::string name = PathText(NativePath(src).filename());
    const auto say = [&](std::ostream& stream) {
        for (const std::string& line :
             ChannelCopySummaryLines(plan, name, true, TerminalTranslator()))
            stream << TerminalText(line) << '\n';
    };
    if (plan.channels.empty()) {
        // Nothing to write: the lines say why, and no OUT is made.
        say(std::cerr);
        return kExitFailure;
    }
    // Saved as the window saves it.
    if (auto r = WriteImageFile(target.image(), out); !r) return Fail(r.error());
    say(std::cout);
    return kExitOk;
}

} // namespace de120::cli
