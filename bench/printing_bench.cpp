// The printed channel list: laying out and writing the PDF of all 640 channels.
#include "grid/grid_mapping.h"
#include "printing/page_layout.h"
#include "printing/print_render.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace de120;

// Every channel in use, so every cell of every page holds text.
GridData FullGrid() {
    GridData grid;
    ResetGrid(grid);
    for (int r = 1; r <= kPrintLastRow; ++r) {
        // Row 3, for example, becomes CH3, 103.12500, AM, On.
        grid.setCell(r, ColTag, "CH" + std::to_string(r));
        grid.setCell(r, ColFreq, std::to_string(100 + r) + ".12500");
        grid.setCell(r, ColMode, r % 3 ? "NFM" : "AM");
        grid.setCell(r, ColPref, r % 2 ? "On" : "Off");
    }
    return grid;
}

// Times layout alone: grid and request are built once outside the loop, and a made-up text measure
// keeps real fonts out.
void BM_LayoutAllPages(benchmark::State& state) {
    const GridData grid = FullGrid();
    PrintRequest request;
    request.sTitle = "VR-120 Norvane";
    request.filePath = "/home/op/radio.120";
    request.dateText = "31/12/2026 05:03:15";
    request.sStart = kPrintFirstRow;
    request.sEnd = kPrintLastRow;
    request.areaWidth = 16157;
    request.areaHeight = 11186;
    // Width grows with byte count and point size: four bytes at 10 points give 4 * 10 * 10 = 400.
    // The encoding is ignored.
    auto measure = [](const std::string& t, const FontSpec& f, TextEncoding) {
        return int(t.size() * f.points * 10);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(LayoutPages(grid, request, measure));
}
BENCHMARK(BM_LayoutAllPages)->Unit(benchmark::kMillisecond);

void BM_PdfAllChannels(benchmark::State& state) {
    const GridData grid = FullGrid();
    PrintJob job;
    job.filePath = QStringLiteral("/home/op/radio.120");
    // Outlives the loop so that the last PDF's size can be reported.
    QByteArray pdf;
    for (auto _ : state) {
        const PrintOutcome outcome = RenderPdf(pdf, grid, job);
        // A layout change that alters the page count must change this 19 too.
        if (outcome.pages != 19) state.SkipWithError("expected 19 pages");
    }
    state.counters["bytes"] = double(pdf.size());
}
BENCHMARK(BM_PdfAllChannels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication, whose constructor picks the platform; a value already set,
    // even an empty one, is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own arguments, leaving the benchmark flags to Initialize; qtArgc and qtArgv must
    // outlive app, which refers to them.
    int qtArgc = 1;
    char name[] = "printing_bench";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
