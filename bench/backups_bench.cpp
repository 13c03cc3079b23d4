// The Backups dialog's list built for a folder of 1000 backups (read from disk each time).
#include "files/backups_dialog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

using namespace de120;

static void BM_BackupsDialogList1000(benchmark::State& state) {
    QTemporaryDir dir;
    std::string image(7392, '\xFF');
    for (int i = 0; i < 64; ++i) // 64 channels in use
        image[4 * i] = 0x01, image[4 * i + 1] = 0x46, image[4 * i + 2] = 0x52;
    for (int i = 0; i < 1000; ++i) {
        char name[96];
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
    if (dialog.entries().size() != 1000) state.SkipWithError("the folder was not listed");
}
BENCHMARK(BM_BackupsDialogList1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
