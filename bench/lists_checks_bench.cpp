// Speed of the table import and the channel check. Goals: the import of a 10,000-line table
// (read, columns found, every line made a channel, planned and applied to an image) under 20 ms;
// the check of 640 channels in use under 1 ms.
#include "check/channel_check.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "tables/channel_table.h"
#include "tables/import_plan.h"

#include <benchmark/benchmark.h>

using namespace de120;

namespace {

// A database export of 10,000 lines: alpha tags, FMN and P25 modes, quoted descriptions.
std::string LongTable() {
    std::string text = "Frequency Output,Frequency Input,FCC Callsign,Agency/Category,"
                       "Description,Alpha Tag,PL Tone,Mode,Class Station Type,Tag\r\n";
    for (int i = 0; i < 10000; ++i) {
        const int khz = 150000 + (i * 125) % 24000;
        text += std::to_string(khz / 1000) + "." + std::to_string(khz % 1000 + 1000).substr(1) +
                ",,KA" + std::to_string(i) + ",\"County, North\",\"Dispatch " + std::to_string(i) +
                "\",CO FIRE " + std::to_string(i % 100) + ",," + (i % 7 ? "FMN" : "P25") +
                ",BM,Fire Dispatch\r\n";
    }
    return text;
}

Image FullImage() {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m) {
            const int slot = b * 64 + m;
            SetMemByte(mem, b, m, 0);
            SetMemFreq(mem, b, m, std::to_string(100 + slot % 300) + ".125");
            SetMemTag(mem, b, m, slot % 9 ? "CH" + std::to_string(slot) : "");
            SetMode(mem, b, m, m % 3 ? "NFM" : "AM");
            SetPref(mem, b, m, "Off");
        }
    return mem;
}

} // namespace

static void BM_TableImport10000Lines(benchmark::State& state) {
    const std::string text = LongTable();
    Image empty{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m)
            ClearMem(empty, b, m);
    for (auto _ : state) {
        const ChannelTable table = ReadChannelTable(text);
        const TableReading reading = ReadTableChannels(table, FindColumns(table.header));
        ImportOptions options;
        options.held = HeldFrequency::Keep;
        const ImportPlan plan = PlanImport(empty, reading, options);
        Image mem = empty;
        benchmark::DoNotOptimize(ApplyImport(plan, mem));
    }
}
BENCHMARK(BM_TableImport10000Lines)->Unit(benchmark::kMillisecond);

static void BM_CheckChannels640(benchmark::State& state) {
    const Image mem = FullImage();
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<Finding> f = CheckChannels(mem);
        findings = f.size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckChannels640)->Unit(benchmark::kMicrosecond);
