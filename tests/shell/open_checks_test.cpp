// Opening a file that is plainly not an image, and saving into a file that is not an image file.
#include "shell_fixture.h"
#include "support/document_edits.h"

#include <QtTest>

using namespace de120;
using namespace de120::test;

namespace {

// A channel list of more than 7392 bytes.
std::string ChannelList() {
    // The header is 24 bytes and each row 26 to 28, depending on the digits in its number.
    std::string csv = "Ch,MHz,Mode,Pref,Label\r\n";
    // The size is tested before each row is added, so the text ends with the first row that
    // reaches 9000: row 325, at 9016 bytes.
    for (int i = 1; csv.size() < 9000; ++i)
        csv += std::to_string(i) + ",146.52000,NFM,Off,CALL\r\n";
    return csv;
}

} // namespace

// QtTest runs each private slot as a test, once for every row its _data partner adds; a row's
// values must follow the order of the columns.
class OpenChecksTest : public QObject {
    Q_OBJECT
  private slots:
    void notAnImageIsAskedAbout_data();
    void notAnImageIsAskedAbout();
    void saveIntoAnotherFileAsksOnce_data();
    void saveIntoAnotherFileAsksOnce();
};

void OpenChecksTest::notAnImageIsAskedAbout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<bool>("yes");
    const QByteArray csv = QByteArray::fromStdString(ChannelList());
    // 9 bytes of signature and 8000 zeros, so this too is longer than 7392 bytes.
    const QByteArray pdf = QByteArray("%PDF-1.5\n") + QByteArray(8000, '\0');
    QFile sample(SamplePath());
    sample.open(QIODevice::ReadOnly);
    const QByteArray image = sample.readAll();
    const QString text = QStringLiteral(
        "radio.csv does not look like a VR-120 image (it holds text). Open it anyway?");
    QTest::newRow("CSV, No") << "radio.csv" << csv << text << false;
    QTest::newRow("CSV, Yes") << "radio.csv" << csv << text << true;
    QTest::newRow("PDF, No")
        << "list.pdf" << pdf
        << "list.pdf does not look like a VR-120 image (it is a PDF document). Open it anyway?"
        << false;
    // Real image bytes under a foreign extension must open without a question, so here the content
    // counts and not the name. The No is queued but must stay unused.
    QTest::newRow("image under another name") << "radio.bin" << image << QString() << false;
}

// The question comes with No the default; No leaves the window as it was, Yes opens the file
// counting as unchanged.
void OpenChecksTest::notAnImageIsAskedAbout() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    TempDir dir;
    const QString path = Q(dir.file(name.toStdString()));
    WriteBytes(path.toStdString(), bytes.toStdString());
    Shell s;
    MainWindow& f = s.make();
    // Queued before the open, because the question is asked and answered inside that call.
    s.ui.answer({yes ? MsgResult::Yes : MsgResult::No});
    s.open(path);
    // Had a question come up after all, it would be recorded in shown and fail the first check.
    if (question.isEmpty()) {
        QVERIFY(s.ui.shown.empty());
        QCOMPARE(f.currentFilePath(), path);
        return;
    }
    // Comparing the whole list also catches a second question. A failed QCOMPARE returns, so
    // shown[0] exists below.
    QCOMPARE(s.ui.texts(), QStringList({question}));
    QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoDefaultNo);
    QCOMPARE(s.ui.shown[0].icon, MsgIcon::Exclamation);
    if (!yes) {
        QVERIFY(!f.document().loaded());
        QVERIFY(f.currentFilePath().isEmpty());
        QCOMPARE(f.windowTitle(), f.baseTitle());
        return;
    }
    QVERIFY(f.document().loaded());
    QCOMPARE(f.currentFilePath(), path);
    QCoreApplication::processEvents(); // the unsaved-changes mark is re-checked
    QVERIFY(!f.windowTitle().startsWith(QLatin1Char('*')));
    QVERIFY(!IsChanged(f));
    // Closing does not ask, and the file was not touched.
    f.show();
    QVERIFY(f.close());
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QCOMPARE(ReadBytes(path.toStdString()), bytes.toStdString());
}

void OpenChecksTest::saveIntoAnotherFileAsksOnce_data() {
    QTest::addColumn<QString>("name");
    // A MsgResult held as int, cast back when the answer is queued.
    QTest::addColumn<int>("answer"); // to the save question
    QTest::addColumn<bool>("asked");
    QTest::newRow(".120: not asked") << "radio.120" << int(MsgResult::Yes) << false;
    // The extension in capitals, under a second accepted ending.
    QTest::newRow(".TK1: not asked") << "RADIO.TK1" << int(MsgResult::Yes) << false;
    QTest::newRow(".bin, Yes") << "radio.bin" << int(MsgResult::Yes) << true;
    QTest::newRow(".bin, No: Save As") << "radio.bin" << int(MsgResult::No) << true;
}

void OpenChecksTest::saveIntoAnotherFileAsksOnce() {
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    TempDir dir;
    const QString path = Q(dir.file(name.toStdString()));
    std::filesystem::copy_file(SamplePath().toStdString(), path.toStdString());
    Shell s;
    MainWindow& f = s.make();
    s.open(path);
    // Without an edit the saved bytes could equal the sample, and the comparison below could not
    // tell a write from no write.
    test::EditCell(f.document(), 1, ColTag, "EDIT");
    s.ui.answer({MsgResult(answer)});
    // Queued for every row, but only the No row should use it up, which the check that other.120
    // exists confirms.
    const QString other = Q(dir.file("other.120"));
    s.files.saveAnswers.push_back(other);
    const MainWindow::SaveOutcome first = f.saveImage();
    const QString question = QStringLiteral("%1 is not a VR-120 image file (.120). Save the image "
                                            "into it? No chooses another name.")
                                 .arg(name);
    QCOMPARE(s.ui.texts(), asked ? QStringList({question}) : QStringList());
    if (asked) QCOMPARE(s.ui.shown[0].buttons, MsgButtons::YesNoDefaultNo);
    // For ".bin, No" written is false and savedAs true: radio.bin keeps the sample's bytes and the
    // window moves on to other.120. The other three rows write into the opened file.
    const bool written = !asked || MsgResult(answer) == MsgResult::Yes;
    const bool savedAs = asked && MsgResult(answer) == MsgResult::No;
    QCOMPARE(first, MainWindow::SaveOutcome::Saved);
    QCOMPARE(ReadBytes(path.toStdString()) != ReadBytes(SamplePath().toStdString()), written);
    QCOMPARE(QFile::exists(other), savedAs);
    QCOMPARE(f.currentFilePath(), savedAs ? other : path);
    // Asked once: the next save of the same file writes without a question.
    if (!written) return;
    // A fresh change gives the second save something to write; the count of questions must stay
    // where the first save left it.
    test::EditCell(f.document(), 1, ColTag, "AGAIN");
    QCOMPARE(f.saveImage(), MainWindow::SaveOutcome::Saved);
    QCOMPARE(s.ui.shown.size(), std::size_t(asked ? 1 : 0));
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(OpenChecksTest)
#include "open_checks_test.moc"
