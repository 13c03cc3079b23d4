// The Backups dialog's list built for a folder of 1000 backups (read from disk each time).
#include "files/backups_dialog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace de120;

// The files are written once, before the timed loop, so the figure covers reload() alone. The
// temporary folder is declared ahead of the dialog, so it outlives it and is removed last.
static void BM_BackupsDialogList1000(benchmark::State& state) {
    QTemporaryDir dir;
    std::string image(7392, '\xFF');
    for (int i = 0; i < 64; ++i) // 64 channels in use
        image[4 * i] = 0x01, image[4 * i + 1] = 0x46, image[4 * i + 2] = 0x52;
    for (int i = 0; i < 1000; ++i) {
        char name[96];
        // Hour and minute alone make each name unique, because 1000 is below the 1440 minutes of a
        // day: i = 999 gives 2024-04-16 16-39-00. A repeated name would overwrite a file and leave
        // the list short.
        std::snprintf(name, sizeof name, "/VR-120 read 2024-%02d-%02d %02d-%02d-00.120",
                      1 + i / 300, 1 + (i / 10) % 28, (i / 60) % 24, i % 60);
        std::ofstream(dir.path().toStdString() + name, std::ios::binary) << image;
    }
    BackupsDialog dialog(BackupStore(dir.path().toStdString(), [] { return LocalTime{}; }),
                         nullptr);
    for (auto _ : state) {
        dialog.reload();
        benchmark::DoNotOptimize(dialog.entries().size());
    }
    // A folder listed in part or not at all would give a flattering time, so a wrong count marks
    // the run as failed.
    if (dialog.entries().size() != 1000) state.SkipWithError("the folder was not listed");
}
BENCHMARK(BM_BackupsDialogList1000)->Unit(benchmark::kMillisecond);

// The same for 10,000 files, beside its floor: the folder read and each file read whole.
static void MakeBackups(const QString& folder, int files) {
    std::string image(7392, '\xFF');
    for (int i = 0; i < 64; ++i)
        image[4 * i] = 0x01, image[4 * i + 1] = 0x46, image[4 * i + 2] = 0x52;
    for (int i = 0; i < files; ++i) {
        char name[96];
        // Day, hour and minute repeat together only after 168 hours (the least common multiple of
        // 28 and 24), or 10,080 files, so 10,000 names stay distinct: i = 9999 gives 2024-03-27
        // 22-39-13.
        std::snprintf(name, sizeof name, "/VR-120 read 2024-%02d-%02d %02d-%02d-%02d.120",
                      1 + i / 3600 % 12, 1 + (i / 60) % 28, (i / 60) % 24, i % 60, i / 720);
        std::ofstream(folder.toStdString() + name, std::ios::binary) << image;
    }
}

static void BM_BackupsDialogList10000(benchmark::State& state) {
    QTemporaryDir dir;
    MakeBackups(dir.path(), 10000);
    BackupsDialog dialog(BackupStore(dir.path().toStdString(), [] { return LocalTime{}; }),
                         nullptr);
    for (auto _ : state) {
        dialog.reload();
        benchmark::DoNotOptimize(dialog.entries().size());
    }
    if (dialog.entries().size() != 10000) state.SkipWithError("the folder was not listed");
}
BENCHMARK(BM_BackupsDialogList10000)->Unit(benchmark::kMillisecond);

static void BM_ReadEach10000Files(benchmark::State& state) {
    QTemporaryDir dir;
    MakeBackups(dir.path(), 10000);
    const std::string folder = dir.path().toStdString();
    // As large as one file from MakeBackups, so a single read call has room for the whole of it.
    char bytes[7392];
    for (auto _ : state) {
        std::size_t read = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            read += static_cast<std::size_t>(::read(fd, bytes, sizeof bytes));
            ::close(fd);
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadEach10000Files)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // This must come before QApplication, which picks its platform plugin when constructed. The
    // benchmarks build widgets, so the application has to exist while they run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
