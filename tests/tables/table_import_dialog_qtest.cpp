// The table import dialog on the tables people export: which tables it keeps (the rest go to
// the import of their own layout), what its plan says, and that it stays open on a plan that
// imports nothing.
#include "files/image_file.h"
#include "image/channel_codec.h"
#include "image/normal_form.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "tables/table_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <fstream>

using namespace de120;
using namespace de120::test;

namespace {

// A RepeaterBook export around Boulder, Colorado: its use and status, the repeaters' positions
// (Denver's without), mixed and digital modes.
const char kRepeaters[] =
    "State,County,Location,Call,Output Freq,Input Freq,Offset,Uplink Tone,Use,Status,Lat,Long,"
    "Modes\r\n"
    "Colorado,Boulder,Boulder,W0DK,146.7000,146.1000,-0.6 MHz,100.0,OPEN,On-air,40.0150,"
    "-105.2705,FM\r\n"
    "Colorado,Boulder,Nederland,K0NED,447.5750,442.5750,-5 MHz,100.0,OPEN,On-air,39.9614,"
    "-105.5108,FM DMR\r\n"
    "Colorado,Jefferson,Golden,N0GLD,145.3400,144.7400,-0.6 MHz,103.5,CLOSED,On-air,39.7555,"
    "-105.2211,FM\r\n"
    "Colorado,Larimer,Fort Collins,W0FC,449.8250,444.8250,-5 MHz,100.0,PRIVATE,Off-air,40.5853,"
    "-105.0844,FM\r\n"
    "Colorado,El Paso,Colorado Springs,K0CS,146.9700,146.3700,-0.6 MHz,107.2,OPEN,On-air,"
    "38.8339,-104.8214,FM\r\n"
    "Colorado,Boulder,Longmont,W0LM,147.2700,147.8700,+0.6 MHz,100.0,open,On-air,40.1672,"
    "-105.1019,Analog/P25\r\n"
    "Colorado,Boulder,Lyons,K0LY,446.9000,441.9000,-5 MHz,,OPEN,On-air,40.2247,-105.2714,DMR\r\n"
    "Colorado,Denver,Denver,W0DN,145.4900,144.8900,-0.6 MHz,,OPEN,On-air,,,FM\r\n";
// The same in a semicolon table with decimal commas.
const char kRepeatersSemicolons[] = "Call;Output Freq;Use;Lat;Long;Modes\n"
                                    "W0DK;146,7000;OPEN;40,0150;-105,2705;FM\n"
                                    "K0NED;447,5750;OPEN;39,9614;-105,5108;FM DMR\n"
                                    "N0GLD;145,3400;CLOSED;39,7555;-105,2211;FM\n"
                                    "K0CS;146,9700;OPEN;38,8339;-104,8214;FM\n";
// A RadioReference county table: its service tags beside the alpha tags.
const char kCounty[] = "Frequency Output,Frequency Input,FCC Callsign,Agency/Category,Description,"
                       "Alpha Tag,PL Tone,Mode,Class Station Type,Tag\r\n"
                       "154.4300,,KA2201,County Fire,Fire Dispatch,CO FIRE DISP,,FMN,BM,Fire "
                       "Dispatch\r\n"
                       "155.4750,,KA4410,Sheriff,Dispatch,SO DISP,,FMN,BM,Law Dispatch\r\n"
                       "155.7000,,KA4410,Sheriff,Car to Car,SO TAC,,FMN,BM,Law Tac\r\n"
                       "121.5000,,,Aviation,Guard,GUARD,,AM,,Aircraft\r\n"
                       "119.9000,,,Aviation,Tower,TOWER,,AM,,Aircraft\r\n"
                       "155.3400,,KA4410,County EMS,EMS to Hospital,CO EMS HOSP,,FMN,BM,EMS-Tac\r\n"
                       "460.0250,,WQC456,City Police,Dispatch,PD DISP,,FMN,BM,law dispatch\r\n";

// The value ticks' texts, each "value (lines)".
QStringList Ticks(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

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

    // The filters as a user sets them, and the same filter given to de120 import: the two
    // images are the same byte for byte.
    void filtersAgreeWithDe120_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("column");     // the column to take lines by ("" none)
        QTest::addColumn<QStringList>("untick"); // its values not to take
        QTest::addColumn<QString>("point");      // typed ("" no distance)
        QTest::addColumn<int>("chosenLine");     // or the position of this preview row
        QTest::addColumn<double>("km");
        QTest::addColumn<QStringList>("options"); // de120 import's
        QTest::addColumn<QString>("firstGoes");   // where the first line of the preview goes
        QTest::newRow("RepeaterBook, open repeaters")
            << QByteArray(kRepeaters) << "Use" << QStringList{"CLOSED", "PRIVATE"} << "" << -1
            << 0.0 << QStringList{"--only", "Use=OPEN"} << "Bank 0 - 7";
        QTest::newRow("RepeaterBook, within 30 km of a point typed")
            << QByteArray(kRepeaters) << "" << QStringList{} << "40.015, -105.27" << -1 << 30.0
            << QStringList{"--near", "40.015,-105.27", "--within", "30"} << "Bank 0 - 7 (0.0 km)";
        QTest::newRow("RepeaterBook, open ones within 30 km")
            << QByteArray(kRepeaters) << "Use" << QStringList{"CLOSED", "PRIVATE"}
            << "40.015 -105.27" << -1 << 30.0
            << QStringList{"--only", "Use=OPEN", "--near", "40.015,-105.27", "--within", "30"}
            << "Bank 0 - 7 (0.0 km)";
        QTest::newRow("RepeaterBook, on the air")
            << QByteArray(kRepeaters) << "Status" << QStringList{"Off-air"} << "" << -1 << 0.0
            << QStringList{"--only", "Status=On-air"} << "Bank 0 - 7";
        QTest::newRow("RepeaterBook, within 10 km of the line chosen")
            << QByteArray(kRepeaters) << "" << QStringList{} << "" << 1 << 10.0
            << QStringList{"--near", "39.9614,-105.5108", "--within", "10"}
            << "Bank 0 - 7 (0.0 km)";
        QTest::newRow("decimal commas, a point typed so")
            << QByteArray(kRepeatersSemicolons) << "Use" << QStringList{"CLOSED"}
            << "40,015; -105,27" << -1 << 50.0
            << QStringList{"--only", "Use=OPEN", "--near", "40.015,-105.27", "--within", "50"}
            << "Bank 0 - 7 (0.0 km)";
        QTest::newRow("RadioReference, dispatch and aircraft")
            << QByteArray(kCounty) << "Tag" << QStringList{"Fire Dispatch", "Law Tac", "EMS-Tac"}
            << "" << -1 << 0.0 << QStringList{"--only", "Tag=Law Dispatch,Aircraft"}
            << "left out by the filter";
    }
    void filtersAgreeWithDe120() {
        QFETCH(QByteArray, table);
        QFETCH(QString, column);
        QFETCH(QStringList, untick);
        QFETCH(QString, point);
        QFETCH(int, chosenLine);
        QFETCH(double, km);
        QFETCH(QStringList, options);
        QFETCH(QString, firstGoes);
        MainWindow& f = open();
        const QString path = Q(write("table.csv", table.toStdString()));
        TableImportDialog dialog(f.workspace());
        QVERIFY(dialog.openFile(path));
        auto* values = dialog.findChild<QListWidget*>("ImportChoiceValues");
        auto* preview = dialog.findChild<QTableView*>("ImportPreview");
        if (!column.isEmpty()) {
            auto* columns = dialog.findChild<QComboBox*>("ImportChoiceColumn");
            QVERIFY(columns->isVisibleTo(&dialog));
            columns->setCurrentIndex(columns->findText(column));
            QCOMPARE(columns->currentText(), column);
            for (int i = 0; i < values->count(); ++i)
                for (const QString& value : untick)
                    if (values->item(i)->text().startsWith(value + QStringLiteral(" (")))
                        values->item(i)->setCheckState(Qt::Unchecked);
        }
        if (km > 0) {
            dialog.findChild<QDoubleSpinBox*>("ImportWithinKm")->setValue(km);
            if (chosenLine >= 0) {
                auto* fromLine = dialog.findChild<QPushButton*>("ImportPointFromLine");
                QVERIFY(!fromLine->isEnabled()); // no line chosen yet
                preview->setCurrentIndex(preview->model()->index(chosenLine, 0));
                QVERIFY(fromLine->isEnabled());
                fromLine->click();
                QVERIFY(dialog.findChild<QCheckBox*>("ImportNear")->isChecked());
            } else {
                dialog.findChild<QLineEdit*>("ImportPoint")->setText(point);
                dialog.findChild<QCheckBox*>("ImportNear")->setChecked(true);
            }
        }
        QCOMPARE(preview->model()->index(0, TableImportModel::Goes).data().toString(), firstGoes);
        // The plan in the window is the one de120 tells.
        QProcess de120;
        de120.setProcessChannelMode(QProcess::MergedChannels);
        const QString out = Q(dir->file("cli.120"));
        de120.start(QStringLiteral(DE120_CLI),
                    QStringList{QStringLiteral("import"), SamplePath(), path, out} + options);
        QVERIFY(de120.waitForFinished(30000));
        // (A Windows console ends its lines with CR LF.)
        const QString told = QString::fromUtf8(de120.readAll())
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(de120.exitCode(), 0);
        QString planned = dialog.summary();
        planned.replace(QStringLiteral("Will import"), QStringLiteral("Imported"));
        QCOMPARE(told.trimmed(), planned);
        dialog.findChild<QPushButton*>("ImportButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Result<std::string> written = ReadFileBytes(PathToCore(out), kImageSize + 1);
        QVERIFY(written.ok());
        const Image window = ChannelsInNormalForm(f.document().image());
        QVERIFY(*written == std::string(window.begin(), window.end()));
    }

    // The filter controls: shown where the table has what they need, every value counted, a
    // point the dialog cannot read told, the ticks and typed tags kept as the filter changes.
    void filterControls() {
        MainWindow& f = open();
        TableImportDialog dialog(f.workspace());
        auto* nearBox = dialog.findChild<QCheckBox*>("ImportNear");
        auto* point = dialog.findChild<QLineEdit*>("ImportPoint");
        auto* hint = dialog.findChild<QLabel*>("ImportPointHint");
        auto* values = dialog.findChild<QListWidget*>("ImportChoiceValues");
        auto* columns = dialog.findChild<QComboBox*>("ImportChoiceColumn");
        auto* import = dialog.findChild<QPushButton*>("ImportButton");
        auto* model = dialog.findChild<QTableView*>("ImportPreview")->model();
        const auto cell = [model](int row, int column) {
            return model->index(row, column).data().toString();
        };
        // Neither filter for a table without positions or such a column.
        QVERIFY(dialog.openFile(Q(write("plain.csv", "Frequency,Name\n146.52,CALL\n"))));
        QVERIFY(!nearBox->isVisibleTo(&dialog));
        QVERIFY(!values->isVisibleTo(&dialog));
        QVERIFY(dialog.openFile(Q(write("rb.csv", kRepeaters))));
        QVERIFY(nearBox->isVisibleTo(&dialog));
        QVERIFY(values->isVisibleTo(&dialog));
        QCOMPARE(columns->count(), 2);
        QCOMPARE(columns->currentText(), QStringLiteral("Use"));
        QCOMPARE(Ticks(values), (QStringList{"OPEN (6)", "CLOSED (1)", "PRIVATE (1)"}));
        QCOMPARE(values->accessibleName(), QStringLiteral("Values of Use to take"));
        // A tick taken off and a tag typed over stay as the filter reads the table again.
        QVERIFY(model->setData(model->index(0, TableImportModel::Tick), Qt::Unchecked,
                               Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(2, TableImportModel::Tag), QStringLiteral("gold"),
                               Qt::EditRole));
        values->item(1)->setCheckState(Qt::Unchecked); // CLOSED: Golden is left out
        QCOMPARE(cell(2, TableImportModel::Goes), QStringLiteral("left out by the filter"));
        values->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(cell(0, TableImportModel::Goes), QStringLiteral("left out"));
        QCOMPARE(cell(2, TableImportModel::Tag), QStringLiteral("GOLD"));
        // A point it cannot read: the hint, and nothing imported until it can.
        nearBox->setChecked(true);
        QVERIFY(hint->isVisibleTo(&dialog));
        QVERIFY(!import->isEnabled());
        const Image before = f.document().image();
        dialog.accept();
        QVERIFY(f.document().image() == before);
        point->setText(QStringLiteral("north"));
        QVERIFY(!import->isEnabled());
        point->setText(QStringLiteral("40.015, -105.27"));
        QVERIFY(!hint->isVisibleTo(&dialog));
        QVERIFY(import->isEnabled());
        // Nearest first; the lines farther away, or with no position, say so.
        QCOMPARE(cell(0, TableImportModel::Line), QStringLiteral("2"));
        QCOMPARE(cell(0, TableImportModel::Goes), QStringLiteral("left out")); // still unticked
        QCOMPARE(cell(1, TableImportModel::Goes), QStringLiteral("Bank 0 - 7 (21.4 km)"));
        int tooFar = -1, nowhere = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (cell(row, TableImportModel::Line) == QStringLiteral("6")) tooFar = row;
            if (cell(row, TableImportModel::Line) == QStringLiteral("9")) nowhere = row;
        }
        QCOMPARE(cell(tooFar, TableImportModel::Goes), QStringLiteral("left out: 136.9 km away"));
        QCOMPARE(cell(nowhere, TableImportModel::Goes),
                 QStringLiteral("left out: no position given"));
        QVERIFY2(dialog.summary().contains(QStringLiteral("farther than 50.0 km")),
                 qPrintable(dialog.summary()));
        // Another tag column: the values offered follow, every tick afresh.
        auto* tagColumn = dialog.findChild<QComboBox*>("ImportTagColumn");
        tagColumn->setCurrentIndex(tagColumn->findText(QStringLiteral("Status")));
        QCOMPARE(columns->count(), 1);
        QCOMPARE(columns->currentText(), QStringLiteral("Use"));
        QCOMPARE(Ticks(values), (QStringList{"OPEN (6)", "CLOSED (1)", "PRIVATE (1)"}));
        QVERIFY(nearBox->isChecked()); // the distance stays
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
