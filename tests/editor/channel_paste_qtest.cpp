// Copy and Paste between two windows (two images) keep every byte of the channels; a paste of
// records is one undo step there and asks before it overwrites channels; a clipboard without
// exact records pastes its text as before.
#include "editor/grid_editing.h"
#include "editor/grid_view.h"
#include "grid/channel_records.h"
#include "grid/grid_mapping.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace de120;
using namespace de120::test;

namespace {

// The rows the tests treat as empty: 0xFF in the record and spaces in the tag. A paste over them
// asks nothing, so a question can only come from a channel that Source() or Target() wrote.
Image Blank() {
    Image mem{};
    ChannelRecord empty;
    empty.record = {0xFF, 0xFF, 0xFF, 0xFF};
    empty.tag.fill(' ');
    for (int row = 1; row <= 640; ++row)
        WriteChannelRecord(mem, row, empty);
    return mem;
}

// Takes exactly six tag characters plus the closing zero. Copying by count keeps a zero byte
// inside the tag, and the cast keeps values such as 0x9b whether or not char is signed.
void Raw(Image& mem, int row, std::array<std::uint8_t, 4> record, const char (&tag)[7]) {
    ChannelRecord c;
    c.record = record;
    for (std::size_t i = 0; i < 6; ++i)
        c.tag[i] = static_cast<std::uint8_t>(tag[i]);
    WriteChannelRecord(mem, row, c);
}

// Channels using every field: a step fraction, no mode, the preference, label bytes outside
// ASCII and a NUL; an empty row among them.
Image Source() {
    Image mem = Blank();
    Raw(mem, 5, {0x14, 0x65, 0x20, 0x01}, "CALL  ");
    Raw(mem, 6, {0x16, 0x24, 0x00, 0x85}, "WX\x00\x9b\xff ");
    Raw(mem, 8, {0x44, 0x60, 0x06, 0x24}, "PMR   ");
    return mem;
}

// One channel in the middle of the rows the tests paste to, so whether a paste must ask depends on
// whether it reaches row 101.
Image Target() {
    Image mem = Blank();
    Raw(mem, 101, {0x01, 0x00, 0x00, 0x03}, "MW    ");
    return mem;
}

// One program window with its own image and scripted answers; two of them stand for two open
// windows that share just the system clipboard. The form is declared after the objects it is built
// with, so it is destroyed before them.
struct Window {
    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> form;
    // Found among the workspace's children and not owned here; it is valid only while the form
    // lives.
    GridEditing* editing = nullptr;

    explicit Window(const Image& image) {
        form = std::make_unique<MainWindow>(ui, files, settings);
        form->show();
        LoadAsRead(*form, image);
        editing = form->workspace().findChild<GridEditing*>();
    }
    Document& document() { return form->document(); }
    // Sets the selection and the cursor together, over all columns, as a block of whole rows.
    void chooseRows(int first, int last) {
        editing->selection() = {first, last};
        document().setCursor({first, 0, last, kGridCols - 1});
    }
    // Clears the selection first, so that a paste starts at this row and not at an earlier block.
    void currentRow(int row) {
        editing->selection() = {};
        document().setCursor({row, 1, row, 1});
    }
};

// The record bytes followed by the tag bytes, without the row number, so channels at different
// rows can be compared.
std::vector<std::uint8_t> Channel(const Image& mem, int row) {
    const ChannelRecord c = ReadChannelRecord(mem, row);
    std::vector<std::uint8_t> bytes;
    for (std::uint8_t b : c.record)
        bytes.push_back(b);
    for (std::uint8_t b : c.tag)
        bytes.push_back(b);
    return bytes;
}

} // namespace

class ChannelPasteTest : public QObject {
    Q_OBJECT

  private slots:
    void copyAndPasteBetweenImagesKeepEveryByte() {
        Window from(Source());
        Window to(Target());
        from.chooseRows(5, 8);
        from.editing->copy();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(kChannelRecordsMime));
        QVERIFY(data->text().contains(QStringLiteral("146.52000"))); // the text as today

