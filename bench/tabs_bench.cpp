// The costs of several images open at once, in the real main window (offscreen):
// - OpenIntoNewTab: an image file opened beside one already open (a tab of its own), until the
//   window has handled what the open queued (the paint, the unsaved-changes check); its floor,
//   OpenIntoTheWindow, is the same file opened into the empty window, as the one image it held
//   before there were tabs. Goal: within 1.5 x the floor.
// - SwitchTab/20: the next of 20 open tabs made current and painted. Goal: under 16 ms.
// - with --memory N (not a benchmark): opens N tabs and prints the resident memory, for
//   bench/tabs_memory.sh (goal: 20 tabs within 1.3 x one tab + 19 x 100 KB).
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

using namespace de120;

namespace {

// An image with all 640 channels in use, so that every row of every tab holds text.
Image FullImage() {
    GridData grid;
    ResetGrid(grid);
    for (int r = 1; r <= 640; ++r) {
        grid.setCell(r, ColTag, "CH" + std::to_string(r));
        grid.setCell(r, ColFreq, std::to_string(100 + r) + ".12500");
        grid.setCell(r, ColMode, "NFM");
        grid.setCell(r, ColPref, r % 3 ? "Off" : "On");
    }
    Image image{};
    GridToImage(grid, image, true);
    return image;
}

struct Window {
    test::ScriptedUi ui;
    test::ScriptedFileChooser files;
    test::MemorySettingsStore settings;
    test::TempDir dir;
    MainWindow form{ui, files, settings};
    std::vector<QString> paths;

    explicit Window(int images) {
        const Image image = FullImage();
        for (int i = 0; i < images; ++i) {
            paths.push_back(PathFromCore(dir.file("image" + std::to_string(i) + ".120")));
            if (!WriteImageFile(image, PathToCore(paths.back()))) qFatal("cannot write an image");
        }
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) qWarning("tabs_bench: window not exposed");
        QApplication::processEvents();
    }
};

void BM_OpenIntoTheWindow(benchmark::State& state) {
    Window w(1);
    for (auto _ : state) {
        if (!w.form.openFile(w.paths[0])) state.SkipWithError("the image did not open");
        QApplication::processEvents();
        state.PauseTiming();
        if (w.form.tabCount() != 1) state.SkipWithError("the open did not use the empty window");
        w.form.closeTab(0); // the window empty again
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIntoTheWindow)->Unit(benchmark::kMillisecond);

void BM_OpenIntoNewTab(benchmark::State& state) {
    // state.range(0) images open before, each in its tab (the tab bar shows from two on).
    const int before = static_cast<int>(state.range(0));
    Window w(before + 1);
    for (int i = 0; i < before; ++i)
        w.form.openFile(w.paths[static_cast<std::size_t>(i)]);
    QApplication::processEvents();
    for (auto _ : state) {
        if (!w.form.openFile(w.paths.back())) state.SkipWithError("the image did not open");
        QApplication::processEvents();
        state.PauseTiming();
        if (w.form.tabCount() != before + 1) state.SkipWithError("the open did not make a tab");
        w.form.closeTab(before);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIntoNewTab)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SwitchTab(benchmark::State& state) {
    const int tabs = static_cast<int>(state.range(0));
    Window w(tabs);
    for (const QString& path : w.paths)
        w.form.openFile(path);
    QApplication::processEvents();
    if (w.form.tabCount() != tabs) state.SkipWithError("not every image opened");
    for (auto _ : state) {
        w.form.setCurrentTab((w.form.currentTab() + 1) % tabs);
        // Painted as the user sees it, not only queued.
        w.form.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchTab)->Arg(20)->Unit(benchmark::kMillisecond);

// The resident set size of this process, in kilobytes (0 where it cannot be read).
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

int Memory(int tabs) {
    Window w(tabs);
    for (const QString& path : w.paths)
        w.form.openFile(path);
    // Each tab shown once, as a user going through them would.
    for (int i = 0; i < tabs; ++i) {
        w.form.setCurrentTab(i);
        w.form.repaint();
        QApplication::processEvents();
    }
    if (w.form.tabCount() != tabs) return 1;
    std::printf("%d tabs: %ld KB resident\n", tabs, ResidentKilobytes());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return Memory(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
