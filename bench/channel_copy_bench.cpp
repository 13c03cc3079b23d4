// Carrying 640 channels from one open image into another, as the window does it: the copy as
// one undo step of the target and its undo, the paste of the same channels from the clipboard
// form, and the clipboard form made and read. Goal: the copy and its undo each under 16 ms.
#include "document/carry_channels.h"
#include "grid/channel_records.h"
#include "image/channel_codec.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace de120;

namespace {

// 640 channels in use, every field used, frequencies and tags in a scrambled order.
const Image& FullImage() {
    static const Image mem = [] {
        Image m{};
        for (int r = 1; r <= kChannels; ++r) {
            const int k = (r * 389) % 640, b = (r - 1) / 64, c = (r - 1) % 64;
            char freq[32];
            std::snprintf(freq, sizeof freq, "%d.%05d", 100 + k, (k % 4) * 25);
            SetMemByte(m, b, c, 0);
            SetMemFreq(m, b, c, freq);
            SetMemTag(m, b, c, "T" + std::to_string((k * 7) % 1000));
            SetMode(m, b, c, k % 3 == 0 ? "AM" : k % 3 == 1 ? "NFM" : "WFM");
            SetPref(m, b, c, k % 2 ? "On" : "Off");
        }
        return m;
    }();
    return mem;
}

Image EmptyChannels() {
    Image m{};
    for (int b = 0; b < kBanks; ++b)
        for (int c = 0; c < kChannelsPerBank; ++c)
            ClearMem(m, b, c);
    return m;
}

const std::vector<ChannelRecord>& AllChannels() {
    static const std::vector<ChannelRecord> channels = ReadChannelRecords(FullImage(), {1, 640});
    return channels;
}

void BM_CopyChannelsInto640(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Document target;
        target.load(EmptyChannels());
        state.ResumeTiming();
        CopyChannelsInto(target, AllChannels(), {1, HeldFrequency::Keep});
        benchmark::DoNotOptimize(target.undoCount());
    }
}
BENCHMARK(BM_CopyChannelsInto640)->Unit(benchmark::kMillisecond);

void BM_UndoCopy640(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Document target;
        target.load(EmptyChannels());
        CopyChannelsInto(target, AllChannels(), {1, HeldFrequency::Keep});
        state.ResumeTiming();
        target.undo();
        benchmark::DoNotOptimize(target.redoCount());
    }
}
BENCHMARK(BM_UndoCopy640)->Unit(benchmark::kMillisecond);

// The plan alone, which the dialog works out at every change of its choices.
void BM_PlanChannelCopy640(benchmark::State& state) {
    const Image target = FullImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlanChannelCopy(target, AllChannels(), {1, HeldFrequency::Replace}).channels.size());
}
BENCHMARK(BM_PlanChannelCopy640)->Unit(benchmark::kMillisecond);

// A paste of 640 channels from the clipboard form: read, then put at the rows.
void BM_PasteChannelRecords640(benchmark::State& state) {
    const std::string data = ChannelRecordsData(AllChannels());
    for (auto _ : state) {
        state.PauseTiming();
        Document target;
        target.load(EmptyChannels());
        state.ResumeTiming();
        const auto channels = ParseChannelRecordsData(data);
        PutChannels(target, *channels, 0, "Paste");
        benchmark::DoNotOptimize(target.undoCount());
    }
}
BENCHMARK(BM_PasteChannelRecords640)->Unit(benchmark::kMillisecond);

void BM_ChannelRecordsData640(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ChannelRecordsData(ReadChannelRecords(FullImage(), {1, 640})));
}
BENCHMARK(BM_ChannelRecordsData640)->Unit(benchmark::kMicrosecond);

} // namespace
