// Timing of the main window as a user meets it: start-up to the window shown, Open of an image
// until the grid is painted, and the resident memory afterwards. Run by scripts/shell-timing,
// which passes the moment it started this process.
//
//   shell_timing [--launched-ns N] [--open FILE] [--start-with FILE] [--shot FILE.png]
// --start-with opens FILE as the program does for a file on its command line: shown, then read
// before the first paint; shown_ms is then the time to the grid painted with the image.
#include "first_paint.h"

#include "editor/grid_view.h"
#include "shell/main_window.h"
#include "workspace/qt_seams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

long ResidentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Answers the Open dialog with one path.
class OneFile : public de120::FileChooser {
  public:
    QString path;
    std::optional<QString> GetOpenFileName(const de120::FileDialogRequest&) override {
        return path;
    }
    std::optional<QString> GetSaveFileName(const de120::FileDialogRequest&) override {
        return std::nullopt;
    }
};

// Settings kept in memory, so timing runs leave the user's settings alone.
class NoSettings : public de120::SettingsStore {
  public:
    QString get(const QString&, const QString& def) const override { return def; }
    void set(const QString&, const QString&) override {}
};

} // namespace

int main(int argc, char* argv[]) {
    const long long mainNs = NowNs();
    QApplication app(argc, argv);
    long long launchedNs = 0;
    QString open, shot, startWith;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--launched-ns") launchedNs = args[i + 1].toLongLong();
        if (args[i] == "--open") open = args[i + 1];
        if (args[i] == "--shot") shot = args[i + 1];
        if (args[i] == "--start-with") startWith = args[i + 1];
    }
    if (launchedNs == 0) launchedNs = mainNs;

    de120::QtUi ui;
    OneFile files;
    NoSettings settings;
    de120::MainWindow window(ui, files, settings);
    PaintWatch watch;
    window.gridView().viewport()->installEventFilter(&watch);
    window.show();
    if (!startWith.isEmpty() && !window.openFile(startWith)) return 1;
    while (watch.paintedNs == 0)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("shown_ms %.1f\n", (watch.paintedNs - launchedNs) / 1e6);
    std::printf("rss_kb_start %ld\n", ResidentKb());

    if (!open.isEmpty()) {
        files.path = open;
        watch.paintedNs = 0;
        const long long t0 = NowNs();
        window.openImage();
        const long long t1 = NowNs();
        window.gridView().viewport()->repaint();
        while (watch.paintedNs == 0)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        app.processEvents();
        std::printf("open_ms %.2f\n", (t1 - t0) / 1e6);
        std::printf("open_and_paint_ms %.2f\n", (watch.paintedNs - t0) / 1e6);
        std::printf("rss_kb_open %ld\n", ResidentKb());
    }
    if (!shot.isEmpty()) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            app.processEvents(QEventLoop::AllEvents, 50);
        window.grab().save(shot);
    }
    return 0;
}
