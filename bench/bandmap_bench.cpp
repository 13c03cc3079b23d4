// Speed of the band map: 640 channels in use laid out and drawn with QPainter into a
// 1200 x 440 image, as the dock paints it. Goal: under 16 ms (one frame).
#include "bandmap/band_map_painter.h"
#include "image/channel_codec.h"
#include "settings/limit_search.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace de120;

static void BM_BandMap640Drawn(benchmark::State& state) {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m) {
            const int slot = b * 64 + m;
            SetMemByte(mem, b, m, 0);
            // 37 shares no factor with 1200, so the 640 slots get distinct, scattered frequencies:
            // slot 100 gives 3700 % 1200 = 100, hence 101.125.
            SetMemFreq(mem, b, m, std::to_string(1 + (slot * 37) % 1200) + ".125");
            SetMemTag(mem, b, m, "CH" + std::to_string(slot));
            SetMode(mem, b, m, m % 3 ? "NFM" : m % 2 ? "AM" : "WFM");
        }
    for (int r = 0; r < kLimitRowCount; ++r) {
        // Each pair spans 40, with a gap of 10 before the next: row 2 runs from 200 to 240, row 3
        // starts at 250.
        WriteLimitFreq(mem, LimitOffset(LimitLeftIndex(r)), std::to_string(100 + 50 * r));
        WriteLimitFreq(mem, LimitOffset(LimitRightIndex(r)), std::to_string(140 + 50 * r));
    }
    QImage target(1200, 440, QImage::Format_ARGB32_Premultiplied);
    const BandMapPalette palette = state.range(0) ? DarkBandMapPalette() : LightBandMapPalette();
    for (auto _ : state) {
        QPainter painter(&target);
        // The layout is redone on every pass, so the time covers both it and the drawing.
        const BandMapLayout layout = LayoutBandMap(mem, 1200, 440);
        PaintBandMap(painter, layout, palette);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BandMap640Drawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets an argument list of its own, so it cannot strip flags meant for the benchmark
    // library. It keeps references to the count and the array, which must therefore outlive the
    // application.
    int qtArgc = 1;
    char name[] = "bandmap_bench";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
