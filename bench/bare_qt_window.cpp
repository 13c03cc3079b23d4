// The yardstick for the main window's start-up: a bare Qt Widgets window with a menu bar and a
// 641 x 5 table over a simple model, the size of the main window. Prints the time from the
// moment scripts/shell-timing started it to the table's first paint.
//
//   bare_qt_window [--launched-ns N]
#include "first_paint.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <cstdio>

namespace {

class TextModel : public QAbstractTableModel {
  public:
    int rowCount(const QModelIndex& = {}) const override { return 641; }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return QStringLiteral("%1.%2").arg(index.row()).arg(index.column());
    }
};

} // namespace

int main(int argc, char* argv[]) {
    const long long mainNs = NowNs();
    QApplication app(argc, argv);
    long long launchedNs = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2)
        if (args[i] == "--launched-ns") launchedNs = args[i + 1].toLongLong();
    if (launchedNs == 0) launchedNs = mainNs;

    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&Transfer", "&Settings", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 4; ++i)
            menu->addAction(QStringLiteral("Entry %1").arg(i + 1));
    }
    TextModel model;
    QTableView table;
    table.setModel(&model);
    window.setCentralWidget(&table);
    // The main window's size: 9855 x 6360 twips.
    window.resize(9855 * window.logicalDpiX() / 1440, 6360 * window.logicalDpiY() / 1440);
    PaintWatch watch;
    table.viewport()->installEventFilter(&watch);
    window.show();
    while (watch.paintedNs == 0)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("bare_shown_ms %.1f\n", (watch.paintedNs - launchedNs) / 1e6);
    return 0;
}
