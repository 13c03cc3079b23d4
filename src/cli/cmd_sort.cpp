// de120 sort: the window's Sort Channels on an image file.
#include "cli/cli_command.h"
#include "cli/terminal_text.h"

#include "files/image_file.h"
#include "grid/bulk_edit.h"
#include "grid/grid_mapping.h"

#include <iostream>
#include <optional>

namespace de120::cli {

// Takes options and file names in any order, then reads the first file into an image, spreads it
// over a grid, sorts the rows there and carries the grid back into the image for saving. The write
// comes last, so an earlier failure leaves the output untouched.
int RunSort(const Args& args) {
    Args files;
    // Has no default: without --by it stays empty and the command ends as a usage error.
    std::optional<SortKey> key;
    bool descending = false, force = false;
    RowSpan rows{1, kLastChannelRow};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--desc") {
            descending = true;
        } else if (a == "--force") {
            force = true;
        } else if (a == "--by") {
            if (i + 1 >= args.size()) return kExitUsage;
            // Steps past the value, so the loop does not take it for a file name.
            const std::string& by = args[++i];
            if (by == "freq")
                key = SortKey::Freq;
            else if (by == "tag")
                key = SortKey::Tag;
            else if (by == "mode")
                key = SortKey::Mode;
            else
                return BadArgument("unknown sort key '" + by + "' (use freq, tag or mode)");
        } else if (a == "--rows") {
            if (i + 1 >= args.size()) return kExitUsage;
            const auto span = RowsArgument(args[++i]);
            if (!span) return kExitUsage;
            rows = *span;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            // Only two dashes mark an option; "-x" counts as a file name.
            return BadArgument("unknown option '" + a + "'");
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2 || !key) return kExitUsage;
    if (!force && RefuseNotAnImage(files[0])) return kExitTrouble;

    const Result<Image> opened = ReadImageFile(files[0]);
    if (!opened) return Fail(opened.error());
    Image mem = *opened;
    GridData grid;
    ImageToGrid(grid, mem);
    SortRows(grid, rows, *key, descending);
    // The sort changed the grid alone; without this step the old order would be saved.
    GridToImage(grid, mem, true);
    const std::string out = AddExtensionIfNoDot(files[1], ".120");
    if (auto r = WriteImageFile(mem, out); !r) return Fail(r.error());
    return kExitOk;
}

} // namespace de120::cli
