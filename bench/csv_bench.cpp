// Speed of the CSV commands on a full list: export of 640 channels in use, and import of that
// list whole (decode, parse, merge, then the grid through the image and back), as the window runs
// them. Goal: each well under 5 ms.
#include "files/csv_format.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"

#include <benchmark/benchmark.h>

using namespace de120;

namespace {

Image FullCsvImage() {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m) {
            SetMemByte(mem, b, m, 0);
            SetMemFreq(mem, b, m, FormatFreq(std::to_string(100 + b * 64 + m) + ".125"));
            SetMemTag(mem, b, m, "CH" + std::to_string(b * 64 + m));
            SetMode(mem, b, m, m % 3 ? "NFM" : "AM");
            SetPref(mem, b, m, m % 2 ? "On" : "Off");
        }
    return mem;
}

} // namespace

static void BM_CsvExportFull(benchmark::State& state) {
    const Image mem = FullCsvImage();
    GridData grid;
    ImageToGrid(grid, mem);
    for (auto _ : state) {
        std::string text = ExportCsvText(grid);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_CsvExportFull)->Unit(benchmark::kMicrosecond);

static void BM_CsvImportFull(benchmark::State& state) {
    Image mem = FullCsvImage();
    GridData grid;
    ImageToGrid(grid, mem);
    const std::string bytes = ExportCsvText(grid);
    for (auto _ : state) {
        const CsvList list = ParseCsvList(DecodeCsvText(bytes));
        MergeCsvList(grid, list);
        GridToImage(grid, mem, true);
        ImageToGrid(grid, mem);
        benchmark::DoNotOptimize(mem.data());
    }
}
BENCHMARK(BM_CsvImportFull)->Unit(benchmark::kMicrosecond);

// The reader alone on the same list, to see what the grid and image passes add.
static void BM_CsvParseFull(benchmark::State& state) {
    GridData grid;
    ImageToGrid(grid, FullCsvImage());
    const std::string bytes = ExportCsvText(grid);
    for (auto _ : state) {
        const CsvList list = ParseCsvList(DecodeCsvText(bytes));
        benchmark::DoNotOptimize(list.channels.data());
    }
}
BENCHMARK(BM_CsvParseFull)->Unit(benchmark::kMicrosecond);
