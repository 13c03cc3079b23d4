// "Copy Channels To...": the dialog between documents, used from the keyboard alone, its plan as
// the choices change, and the Edit Channels entry that needs another open image.
#include "editor/channel_copy_dialog.h"

#include "document/document.h"
#include "editor/grid_view.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace de120;
using namespace de120::test;

namespace {

// An image whose 640 rows all count as empty: record bytes 0xFF and a tag of spaces. Source() and
// Target() start from it, so the channels in use are just those they write themselves, and the
// counts in the expected plans follow from them.
Image Blank() {
    Image mem{};
    ChannelRecord empty;
    empty.record = {0xFF, 0xFF, 0xFF, 0xFF};
    empty.tag.fill(' ');
    for (int row = 1; row <= 640; ++row)
        WriteChannelRecord(mem, row, empty);
    return mem;
}

// Writes a channel as raw bytes instead of through the grid's text. The array reference takes six
// characters plus the closing zero, so short tags are padded with spaces, and a zero byte inside a
// tag is copied instead of ending it.
void Raw(Image& mem, int row, std::array<std::uint8_t, 4> record, const char (&tag)[7]) {
    ChannelRecord c;
    c.record = record;
    for (std::size_t i = 0; i < 6; ++i)
        c.tag[i] = static_cast<std::uint8_t>(tag[i]);
    WriteChannelRecord(mem, row, c);
}

// Bank 1 of the source: four channels, one of them a frequency the targets hold.
Image Source() {
    Image mem = Blank();
    Raw(mem, 65, {0x14, 0x65, 0x20, 0x01}, "CALL  ");
    // A tag with a zero byte and bytes outside ASCII: a copy that went through plain text could
    // not be relied on to keep it.
    Raw(mem, 66, {0x16, 0x24, 0x00, 0x85}, "WX\x00\x9b\xff ");
    Raw(mem, 68, {0x44, 0x60, 0x06, 0x24}, "PMR   ");
    Raw(mem, 70, {0x01, 0x00, 0x00, 0x03}, "MW    ");
    return mem;
}

// Rows 1 and 2 are in use, so the first free row is 3, shown as Bank 0 - 2. Channel numbers start
// at 0 in each bank of 64 rows, which puts Bank 1 - 0 at row 65.
Image Target() {
    Image mem = Blank();
    // The last record byte and the tag differ from the source's row 65, so the two can only be
    // matched by frequency, not by comparing whole records.
    Raw(mem, 1, {0x14, 0x65, 0x20, 0x02}, "MINE  "); // 146.52, as the source's row 65
    Raw(mem, 2, {0x43, 0x35, 0x00, 0x01}, "UHF   ");
    return mem;
}

// Sets the row number to 0, so that the same channel read from two different rows compares equal.
ChannelRecord At(const Document& d, int row) {
    ChannelRecord c = ReadChannelRecord(d.image(), row);
    c.row = 0;
    return c;
}

// The same for a bare image, which lets a test compare with a fresh Source() or Target().
ChannelRecord From(const Image& mem, int row) {
    ChannelRecord c = ReadChannelRecord(mem, row);
    c.row = 0;
    return c;
}

} // namespace

class ChannelCopyDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void copiesFromTheKeyboardIntoTheChosenImage() {
        Document source, first, second;
        source.load(Source());
        first.load(Target());
        second.load(Target());
        // A copy of the image, not a reference, so it still shows the state before the dialog ran
        // when it is compared at the end.
        const Image untouched = first.image();
        ChannelCopyDialog dialog(source, "club.120", {65, 128},
                                 {{"first.120", &first}, {"second.120", &second}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.findChild<QLabel*>("lblCopyFrom")->text(),
                 QString("Bank 1 - 0 to Bank 1 - 63 of club.120: 4 channels in use"));
        // Row 65 is skipped because the target's row 1 holds 146.52. The other three, rows 66, 68
        // and 70, go to the free rows 3 to 5.
        QCOMPARE(dialog.planLabel()->text(),
                 QString("Will copy 3 channels from club.120 into Bank 0 - 2 to Bank 0 - 4.\n"
                         "1 channel skipped: frequency already in a channel"));
        QCOMPARE(QApplication::focusWidget(), dialog.targetBox());

        // The second image, from channel Bank 0 - 1 on, the held frequency kept as well.
        QTest::keyClick(dialog.targetBox(), Qt::Key_Down);
        QCOMPARE(dialog.target(), &second);
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.firstChannelBox());
        QTest::keyClick(dialog.firstChannelBox(), Qt::Key_Down);
        QTest::keyClick(dialog.firstChannelBox(), Qt::Key_Down);
        // Bank 0 - 1 is row 2, which holds the UHF channel; that is the one channel the next plan
        // counts as replaced.
        QCOMPARE(dialog.firstChannelBox()->currentText(), QString("Bank 0 - 1"));
        QTest::keyClick(&dialog, Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(dialog.keepButton()->isChecked()); // an access key clicks after a moment
        // With the held frequency kept, row 65 is copied too, so four channels starting at row 2
        // fill rows 2 to 5.
        QCOMPARE(dialog.planLabel()->text(),
                 QString("Will copy 4 channels from club.120 into Bank 0 - 1 to Bank 0 - 4; 1 "
                         "channel in use will be replaced."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Every byte as the source holds it, in one undo step of the chosen image alone.
        const int fromRows[] = {65, 66, 68, 70};
        // The gaps at rows 67 and 69 are closed: source rows 65, 66, 68 and 70 land next to each
        // other in rows 2 to 5.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(At(second, 2 + k), From(source.image(), fromRows[k]));
        // Row 1 lies before the chosen start and keeps its channel, so 146.52 is now in rows 1 and
        // 2.
        QCOMPARE(At(second, 1), From(Target(), 1));
        QCOMPARE(second.undoCount(), std::size_t(1));
        QCOMPARE(second.undoName(), std::string("Copy Channels"));
        QCOMPARE(first.image(), untouched);
        QCOMPARE(first.undoCount(), std::size_t(0));
        QVERIFY(!first.modified());
        QCOMPARE(source.undoCount(), std::size_t(0));
        QCOMPARE(dialog.doneLines(),
                 QStringList{"Copied 4 channels from club.120 into Bank 0 - 1 to Bank 0 - 4; 1 "
                             "channel in use was replaced."});
        // The first document was loaded from the same Target() and has not changed, so it is the
        // state that undo must give back.
        second.undo();
        QCOMPARE(second.image(), first.image());
    }

    void replaceWritesOverTheChannelHoldingTheFrequency() {
        Document source, target;
        source.load(Source());
        target.load(Target());
        ChannelCopyDialog dialog(source, "club.120", {65, 65}, {{"target.120", &target}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(dialog.replaceButton()->isChecked());
        // The channel goes to Bank 0 - 0, the row that holds the frequency, and not to the first
        // free row, Bank 0 - 2.
        QCOMPARE(dialog.planLabel()->text(),
                 QString("Will copy 1 channel from club.120 into Bank 0 - 0; 1 channel in use "
                         "will be replaced."));
        dialog.copyButton()->click();
        // The whole record is compared: the last byte must change from 0x02 to 0x01 and the tag
        // from MINE to CALL, though the frequency is the same.
        QCOMPARE(At(target, 1), From(Source(), 65));
        QCOMPARE(target.rows().cell(1, ColTag), std::string("CALL"));
    }

    void nothingToCopyLeavesTheButtonOff() {
        Document source, target;
        source.load(Source());
        target.load(Target());
        // Bank 9 of the source is empty; bank 1's only channel at row 65 is held.
        ChannelCopyDialog empty(source, "club.120", {577, 640}, {{"target.120", &target}});
        QVERIFY(!empty.copyButton()->isEnabled());
        QCOMPARE(empty.planLabel()->text(),
                 QString("Nothing to copy from club.120.\nThe chosen rows hold no channel."));
        ChannelCopyDialog held(source, "club.120", {65, 65}, {{"target.120", &target}});
        // Skipping held frequencies is the starting choice, which leaves nothing of this one-row
        // block. Keep makes the row copyable, and going back to skip must turn the button off
        // again.
        QVERIFY(!held.copyButton()->isEnabled());
        held.keepButton()->click();
        QVERIFY(held.copyButton()->isEnabled());
        held.skipButton()->click();
        QVERIFY(!held.copyButton()->isEnabled());
        QCOMPARE(target.undoCount(), std::size_t(0));
    }

    void theEditEntryNeedsAnotherOpenImage() {
        // The window works with these three objects, so they are declared before it and are
        // destroyed after it.
        ScriptedUi ui;
        ScriptedFileChooser files;
        MemorySettingsStore settings;
        MainWindow form(ui, files, settings);
        form.show();
        LoadAsRead(form, Source());
        auto* copying = form.workspace().findChild<ChannelCopying*>();
        QVERIFY(copying);
        QAction* entry = Action(form, "mnuCopyChannelsTo");
        QCOMPARE(entry, copying->action());
        QCOMPARE(entry->text(), QString("Copy Ch&annels To..."));
        QVERIFY(!entry->isEnabled());

        // The current image itself is no other image.
        copying->setOtherImages({{"self", &form.document()}});
        // Being given a list is not enough: an entry for the window's own document must not enable
        // the action.
        QVERIFY(!entry->isEnabled());
        // Another image in a tab of its own: the entry offers it by its tab's name.
        form.workspace().replaceImage(Target(), QStringLiteral("other.120"));
        QCOMPARE(form.tabCount(), 2);
        Document& other = form.documentAt(1);
        // Back to the first tab, so that the source is the current image and the new tab is the
        // other one.
        form.setCurrentTab(0);
        QVERIFY(entry->isEnabled());
        QCOMPARE(copying->otherImages().size(), std::size_t(1));
        QCOMPARE(copying->otherImages()[0].name, QStringLiteral("other.120"));
        QCOMPARE(copying->otherImages()[0].document, &other);

        // Chosen: the rows of bank 1 (the current bank); Enter in the dialog copies them.
        form.gridView().rowSelection() = {65, 70};
        // Queued before the trigger, because the dialog's modal loop holds up the code after it.
        // The timer fires inside that loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<ChannelCopyDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        entry->trigger();
        // Row 65 is skipped as held, so the first channel copied is row 66, and it goes to row 3,
        // the first free row.
        QCOMPARE(At(other, 3), From(Source(), 66));
        QCOMPARE(other.undoCount(), std::size_t(1));
        QCOMPARE(StatusLine(form),
                 QString("Copied 3 channels from the current image into Bank 0 - 2 to Bank 0 - "
                         "4. 1 channel skipped: frequency already in a channel."));

        // Its tab closed (its changes let go): no other image to copy into.
        ui.answer({MsgResult::No});
        QVERIFY(form.closeTab(1));
        QVERIFY(copying->otherImages().empty());
        QVERIFY(!entry->isEnabled());
    }
};

// Creates the application and runs the private slots as tests. The class is defined in this source
// file, so its moc code is included below.
QTEST_MAIN(ChannelCopyDialogTest)
#include "channel_copy_dialog_qtest.moc"
