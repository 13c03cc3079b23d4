// The yardstick for the main window's start-up and memory: a bare Qt Widgets window with a menu
// bar and a 641 x 15 table over a simple model, the size of the main window, run as the program
// runs (its event loop until it is asked to end). scripts/shell-timing times both from exec to
// the first mapped window.
//
//   bare_qt_window [--table FILE.csv] [--size WxH]
// --table fills the table's rows 1.. from the comma-separated lines of FILE (the channels of an
// image as de120 export writes them), as the main window holds an image after opening it.
// --size: the window's size in pixels (the main window's as it came out; its stored size,
// 9855 x 6360 twips, otherwise).
#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QVector>

namespace {

constexpr int kRows = 641;
constexpr int kCols = 15;

class TextModel : public QAbstractTableModel {
  public:
    QVector<QStringList> cells = QVector<QStringList>(kRows);
    int rowCount(const QModelIndex& = {}) const override { return kRows; }
    int columnCount(const QModelIndex& = {}) const override { return kCols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const QStringList& row = cells[index.row()];
        if (index.column() < row.size()) return row[index.column()];
        return index.column() == 0 ? QString::number(index.row()) : QString();
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TextModel model;
    QSize size;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--size")) {
            const QStringList wh = args[i + 1].split(QLatin1Char('x'));
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        }
        if (args[i] == QLatin1String("--table")) {
            QFile file(args[i + 1]);
            if (!file.open(QIODevice::ReadOnly)) return 1;
            const QList<QByteArray> lines = file.readAll().split('\n');
            for (int row = 1; row < kRows && row < lines.size(); ++row)
                model.cells[row] = QString::fromUtf8(lines[row]).split(QLatin1Char(','));
        }
    }

    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&Transfer", "&Settings", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 4; ++i)
            menu->addAction(QStringLiteral("Entry %1").arg(i + 1));
    }
    QTableView table;
    table.setModel(&model);
    window.setCentralWidget(&table);
    // The main window's size: 9855 x 6360 twips.
    if (size.isEmpty())
        size = QSize(9855 * window.logicalDpiX() / 1440, 6360 * window.logicalDpiY() / 1440);
    window.resize(size);
    window.show();
    return app.exec();
}
