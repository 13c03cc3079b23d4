// The Backups dialog's list: its model checked by Qt's model tester through reloads, the texts of
// each column, the order, the selection and the Open button.
#include "files/backups_dialog.h"
#include "support/temp_dir.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <filesystem>

using namespace de120;
using namespace de120::test;

namespace {

// An image with the first n channels in use.
std::string ImageWith(int n) {
    std::string image(7392, '\xFF');
    for (int i = 0; i < n; ++i)
        image[4 * i] = 0x01, image[4 * i + 1] = 0x46, image[4 * i + 2] = 0x52;
    return image;
}

QStringList Row(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.index(row, c).data().toString();
    return texts;
}

} // namespace

class BackupsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void listsTheFolderNewestFirstAndOpensOnlyImages() {
        TempDir dir;
        const auto file = [&](const char* name) { return dir.file(name); };
        WriteBytes(file("VR-120 read 2024-05-01 10-00-00.120"), ImageWith(64));
        WriteBytes(file("VR-120 write 2024-05-02 09-30-05.120"), ImageWith(0));
        WriteBytes(file("notes.txt"), "short");
        // Not named as a backup: listed by its modification time, here the oldest.
        std::filesystem::last_write_time(file("notes.txt"),
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(24 * 365 * 5));

        QStringList opened;
        BackupsDialog dialog(BackupStore(dir.path().string(), [] { return LocalTime{}; }),
                             [&](const QString& path) { opened << path; });
        QTableView& table = dialog.table();
        QCOMPARE(table.objectName(), QStringLiteral("BackupsTable"));
        QAbstractItemModel& model = *table.model();
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(model.columnCount(), 4);
        const QStringList titles = {"Date and time", "Kind", "Channels in use", "File name"};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles[c]);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(Row(model, 0), QStringList({"2024-05-02 09:30:05", "write", "0",
                                             "VR-120 write 2024-05-02 09-30-05.120"}));
        QCOMPARE(Row(model, 1), QStringList({"2024-05-01 10:00:00", "read", "64",
                                             "VR-120 read 2024-05-01 10-00-00.120"}));
        QCOMPARE(Row(model, 2).mid(1), QStringList({"", "not an image", "notes.txt"}));

        // Whole rows, one at a time, never edited; the newest chosen at first.
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!table.verticalHeader()->isVisibleTo(&dialog));
        QCOMPARE(table.currentIndex().row(), 0);
        QCOMPARE(table.selectionModel()->selectedRows().size(), 1);
        auto* open = dialog.findChild<QPushButton*>(QStringLiteral("BackupsOpen"));
        QVERIFY(open);
        QVERIFY(open->isEnabled());
        table.selectRow(2);
        QVERIFY(!open->isEnabled()); // not an image
        table.clearSelection();
        QVERIFY(!open->isEnabled());
        table.selectRow(1);
        QVERIFY(open->isEnabled());

        // A file gone and one come: the list read again, the newest chosen again.
        std::filesystem::remove(file("VR-120 write 2024-05-02 09-30-05.120"));
        WriteBytes(file("radio before save 2024-06-01 08-00-00.120"), ImageWith(3));
        dialog.reload();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(Row(model, 0), QStringList({"2024-06-01 08:00:00", "before save", "3",
                                             "radio before save 2024-06-01 08-00-00.120"}));
        QCOMPARE(table.currentIndex().row(), 0);

        // A double click opens the row's file and closes the dialog.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect cell = table.visualRect(model.index(1, 3));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(
            opened,
            QStringList({QString::fromStdString(file("VR-120 read 2024-05-01 10-00-00.120"))}));
        QVERIFY(!dialog.isVisible());

        // An emptied folder lists nothing and offers nothing to open.
        std::filesystem::remove(file("VR-120 read 2024-05-01 10-00-00.120"));
        std::filesystem::remove(file("radio before save 2024-06-01 08-00-00.120"));
        std::filesystem::remove(file("notes.txt"));
        dialog.reload();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!open->isEnabled());
    }
};

QTEST_MAIN(BackupsDialogTest)
#include "backups_dialog_qtest.moc"
