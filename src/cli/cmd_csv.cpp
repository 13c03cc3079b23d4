// de120 export and de120 import: the window's CSV commands on an image file.
#include "cli/cli_command.h"
#include "cli/terminal_text.h"
#include "qtcore/translations.h"

#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "tables/list_file.h"

#include <filesystem>
#include <iostream>

namespace de120::cli {

namespace {

// As the window's Open: the image from the file, the grid rebuilt from it.
bool OpenIntoGrid(const std::string& path, Image& mem, GridData& grid) {
    const Result<Image> opened = ReadImageFile(path);
    if (!opened) {
        Fail(opened.error());
        return false;
    }
    mem = *opened;
    ImageToGrid(grid, mem);
    return true;
}

} // namespace

int RunExport(const Args& all) {
    // --layout own|chirp, anywhere among the arguments.
    Args args;
    CsvLayout layout = CsvLayout::Own;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != "--layout") {
            args.push_back(all[i]);
            continue;
        }
        if (i + 1 >= all.size()) return kExitUsage;
        const std::string& name = all[++i];
        if (name == "chirp") {
            layout = CsvLayout::Chirp;
        } else if (name == "own") {
            layout = CsvLayout::Own;
        } else {
            std::cerr << "de120: unknown layout '" << TerminalText(name)
                      << "' (use chirp or own)\n";
            return kExitUsage;
        }
    }
    const bool force = TakeForce(args);
    if (args.size() != 2) return kExitUsage;
    if (!force && RefuseNotAnImage(args[0])) return kExitTrouble;
    const std::string out = AddExtensionIfNoDot(args[1], ".csv");
    if (ReplacesAnInput(out, {args[0]})) return kExitFailure;
    Image mem{};
    GridData grid;
    if (!OpenIntoGrid(args[0], mem, grid)) return kExitFailure;
    GridToImage(grid, mem, true);
    if (auto r = layout == CsvLayout::Chirp ? ExportChirpFile(grid, out) : ExportCsvFile(grid, out);
        !r)
        return Fail(r.error());
    return kExitOk;
}

int RunImport(const Args& given) {
    Args args = given;
    const bool force = TakeForce(args);
    bool table = false; // a table in neither layout, or the table options given
    if (const int status = RunTableImport(args, force, table); table) return status;
    if (args.size() != 3) return kExitUsage;
    if (!force && RefuseNotAnImage(args[0])) return kExitTrouble;
    const std::string out = AddExtensionIfNoDot(args[2], ".120");
    if (ReplacesAnInput(out, {args[0], args[1]})) return kExitFailure;
    Image mem{};
    GridData grid;
    if (!OpenIntoGrid(args[0], mem, grid)) return kExitFailure;
    // Read a piece at a time, in the layout told by the header; a list saved by a spreadsheet
    // as UTF-16 or with tabs as the same list in UTF-8 with commas.
    const Result<CsvList> read = ReadListFile(args[1]);
    if (!read) return Fail(read.error());
    const CsvList& list = *read;
    MergeCsvList(grid, list);
    GridToImage(grid, mem, true);
    ImageToGrid(grid, mem);
    // Then Save As OUT.
    GridToImage(grid, mem, true);
    if (auto r = WriteImageFile(mem, out); !r) return Fail(r.error());
    // In the terminal's language, as the window words it.
    std::cout << TerminalText(CsvImportSummary(list.imported, list.skipped,
                                               PathText(NativePath(args[1]).filename()),
                                               TerminalTranslator()))
              << '\n';
    return kExitOk;
}

} // namespace de120::cli
