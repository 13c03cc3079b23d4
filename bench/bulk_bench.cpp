// Speed of the commands on many rows, on all 640 rows in use, each recorded as one undo step as
// the window runs it: sort, find, bulk set, fill series, the clipboard text both ways, and the
// CHIRP layout's export and import. Goal: each under 5 ms.
#include "document/document.h"
#include "files/chirp_csv.h"
#include "grid/bulk_edit.h"
#include "grid/clipboard_text.h"
#include "grid/grid_mapping.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace de120;

namespace {

// 640 channels in use, frequencies and tags in a scrambled order.
const GridData& FullGrid() {
    static const GridData grid = [] {
        GridData g;
        ResetGrid(g);
        for (int r = 1; r <= kLastChannelRow; ++r) {
            const int k = (r * 389) % 640;
            char freq[32];
            std::snprintf(freq, sizeof freq, "%d.%05d", 100 + k, (k % 4) * 25);
            g.setCell(r, ColFreq, freq);
            g.setCell(r, ColTag, "T" + std::to_string((k * 7) % 1000));
            g.setCell(r, ColMode, k % 3 == 0 ? "AM" : k % 3 == 1 ? "NFM" : "WFM");
            g.setCell(r, ColPref, k % 2 ? "On" : "Off");
        }
        return g;
    }();
    return grid;
}

// A command on a fresh copy of the full grid as one undo step of the document over all rows,
// written through to the image.
template <typename F> void RunStep(benchmark::State& state, F command) {
    for (auto _ : state) {
        state.PauseTiming();
        Document document;
        document.load(Image{});
        document.editRows("Fill", {1, kLastChannelRow}, [](GridData& g) { g = FullGrid(); });
        document.clearHistory();
        state.ResumeTiming();
        document.editRows("Step", {1, kLastChannelRow}, command);
        benchmark::DoNotOptimize(document.undoCount());
    }
}

} // namespace

static void BM_SortByFreq(benchmark::State& state) {
    RunStep(state, [](GridData& g) { SortRows(g, {1, kLastChannelRow}, SortKey::Freq, false); });
}
BENCHMARK(BM_SortByFreq)->Unit(benchmark::kMillisecond);

static void BM_SortByTagDescending(benchmark::State& state) {
    RunStep(state, [](GridData& g) { SortRows(g, {1, kLastChannelRow}, SortKey::Tag, true); });
}
BENCHMARK(BM_SortByTagDescending)->Unit(benchmark::kMillisecond);

static void BM_SortByMode(benchmark::State& state) {
    RunStep(state, [](GridData& g) { SortRows(g, {1, kLastChannelRow}, SortKey::Mode, false); });
}
BENCHMARK(BM_SortByMode)->Unit(benchmark::kMillisecond);

static void BM_SetMode(benchmark::State& state) {
    RunStep(state, [](GridData& g) { SetModeOfRows(g, {1, kLastChannelRow}, "AM"); });
}
BENCHMARK(BM_SetMode)->Unit(benchmark::kMillisecond);

static void BM_ClearTags(benchmark::State& state) {
    RunStep(state, [](GridData& g) { ClearTagsOfRows(g, {1, kLastChannelRow}); });
}
BENCHMARK(BM_ClearTags)->Unit(benchmark::kMillisecond);

static void BM_FillSeries640(benchmark::State& state) {
    RunStep(state, [](GridData& g) {
        // Through the blocked ranges around 340 to 894 MHz.
        const SeriesPlan plan = PlanSeries({"300", 1000, kLastChannelRow, "CH", "NFM"}, 1);
        WriteSeries(g, plan, "NFM");
    });
}
BENCHMARK(BM_FillSeries640)->Unit(benchmark::kMillisecond);

static void BM_FindTag(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindMatches(FullGrid(), "t12"));
}
BENCHMARK(BM_FindTag)->Unit(benchmark::kMillisecond);

static void BM_FindFreq(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindMatches(FullGrid(), "146.25"));
}
BENCHMARK(BM_FindFreq)->Unit(benchmark::kMillisecond);

static void BM_CopyAsText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RowsAsText(FullGrid(), {1, kLastChannelRow}));
}
BENCHMARK(BM_CopyAsText)->Unit(benchmark::kMillisecond);

static void BM_PasteText640(benchmark::State& state) {
    const std::string text = RowsAsText(FullGrid(), {1, kLastChannelRow});
    RunStep(state, [&](GridData& g) {
        g.setCurrent(1, 1);
        RowSelection sel;
        PasteText(g, sel, ParseRowsText(text), [] { return true; });
    });
}
BENCHMARK(BM_PasteText640)->Unit(benchmark::kMillisecond);

static void BM_ChirpExport640(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportChirpText(FullGrid()));
}
BENCHMARK(BM_ChirpExport640)->Unit(benchmark::kMillisecond);

static void BM_ChirpImport640(benchmark::State& state) {
    const std::string text = ExportChirpText(FullGrid());
    for (auto _ : state) {
        std::string copy = text;
        DecodeCsvTextInPlace(copy);
        GridData grid = FullGrid();
        MergeCsvList(grid, ParseAnyCsvList(copy));
        Image mem{};
        GridToImage(grid, mem, true);
        ImageToGrid(grid, mem);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_ChirpImport640)->Unit(benchmark::kMillisecond);