        const Image before = to.document().image();
        to.currentRow(100);
        // Rows 5 to 8 go to 100 to 103, so row 101 is hit by the second record. The answer has to
        // be queued before paste() asks.
        to.ui.answer({MsgResult::Yes}); // row 101 holds a channel
        to.editing->paste();
        QCOMPARE(to.ui.shown.size(), std::size_t(1));
        QCOMPARE(to.ui.shown[0].text,
                 QString("There is already data in the cells to be pasted to. Overwrite?"));
        const Image pasted = to.document().image();
        // Unlike a copy through the Copy Channels dialog, a paste keeps gaps: the empty row 7
        // arrives as an empty row 102.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Channel(pasted, 100 + k), Channel(from.document().image(), 5 + k));
        // The length is given because the text holds a zero byte, which would otherwise end it
        // after WX. The sixth tag byte, a space, is not part of the cell.
        QCOMPARE(to.document().rows().cell(101, ColTag), std::string("WX\0\x9b\xff", 5));
        // The first three record bytes, 16 24 00, give 162.400; the final 75 is the step fraction,
        // which must survive as well.
        QCOMPARE(to.document().rows().cell(101, ColFreq), std::string("162.40075"));
        QCOMPARE(to.document().rows().cell(101, ColPref), std::string("On"));
        // Row 103 comes from row 8, a channel without a mode; the paste must leave the mode empty
        // and not fill one in.
        QCOMPARE(to.document().rows().cell(103, ColMode), std::string(""));
        QCOMPARE(to.editing->selection(), (RowSelection{100, 103}));
        // One undo step, named as a paste.
        QCOMPARE(to.document().undoCount(), std::size_t(1));
        QCOMPARE(to.document().undoName(), std::string("Paste"));
        to.document().undo();
        QCOMPARE(to.document().image(), before);
        // The source is as it was.
        QCOMPARE(from.document().undoCount(), std::size_t(0));
    }

    // Row 5 would go to the used row 101 and row 6 to the empty row 102. No refuses the paste as a
    // whole, so row 102 stays empty too.
    void declinedOverwriteChangesNothing() {
        Window from(Source());
        Window to(Target());
        from.chooseRows(5, 6);
        from.editing->copy();
        const Image before = to.document().image();
        to.currentRow(101);
        to.ui.answer({MsgResult::No});
        to.editing->paste();
        QCOMPARE(to.ui.shown.size(), std::size_t(1));
        QCOMPARE(to.document().image(), before);
        QCOMPARE(to.document().undoCount(), std::size_t(0));
    }

    void recordsPastedNearTheEndStopAtTheLastRow() {
        Window from(Source());
        Window to(Target());
        from.chooseRows(5, 8);
        from.editing->cut(); // Cut carries them too, as they were before the cut
        QCOMPARE(from.document().rows().cell(5, ColFreq), std::string());
        to.currentRow(639);
        to.editing->paste();
        QVERIFY(to.ui.shown.empty()); // rows 639 and 640 were empty
        // Compared with a fresh Source(), since the cut has emptied the row in the window it came
        // from. Of the four records, two fit in rows 639 and 640 and the rest are dropped.
        QCOMPARE(Channel(to.document().image(), 639), Channel(Source(), 5));
        QCOMPARE(to.document().rows().cell(640, ColFreq), std::string("162.40075"));
    }

    void channelsFromAnotherProgramRunPasteToo() {
        // Records put there by another run of the program (no mark of this one), with text.
        Window to(Target());
        // The clipboard takes ownership in setMimeData, so the test does not delete it.
        auto* data = new QMimeData;
        data->setText(QStringLiteral("OTHER\t145.00000\tNFM\tOff\n"));
        // The records hold PMR while the text says OTHER, so the tag found after the paste tells
        // which of the two was used.
        const std::string records = ChannelRecordsData(ReadChannelRecords(Source(), {8, 8}));
        data->setData(kChannelRecordsMime, QByteArray(records.data(), qsizetype(records.size())));
        QGuiApplication::clipboard()->setMimeData(data);
        to.currentRow(3);
        QVERIFY(to.editing->clipboardHasChannels());
        to.editing->paste();
        QCOMPARE(Channel(to.document().image(), 3), Channel(Source(), 8));
        QCOMPARE(to.document().rows().cell(3, ColTag), std::string("PMR"));
    }

    void recordsNotInTheirExactFormPasteTheText_data() {
        QTest::addColumn<QByteArray>("records");
        const std::string good = ChannelRecordsData(ReadChannelRecords(Source(), {8, 8}));
        QByteArray version(good.data(), qsizetype(good.size()));
        // Changes one byte of an otherwise valid block and leaves its length alone, so only the
        // version can be the reason to refuse it.
        version[7] = 2;
        QTest::newRow("another version") << version;
        QTest::newRow("one byte short") << QByteArray(good.data(), qsizetype(good.size()) - 1);
        QTest::newRow("empty") << QByteArray();
    }
    void recordsNotInTheirExactFormPasteTheText() {
        // The test runs once for each row of the _data function; name and type must match the
        // column added there.
        QFETCH(QByteArray, records);
        Window to(Target());
        auto* data = new QMimeData;
        data->setText(QStringLiteral("OTHER\t145.00000\tNFM\tOff\n"));
        data->setData(kChannelRecordsMime, records);
        QGuiApplication::clipboard()->setMimeData(data);
        to.currentRow(3);
        // The format is present on the clipboard in each case, but its content is refused, so
        // paste() falls back to the text.
        QVERIFY(!to.editing->clipboardHasChannels());
        to.editing->paste();
        QCOMPARE(to.document().rows().cell(3, ColTag), std::string("OTHER"));
        QCOMPARE(to.document().rows().cell(3, ColFreq), std::string("145.00000"));
    }
};

QTEST_MAIN(ChannelPasteTest)
#include "channel_paste_qtest.moc"
