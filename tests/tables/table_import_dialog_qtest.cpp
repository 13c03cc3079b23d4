// The table import dialog on the tables people export: which tables it keeps (the rest go to
// the import of their own layout), what its plan says, and that it stays open on a plan that
// imports nothing.
#include "image/channel_codec.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "tables/table_import_dialog.h"
#include "workspace/qt_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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
            return;
        }
        QCOMPARE(dialog.summary(), summary);
        // The source line names the file as it is.
        QVERIFY(dialog.findChild<QLabel*>("ImportSource")->text().startsWith(name + ": "));
        auto* import = dialog.findChild<QPushButton*>("ImportButton");
        QCOMPARE(import->isEnabled(), !summary.startsWith(QStringLiteral("Nothing")));
        if (!import->isEnabled()) {
            // Nothing to import: the dialog stays open on its plan, the image untouched.
            const Image before = f.document().image();
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(f.document().image() == before);
        }
    }
};

QTEST_MAIN(TableImportDialogTest)
#include "table_import_dialog_qtest.moc"
