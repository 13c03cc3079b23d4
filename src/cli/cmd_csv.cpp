// de120 export and de120 import: the window's CSV commands on an image file.
#include "cli/cli_command.h"

#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"

#include <filesystem>
#include <iostream>

namespace de120::cli {

namespace {

// As the window's Open: the image from the file, the grid rebuilt from it.
bool OpenIntoGrid(const std::string& path, Image& mem, GridData& grid) {
    const Result<Image> opened = ReadImageFile(path);
    if (!opened) {
        Fail(opened.error().text());
        return false;
    }
    mem = *opened;
    ImageToGrid(grid, mem);
    return true;
}

} // namespace

int RunExport(const Args& args) {
    if (args.size() != 2) return kExitUsage;
    Image mem{};
    GridData grid;
    if (!OpenIntoGrid(args[0], mem, grid)) return kExitFailure;
    GridToImage(grid, mem, true);
    const std::string out = AddExtensionIfNoDot(args[1], ".csv");
    if (auto r = ExportCsvFile(grid, out); !r) return Fail(r.error().text());
    return kExitOk;
}

int RunImport(const Args& args) {
    if (args.size() != 3) return kExitUsage;
    Image mem{};
    GridData grid;
    if (!OpenIntoGrid(args[0], mem, grid)) return kExitFailure;
    Result<std::string> read = ReadCsvFile(args[1]);
    if (!read) return Fail(read.error().text());
    std::string bytes = std::move(read).value();
    DecodeCsvTextInPlace(bytes);
    const CsvList list = ParseCsvList(bytes);
    bytes = std::string();
    MergeCsvList(grid, list);
    GridToImage(grid, mem, true);
    ImageToGrid(grid, mem);
    // Then Save As OUT.
    GridToImage(grid, mem, true);
    const std::string out = AddExtensionIfNoDot(args[2], ".120");
    if (auto r = WriteImageFile(mem, out); !r) return Fail(r.error().text());
    std::cout << CsvImportSummary(list.imported, list.skipped,
                                  std::filesystem::path(args[1]).filename().string())
              << '\n';
    return kExitOk;
}

} // namespace de120::cli
