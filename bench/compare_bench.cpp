// The comparison of two full 640-channel images that differ everywhere the editor shows
// something: the slowest case of de120 diff, verify and the Compare With window.
#include "compare/image_compare.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"

#include <benchmark/benchmark.h>

using namespace de120;

static Image FullImage(int shift) {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m) {
            SetMemByte(mem, b, m, 0);
            SetMemFreq(mem, b, m, FormatFreq(std::to_string(100 + shift + b * 64 + m) + ".125"));
            SetMemTag(mem, b, m, "CH" + std::to_string(m + shift));
            SetMode(mem, b, m, shift ? "AM" : "NFM");
            SetPref(mem, b, m, m % 2 ? "On" : "Off");
        }
    for (std::size_t i = 6600; i < kImageSize; ++i)
        mem[i] = static_cast<std::uint8_t>(i * (shift + 1));
    return mem;
}

static void BM_CompareFullImages(benchmark::State& state) {
    const Image a = FullImage(0), b = FullImage(1);
    for (auto _ : state) {
        ImageDifferences d = CompareImages(a, b);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_CompareFullImages)->Unit(benchmark::kMicrosecond);
