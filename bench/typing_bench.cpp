// Typing latency of the grid's frequency editor in the real main window (offscreen): a
// 10-character frequency typed key by key into textBox, each key through the key filter, the
// write-back with FormatFreq and the cell update. "per_key" is the time per keystroke; the
// "WithRepaint" run also lets the window handle what each key queued (the repaint of the cell and
// the unsaved-changes check) before the next key, as a user would see it. Goal: under 2 ms.
#include "editor/grid_editing.h"
#include "editor/grid_view.h"
#include "grid/grid_mapping.h"
#include "shell/main_window.h"
#include "support/document_edits.h"
#include "support/scripted_ui.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace de120;

namespace {

struct Window {
    test::ScriptedUi ui;
    test::ScriptedFileChooser files;
    test::MemorySettingsStore settings;
    MainWindow form{ui, files, settings};
    GridEditing* editing = nullptr;

    Window() {
        // A full image of 640 channels, so the unsaved-changes check works on a real load.
        GridData grid;
        ResetGrid(grid);
        for (int r = 1; r <= 640; ++r) {
            grid.setCell(r, ColTag, "CH" + std::to_string(r));
            grid.setCell(r, ColFreq, std::to_string(100 + r) + ".12500");
            grid.setCell(r, ColMode, "NFM");
            grid.setCell(r, ColPref, "Off");
        }
        Image image{};
        GridToImage(grid, image, true);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) qWarning("typing_bench: window not exposed");
        form.workspace().replaceImage(image);
        editing = form.workspace().findChild<GridEditing*>();
        QApplication::processEvents();
    }
};

const char kTyped[] = "1234.56789"; // ten characters; the box takes all ten

void TypeFrequency(benchmark::State& state, bool repaint) {
    Window w;
    GridTextBox* box = w.editing->cellEditor->textBox;
    int row = 1;
    for (auto _ : state) {
        state.PauseTiming();
        test::SetCurrent(w.form.document(), row, ColFreq);
        w.form.gridView().scrollToCell(row, ColFreq);
        w.editing->cellEditor->open();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QApplication::processEvents();
        state.ResumeTiming();
        for (const char* c = kTyped; *c; ++c) {
            QTest::keyClick(box, *c);
            if (repaint) QApplication::processEvents();
        }
        state.PauseTiming();
        if (box->text() != QString::fromLatin1(kTyped) ||
            w.form.document().rows().cell(row, ColFreq) != "1234.56700")
            state.SkipWithError("the typed frequency did not reach the cell");
        row = row % 20 + 1;
        state.ResumeTiming();
    }
    const double keys = static_cast<double>(state.iterations()) * 10;
    state.counters["per_key"] =
        benchmark::Counter(keys, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TypeFrequency(benchmark::State& state) {
    TypeFrequency(state, false);
}
void BM_TypeFrequencyWithRepaint(benchmark::State& state) {
    TypeFrequency(state, true);
}

} // namespace

BENCHMARK(BM_TypeFrequency)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeFrequencyWithRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
