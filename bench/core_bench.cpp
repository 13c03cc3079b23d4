// Speed of the core's hot paths: FormatFreq (run on every keystroke of a frequency) and a whole
// grid rebuild plus write-back of a full 640-channel image.
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"

#include <benchmark/benchmark.h>

using namespace de120;

static void BM_FormatFreq(benchmark::State& state) {
    const char* texts[] = {"146.52512", "1", "14", "146.", "446.00625", "870", "1305.5", "0146.5"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFreq(texts[i++ % 8]));
    }
}
BENCHMARK(BM_FormatFreq);

static Image FullImage() {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m) {
            SetMemByte(mem, b, m, 0);
            SetMemFreq(mem, b, m, FormatFreq(std::to_string(100 + b * 64 + m) + ".125"));
            SetMemTag(mem, b, m, "CH" + std::to_string(m));
            SetMode(mem, b, m, "NFM");
            SetPref(mem, b, m, m % 2 ? "On" : "Off");
        }
    return mem;
}

static void BM_ParseAndSaveFullImage(benchmark::State& state) {
    Image mem = FullImage();
    GridData grid;
    for (auto _ : state) {
        ImageToGrid(grid, mem);
        GridToImage(grid, mem, true);
        benchmark::DoNotOptimize(mem.data());
    }
}
BENCHMARK(BM_ParseAndSaveFullImage)->Unit(benchmark::kMicrosecond);
