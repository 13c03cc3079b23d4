// The costs that sit on the channel records, each beside its floor: the normal form of a full
// image on the records (against the grid's rebuild and write-back it replaces), the count of
// channels in use, and `de120 backups`' listing of 10,000 files against a loop that only reads
// each file.
#include "files/backups.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/normal_form.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace de120;
namespace fs = std::filesystem;

namespace {

Image FullImage() {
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

// A folder of backups made once per run: 64 channels in use in each.
struct BackupFolder {
    fs::path path;
    explicit BackupFolder(int files) {
        path = fs::temp_directory_path() / ("records-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        std::string image(kImageSize, '\xFF');
        for (int i = 0; i < 64; ++i)
            image[4 * i] = 0x01, image[4 * i + 1] = 0x46, image[4 * i + 2] = 0x52;
        for (int i = 0; i < files; ++i) {
            char name[96];
            std::snprintf(name, sizeof name, "VR-120 read 2024-%02d-%02d %02d-%02d-%02d.120",
                          1 + i / 3600 % 12, 1 + (i / 60) % 28, (i / 60) % 24, i % 60, i / 720);
            std::ofstream(path / name, std::ios::binary) << image;
        }
    }
    ~BackupFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

static void BM_NormalFormOnRecords(benchmark::State& state) {
    const Image mem = FullImage();
    for (auto _ : state) {
        Image out = ChannelsInNormalForm(mem);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_NormalFormOnRecords)->Unit(benchmark::kMicrosecond);

// What the normal form cost before: the grid's texts built and written back.
static void BM_NormalFormThroughGrid(benchmark::State& state) {
    const Image mem = FullImage();
    for (auto _ : state) {
        GridData grid;
        ImageToGrid(grid, mem);
        Image out = mem;
        GridToImage(grid, out, true);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_NormalFormThroughGrid)->Unit(benchmark::kMicrosecond);

static void BM_CountChannelsInUse(benchmark::State& state) {
    const std::string bytes = ImageBytes(FullImage());
    for (auto _ : state)
        benchmark::DoNotOptimize(CountChannelsInUse(bytes));
}
BENCHMARK(BM_CountChannelsInUse)->Unit(benchmark::kMicrosecond);

// de120 backups' work: the list of a folder of 10,000 backups, channels counted.
static void BM_BackupsList10000(benchmark::State& state) {
    const BackupFolder folder(10000);
    const BackupStore store(folder.path.string(), [] { return LocalTime{}; });
    for (auto _ : state) {
        auto listed = store.list();
        benchmark::DoNotOptimize(listed->size());
        if (listed->size() != 10000) state.SkipWithError("the folder was not listed");
    }
}
BENCHMARK(BM_BackupsList10000)->Unit(benchmark::kMillisecond);

// The floor: the folder read and each file read whole (an image's 7392 bytes) by its path,
// nothing else.
static void BM_ReadEach10000Files(benchmark::State& state) {
    const BackupFolder folder(10000);
    std::string path;
    char bytes[kImageSize];
    for (auto _ : state) {
        DIR* dir = ::opendir(folder.path.c_str());
        std::size_t read = 0;
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.') continue;
            path.assign(folder.path.native()).append("/").append(e->d_name);
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            read += static_cast<std::size_t>(::read(fd, bytes, sizeof bytes));
            ::close(fd);
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadEach10000Files)->Unit(benchmark::kMillisecond);
