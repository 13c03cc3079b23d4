// The table import dialog on the tables people export: which tables it keeps (the rest go to
// the import of their own layout), what its plan says, and that it stays open on a plan that
// imports nothing.
#include "image/channel_codec.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "tables/table_import_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <fstream>

using namespace de120;
using namespace de120::test;

class TableImportDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Shell> s;
    std::unique_ptr<TempDir> dir;

    MainWindow& open() {
        s = std::make_unique<Shell>();
        dir = std::make_unique<TempDir>();
        s->settings.values[QStringLiteral("BackupFolder")] = Q(dir->file("backups"));
        MainWindow& f = s->make();
        s->open(SamplePath());
        return f;
    }
    // The text in UTF-16 with its byte-order mark.
    static QByteArray Utf16(const QString& text, bool little) {
        QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (QChar c : text) {
            const char lo = static_cast<char>(c.unicode() & 0xFF);
            const char hi = static_cast<char>(c.unicode() >> 8);
            bytes.append(little ? lo : hi);
            bytes.append(little ? hi : lo);
        }
        return bytes;
    }
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = dir->file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

  private slots:
    void cleanup() {
        s.reset();
        dir.reset();
    }

    void keepsEveryTableButTheOwnLayoutsAndCHIRPs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("shown");      // kept in the dialog (else handed on, dialog closed)
        QTest::addColumn<QString>("summary"); // the plan's text, when shown
        QTest::newRow("club list, semicolons")
            << "club.csv"
            << QByteArray("Channel;Name;Frequency;Mode;Comment\r\n1;Tower;118,1;AM;\r\n") << true
            << "Will import 1 channel from club.csv into Bank 0 - 7.";
        QTest::newRow("club list, commas")
            << "club.csv" << QByteArray("Ch,Name,Frequency,Mode\n1,Tower,118.1,AM\n") << true
            << "Will import 1 channel from club.csv into Bank 0 - 7.";
        QTest::newRow("own layout")
            << "own.csv" << QByteArray("Ch,MHz,Mode,Pref,Label\r\n7,146.5,NFM,,\"A\"\r\n") << false
            << "";
        // The own layout as a spreadsheet saves it (UTF-16 with tabs, as Excel's Unicode Text),
        // and CHIRP's in UTF-16: to their own import, which reads them.
        QTest::newRow("own layout, UTF-16 LE, tabs")
            << "own.txt"
            << Utf16(QStringLiteral("Ch\tMHz\tMode\tPref\tLabel\r\n7\t146,5\tNFM\t\tA\r\n"), true)
            << false << "";
        QTest::newRow("own layout, UTF-16 BE")
            << "own.csv"
            << Utf16(QStringLiteral("Ch,MHz,Mode,Pref,Label\r\n7,146.5,NFM,,\"A\"\r\n"), false)
            << false << "";
        QTest::newRow("CHIRP, UTF-16 LE")
            << "chirp.csv"
            << Utf16(QStringLiteral("Location,Name,Frequency,Mode\n7,A,146.5,FM\n"), true) << false
            << "";
        QTest::newRow("CHIRP") << "chirp.csv"
                               << QByteArray("Location,Name,Frequency,Mode\n7,A,146.5,FM\n")
                               << false << "";
        QTest::newRow("nothing to import")
            << "none.csv" << QByteArray("Name,Comment\nA,x\nB,y\n") << true
            << "Nothing to import from none.csv.\n"
               "2 lines skipped: no column of the table holds the frequency";
        QTest::newRow("a name holding placeholders")
            << "club%2x%3.csv" << QByteArray("Frequency\n162.55\n") << true
            << "Will import 1 channel from club%2x%3.csv into Bank 0 - 7.";
    }
    void keepsEveryTableButTheOwnLayoutsAndCHIRPs() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(bool, shown);
        QFETCH(QString, summary);
        MainWindow& f = open();
        TableImportDialog dialog(f.workspace());
        const std::string path = write(FromQt(name), text.toStdString());
        QCOMPARE(dialog.openFile(Q(path)), shown);
        if (!shown) {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(StatusLine(f).startsWith(QStringLiteral("Imported 1 channel from ") + name));
            QCOMPARE(GetMemFreq(f.document().image(), 0, 7), std::string("146.50000"));
            return;
        }
        QCOMPARE(dialog.summary(), summary);
        // The source line names the file as it is.
        QVERIFY(dialog.findChild<QLabel*>("ImportSource")->text().startsWith(name + ": "));
        auto* import = dialog.findChild<QPushButton*>("ImportButton");
        QCOMPARE(import->isEnabled(), !summary.startsWith(QStringLiteral("Nothing")));
        // A table no column of which holds the frequency shows its first lines as they are.
        auto* raw = dialog.findChild<QTableWidget*>("ImportRawColumns");
        const bool undecided = name == QStringLiteral("none.csv");
        QCOMPARE(raw->isVisibleTo(&dialog), undecided);
        if (undecided) {
            QCOMPARE(raw->columnCount(), 2);
            QCOMPARE(raw->rowCount(), 2);
            QCOMPARE(raw->horizontalHeaderItem(1)->text(), QStringLiteral("Comment"));
            QCOMPARE(raw->item(1, 0)->text(), QStringLiteral("B"));
        }
        if (!import->isEnabled()) {
            // Nothing to import: the dialog stays open on its plan, the image untouched.
            const Image before = f.document().image();
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(f.document().image() == before);
        }
    }

    // A RepeaterBook export in UTF-16: its columns found, the mixed-mode repeater shown in its
    // analog mode, the tags made and unique, one typed over before importing.
    void repeaterBookTableWithTagsTypedOver() {
        MainWindow& f = open();
        const QString text =
            QStringLiteral("State\tCall\tOutput Freq\tInput Freq\tModes\tNearest City\r\n"
                           "Colorado\tW0ABC\t447.5750\t442.5750\tFM DMR\tNederland\r\n"
                           "Colorado\tW0ABC\t147.0600\t147.6600\tFM\tNederland\r\n"
                           "Colorado\tK0XYZ\t446.9000\t441.9000\tDMR\tBoulder\r\n");
        QByteArray bytes("\xFF\xFE", 2);
        for (QChar c : text) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
        TableImportDialog dialog(f.workspace());
        QVERIFY(dialog.openFile(Q(write("rb.tsv", bytes.toStdString()))));
        QCOMPARE(dialog.findChild<QComboBox*>("ImportFreqColumn")->currentText(),
                 QStringLiteral("Output Freq"));
        QCOMPARE(dialog.findChild<QComboBox*>("ImportTagColumn")->currentText(),
                 QStringLiteral("Call"));
        QCOMPARE(dialog.findChild<QComboBox*>("ImportModeColumn")->currentText(),
                 QStringLiteral("Modes"));
        auto* model = dialog.findChild<QTableView*>("ImportPreview")->model();
        const auto cell = [model](int row, int column) {
            return model->index(row, column).data().toString();
        };
        QCOMPARE(cell(0, TableImportModel::Mode), QStringLiteral("NFM (analog of FM DMR)"));
        QCOMPARE(cell(0, TableImportModel::Tag), QStringLiteral("W0ABC"));
        QCOMPARE(cell(1, TableImportModel::Tag), QStringLiteral("W0ABC2")); // unique in the image
        QCOMPARE(cell(2, TableImportModel::Goes),
                 QStringLiteral("skipped: DMR cannot be received"));
        QCOMPARE(
            dialog.summary(),
            QStringLiteral("Will import 2 channels from rb.tsv into Bank 0 - 7 to Bank 0 - 8.\n"
                           "1 line of mixed modes taken in its analog mode: FM DMR\n"
                           "1 line skipped: modes the VR-120 cannot receive: DMR\n"
                           "Text read as UTF-16 LE."));
        // The tag typed over: what the receiver shows of it, then imported so.
        QVERIFY(model->flags(model->index(1, TableImportModel::Tag)) & Qt::ItemIsEditable);
        QVERIFY(model->setData(model->index(1, TableImportModel::Tag),
                               QStringLiteral("ned 2m repeater"), Qt::EditRole));
        QCOMPARE(cell(1, TableImportModel::Tag), QStringLiteral("NED 2M"));
        dialog.findChild<QPushButton*>("ImportButton")->click();
        QCOMPARE(GetMemTag(f.document().image(), 0, 7), std::string("W0ABC"));
        QCOMPARE(GetMemTag(f.document().image(), 0, 8), std::string("NED 2M"));
        QCOMPARE(GetMemFreq(f.document().image(), 0, 8), std::string("147.06000"));
    }

    // The plan shows Pref in the receiver's words, as the grid and the check do, whatever the
    // language of the window.
    void prefInTheReceiversWordsInEveryLanguage() {
        QTranslator japanese;
        QVERIFY(japanese.load(QStringLiteral(":/i18n/de120_ja")));
        QVERIFY(QCoreApplication::installTranslator(&japanese));
        MainWindow& f = open();
        TableImportDialog dialog(f.workspace());
        QVERIFY(dialog.openFile(Q(write("t.csv", "Frequency,Name\r\n146.52,CALL\r\n"))));
        auto* model = dialog.findChild<QTableView*>("ImportPreview")->model();
        QCOMPARE(model->index(0, TableImportModel::Pref).data().toString(), QStringLiteral("Off"));
        QCoreApplication::removeTranslator(&japanese);
    }
};

QTEST_MAIN(TableImportDialogTest)
#include "table_import_dialog_qtest.moc"
