// The two settings dialogs driven as a user drives them, on images of their own.
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace de120;

namespace {

// Reads the whole sample into an Image. A missing file or wrong size ends the program through
// qFatal, because QVERIFY's bare return would not compile in a function that returns a value.
Image LoadSample() {
    Image mem{};
    QFile f(QStringLiteral(DE120_TEST_DATA "/sample.120"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("sample.120 missing");
    const QByteArray bytes = f.readAll();
    // The copy below writes as many bytes as the file holds, so a larger file would run past the
    // end of mem and a smaller one would leave zeros in its tail.
    if (bytes.size() != static_cast<qsizetype>(mem.size())) qFatal("sample.120 has a wrong size");
    std::copy(bytes.begin(), bytes.end(), mem.begin());
    return mem;
}

// The offsets where two images differ.
QList<int> Differences(const Image& a, const Image& b) {
    // Offsets come out in ascending order, and an empty list means the images are identical, so
    // the tests can compare the result with a literal list.
    QList<int> out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) out << static_cast<int>(i);
    return out;
}

// Selects an entry by its text, as a program call rather than through the popup. A failed QVERIFY2
// returns from this helper alone: the test is marked as failed, but its next lines still run.
void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Waits until the window is active, since focus changes and key events reach a dialog's controls
// as they would for a user only then. Call it before typing, tabbing or comparing positions.
void ShowActive(QWidget& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Types into a box after giving it the focus, as a user does, and moves on to another control.
void TypeInto(QLineEdit* box, const QString& text, QWidget* next) {
    box->setFocus(Qt::TabFocusReason);
    // Selecting everything first makes the typed text replace the old content instead of being
    // added to it.
    box->selectAll();
    QTest::keyClicks(box, text);
    // Moving the focus away is what makes the limit boxes normalise their text, so next must be a
    // different control that accepts focus.
    next->setFocus(Qt::TabFocusReason);
}

} // namespace

// Drives the two dialogs against in-memory images. A dialog fills its controls from the image when
// constructed, keeps edits in the controls, and writes to the image on OK. Each test therefore
// sets up an image, keeps a copy where needed, builds the dialog afterwards, acts on it and
// compares bytes. The misc tests cover SetModeDialog and the limit tests SearchBandDialog; no
// state is shared between tests.
class SettingsDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void miscShowsTheImage();
    void miscOkStoresTheChosenOptions();
    void miscOkWithoutChangesKeepsEveryByte();
    void miscCancelAndCloseWriteNothing();
    void miscScanModeAndKeyBeepFollow();
    void limitShowsTheImage();
    void limitBoxesNormaliseWhenLeft();
    void limitOkStoresTheRecords();
    void limitOkByKeyNormalisesTheBoxBeingEdited();
    void limitOkWithoutEditsKeepsEveryByte();
    void limitCancelAndCloseWriteNothing();
    void miscTextsAndLayout();
    void miscEveryEntryComesBackAfterOk();
    void limitTextsAndLayout();
};

// The dialog is never shown here: the constructor alone must have filled the controls. Bytes left
// at zero also select entries, such as 5 MHz for the search width and 10 KHz for the fast step.
void SettingsDialogsTest::miscShowsTheImage() {
    Image mem{};
    mem[6669] = 43; // beyond the twelve Scan Resume entries
    mem[6667] = 5;
    mem[6676] = 0x08; // bit 3: Bank, Key Beep OFF
    // The linked bands continue from one byte into the next: box 0 is bit 0 of byte 6688, and box
    // 9 is bit 1 of byte 6689, hence the mask 0x02.
    mem[6689] = 0x02; // box 9
    SetModeDialog dlg(mem);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Settings"));
    // Twelve regular entries plus one added for the unlisted value 43, which keeps that value
    // visible and selected.
    QCOMPARE(dlg.scanResume->count(), 13);
    QCOMPARE(dlg.scanResume->currentText(), QStringLiteral("(value 43)"));
    QCOMPARE(dlg.batterySave->currentText(), QStringLiteral("9 Sec"));
    QCOMPARE(dlg.searchWidth->currentText(), QStringLiteral("5 MHz"));
    QCOMPARE(dlg.keyBeep->currentText(), QStringLiteral("OFF"));
    QCOMPARE(dlg.fastStep->currentText(), QStringLiteral("10 KHz"));
    QVERIFY(dlg.scanBank->isChecked());
    QVERIFY(!dlg.scanAll->isChecked());
    for (int k = 0; k < 10; ++k)
        QCOMPARE(dlg.linkedBands[k]->isChecked(), k == 9);
    // The object names must lead to the same widgets as the members, because other tests look
    // controls up by name.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("Combo14")), dlg.searchRange);
    QCOMPARE(dlg.findChild<QCheckBox*>(QStringLiteral("Check1_9")), dlg.linkedBands[9]);
}

void SettingsDialogsTest::miscOkStoresTheChosenOptions() {
    Image mem = LoadSample();
    const Image before = mem;
    SetModeDialog dlg(mem);
    ShowActive(dlg);
    Choose(dlg.batterySave, QStringLiteral("9 Sec"));
    Choose(dlg.fastStep, QStringLiteral("100 MHz"));
    Choose(dlg.sMeterBeep, QStringLiteral("ON"));
    // The state in the sample is not assumed: the test reads it first and then expects the
    // opposite.
    const bool box9 = dlg.linkedBands[9]->isChecked();
    // Clicks near the left edge, on the check mark. A check box reacts only over its mark and
    // text, so the default click in the middle could miss when the layout makes the widget wider
    // than that.
    QTest::mouseClick(dlg.linkedBands[9], Qt::LeftButton, {},
                      QPoint(8, dlg.linkedBands[9]->height() / 2));
    QCOMPARE(dlg.linkedBands[9]->isChecked(), !box9);
    QTest::mouseClick(dlg.okButton, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    QCOMPARE(mem[6667], 5);
    QCOMPARE(mem[6662], 4);
    QCOMPARE(GetBit(mem, 6677, 5), 1);
    // XOR with 0x02 expects bit 1, box 9, to be flipped and the seven other bits of the byte to be
    // unchanged.
    QCOMPARE(mem[6689], before[6689] ^ 0x02);
    QCOMPARE(mem[6669], before[6669]); // a value beyond the list, left selected
    // This loop only limits where changes may occur; the comparisons above prove that the expected
    // changes were made.
    for (int i : Differences(before, mem))
        QVERIFY2(i == 6667 || i == 6662 || i == 6677 || i == 6689, qPrintable(QString::number(i)));
    // S-Meter Beep is bit 5 (0x20) of a byte it shares with other bits, so those are compared with
    // bit 5 masked out.
    QCOMPARE(mem[6677] & ~0x20, before[6677] & ~0x20);
}

void SettingsDialogsTest::miscOkWithoutChangesKeepsEveryByte() {
    Image mem = LoadSample();
    const Image before = mem;
    SetModeDialog dlg(mem);
    ShowActive(dlg);
    // Alt+O is the access key that the ampersand in "&OK" defines.
    QTest::keyClick(&dlg, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(dlg.result(), int(QDialog::Accepted)); // the access key clicks after a moment
    QCOMPARE(Differences(before, mem), QList<int>());
}

void SettingsDialogsTest::miscCancelAndCloseWriteNothing() {
    Image mem = LoadSample();
    const Image before = mem;
    // Turn 0 uses the Cancel button, turn 1 Escape and turn 2 close(). All turns share mem, so a
    // byte written in one would also show up in the next.
    for (int way = 0; way < 3; ++way) {
        SetModeDialog dlg(mem);
        ShowActive(dlg);
        Choose(dlg.scanResume, QStringLiteral("3 Sec"));
        Choose(dlg.lamp, QStringLiteral("OFF"));
        QTest::keyClick(dlg.linkedBands[0], Qt::Key_Space);
        QVERIFY(dlg.linkedBands[0]->isChecked() != (GetBit(before, 6688, 0) == 1));
        // Clicks whichever radio button is not checked, so the scan mode really changes whatever
        // the sample holds.
        QTest::mouseClick(dlg.scanBank->isChecked() ? dlg.scanAll : dlg.scanBank, Qt::LeftButton);
        if (way == 0)
            QTest::mouseClick(dlg.cancelButton, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.close(); // the close box
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Rejected is 0, which is also the result of a dialog that has not finished, so the hidden
        // window is what shows that it really closed.
        QVERIFY(dlg.isHidden());
        QCOMPARE(Differences(before, mem), QList<int>());
    }
}

// Scan mode and Key Beep are two views of one bit, bit 3 of byte 6676: clear means All and ON, set
// means Bank and OFF. A change to either control must move the other at once, before OK.
void SettingsDialogsTest::miscScanModeAndKeyBeepFollow() {
    Image mem{};
    SetModeDialog dlg(mem);
    ShowActive(dlg);
    QVERIFY(dlg.scanAll->isChecked());
    QCOMPARE(dlg.keyBeep->currentText(), QStringLiteral("ON"));

    QTest::mouseClick(dlg.scanBank, Qt::LeftButton); // Bank
    QVERIFY(dlg.scanBank->isChecked());
    QCOMPARE(dlg.keyBeep->currentText(), QStringLiteral("OFF"));

    Choose(dlg.keyBeep, QStringLiteral("ON"));
    QVERIFY(dlg.scanAll->isChecked());
    QVERIFY(!dlg.scanBank->isChecked());

    Choose(dlg.keyBeep, QStringLiteral("OFF"));
    QVERIFY(dlg.scanBank->isChecked());
    QTest::mouseClick(dlg.scanAll, Qt::LeftButton); // All
    QCOMPARE(dlg.keyBeep->currentText(), QStringLiteral("ON"));

    QTest::mouseClick(dlg.scanBank, Qt::LeftButton);
    QTest::mouseClick(dlg.okButton, Qt::LeftButton);
    QCOMPARE(mem[6676], 0x08);
    // Compared with an all-zero image, exactly one byte may differ: switching back and forth must
    // leave no trace elsewhere.
    QCOMPARE(Differences(Image{}, mem), QList<int>{6676});
}

// A record is four bytes. Records 0 to 15 start at 6912 + 4 * i, so the upper limit of L00, record
// 8, is at 6944; records 16 and 17 are at 7152 and 7156. Three bytes hold six digits, from
// hundreds of MHz down to kHz. In the fourth, bits 7-5 hold the step fraction and bits 1-0 the
// mode.
void SettingsDialogsTest::limitShowsTheImage() {
    Image mem{};
    mem[6912] = 0x14, mem[6913] = 0x40; // L00 left: 144.00000 AUTO
    // The first digit may exceed 9: C is 12, so C3 45 62 reads 1234.562. In 0x43 the top bits 010
    // add the final 50 and the low bits 11 mean AM.
    mem[6944] = 0xC3, mem[6945] = 0x45, mem[6946] = 0x62, mem[6947] = 0x43; // L00 right
    for (int i = 7152; i < 7156; ++i)
        mem[i] = 0xFF;                                    // L-- left: the empty form
    // Byte 7158 stays 0 from the empty image, so the digits are 162.400. In 0x81 the top bits 100
    // add 75 and the low bits 01 mean NFM.
    mem[7156] = 0x16, mem[7157] = 0x24, mem[7159] = 0x81; // L-- right: 162.40075 NFM
    SearchBandDialog dlg(mem);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Search Band Memories"));
    QCOMPARE(dlg.limitEdits[0]->text(), QStringLiteral("144.00000"));
    QCOMPARE(dlg.modeBoxes[0]->currentText(), QStringLiteral("AUTO"));
    QCOMPARE(dlg.limitEdits[8]->text(), QStringLiteral("1234.56250"));
    QCOMPARE(dlg.modeBoxes[8]->currentText(), QStringLiteral("AM"));
    QCOMPARE(dlg.limitEdits[16]->text(), QString());
    QCOMPARE(dlg.modeBoxes[16]->currentText(), QStringLiteral("AM"));
    QCOMPARE(dlg.limitEdits[17]->text(), QStringLiteral("162.40075"));
    QCOMPARE(dlg.modeBoxes[17]->currentText(), QStringLiteral("NFM"));
    QCOMPARE(dlg.limitEdits[5]->text(), QStringLiteral("0.00000"));
    QCOMPARE(dlg.modeBoxes[5]->count(), 4);
    QCOMPARE(dlg.bandLabels[8]->text(), QStringLiteral("L--"));
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Text1_17")), dlg.limitEdits[17]);
}

void SettingsDialogsTest::limitBoxesNormaliseWhenLeft() {
    Image mem{};
    for (int i = 7152; i < 7156; ++i)
        mem[i] = 0xFF;
    SearchBandDialog dlg(mem);
    ShowActive(dlg);
    // Typed text and what the box shows once left. 339 moves up to 340, 1305.5 comes down to
    // 1299.5, and 146.52512 drops the 12 because the fraction goes in steps of 25. Text that is no
    // number and negative values become zero.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"339", "340.00000"},     {"146.5", "146.50000"}, {"146.52512", "146.52500"},
        {"1305.5", "1299.50000"}, {"abc", "0.00000"},     {"-5", "0.00000"},
        {"146,52", "146.52000"}, // a decimal comma
    };
    for (const auto& c : cases) {
        TypeInto(dlg.limitEdits[3], QString::fromLatin1(c.typed), dlg.limitEdits[4]);
        QCOMPARE(dlg.limitEdits[3]->text(), QString::fromLatin1(c.shown));
    }
    // An empty box that receives and loses the focus shows 0.00000.
    QCOMPARE(dlg.limitEdits[16]->text(), QString());
    // Gaining the focus alone must not change the text; the box is rewritten when the focus leaves
    // it, two lines below.
    dlg.limitEdits[16]->setFocus(Qt::TabFocusReason);
    QCOMPARE(dlg.limitEdits[16]->text(), QString());
    dlg.modeBoxes[16]->setFocus(Qt::TabFocusReason);
    QCOMPARE(dlg.limitEdits[16]->text(), QStringLiteral("0.00000"));
    // The four differences are the 0xFF bytes set up at the start, so all the typing has stayed in
    // the controls.
    QCOMPARE(Differences(Image{}, mem).size(), 4); // nothing stored yet
}

void SettingsDialogsTest::limitOkStoresTheRecords() {
    Image mem = LoadSample();
    // Gives record 0 a known value, so that its bytes can be compared with a literal after OK.
    mem[6912] = 0x14, mem[6913] = 0x40, mem[6914] = 0x00, mem[6915] = 0x00;
    for (int i = 7152; i < 7156; ++i)
        mem[i] = 0xFF;
    // 0x1F clears the step fraction and leaves bits 4-2 and both mode bits set. With WFM (10)
    // chosen later, the kept 0x1C plus 0x02 gives the expected 0x1E.
    mem[7155] = 0x1F;
    const Image before = mem;
    SearchBandDialog dlg(mem);
    ShowActive(dlg);
    TypeInto(dlg.limitEdits[9], QStringLiteral("146.52512"), dlg.modeBoxes[9]);
    Choose(dlg.modeBoxes[9], QStringLiteral("NFM"));
    TypeInto(dlg.limitEdits[17], QStringLiteral("-12"), dlg.limitEdits[0]);
    // Only the mode of record 16 is edited. That is enough to have the whole record written, so
    // its empty frequency becomes zero.
    Choose(dlg.modeBoxes[16], QStringLiteral("WFM"));
    QTest::mouseClick(dlg.okButton, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    // Shows a record as hex with spaces. Three bytes take eight characters, which is why left(8)
    // leaves out the fourth byte; its bit groups are checked by mask.
    const auto bytes = [&](int offset) {
        return QByteArray(reinterpret_cast<const char*>(mem.data() + offset), 4).toHex(' ');
    };
    QCOMPARE(bytes(6912), QByteArray("14 40 00 00")); // unchanged record stays as it was
    QCOMPARE(bytes(6948).left(8), QByteArray("14 65 25"));
    // The mask 0xE3 keeps bits 7-5 and 1-0. A result of 0x01 means fraction 0 and mode NFM.
    QCOMPARE(mem[6951] & 0xE3, 0x01);                // no step fraction, NFM
    QCOMPARE(mem[6951] & 0x1C, before[6951] & 0x1C); // bits 4-2 as they were
    // The empty form, untouched box: stored as 0, mode WFM, bits 4-2 kept.
    QCOMPARE(bytes(7152), QByteArray("00 00 00 1e"));
    // A negative frequency is stored as 0.
    QCOMPARE(bytes(7156).left(8), QByteArray("00 00 00"));
    // Nothing outside the eighteen records changes.
    for (int i : Differences(before, mem)) {
        // Sixteen records of four bytes fill 6912 to 6975, and the two of the L-- row fill 7152 to
        // 7159.
        const bool inRecords = (i >= 6912 && i < 6976) || (i >= 7152 && i < 7160);
        QVERIFY2(inRecords, qPrintable(QString::number(i)));
    }

    // The next opening shows what was stored.
    SearchBandDialog again(mem);
    QCOMPARE(again.limitEdits[9]->text(), QStringLiteral("146.52500"));
    QCOMPARE(again.modeBoxes[9]->currentText(), QStringLiteral("NFM"));
    QCOMPARE(again.limitEdits[16]->text(), QStringLiteral("0.00000"));
    QCOMPARE(again.modeBoxes[16]->currentText(), QStringLiteral("WFM"));
    QCOMPARE(again.limitEdits[17]->text(), QStringLiteral("0.00000"));
}

// Confirms by key while the cursor is still in the box. The focus has not moved away beforehand,
// so OK itself must see to it that the normalised value is stored, not the typed one.
void SettingsDialogsTest::limitOkByKeyNormalisesTheBoxBeingEdited() {
    for (const auto key : {Qt::Key_Return, Qt::Key_O}) {
        Image mem{};
        SearchBandDialog dlg(mem);
        ShowActive(dlg);
        // Receiving the focus by Tab selects the text of a line edit, so the typed 870 replaces
        // the 0.00000 shown for a zero record.
        dlg.limitEdits[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(dlg.limitEdits[2], QStringLiteral("870"));
        QVERIFY(dlg.limitEdits[2]->hasFocus());
        QTest::keyClick(dlg.limitEdits[2], key,
                        key == Qt::Key_O ? Qt::AltModifier : Qt::NoModifier);
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        // 870 lies in a blocked range: the box's normalised form 894.00000 is stored.
        QCOMPARE(mem[6920], 0x89);
        // Record 2 starts at 6912 + 4 * 2 = 6920, and 894.000 is stored as the digits 89 40 00.
        QCOMPARE(mem[6921], 0x40);
        QCOMPARE(mem[6922], 0x00);
    }
}

void SettingsDialogsTest::limitOkWithoutEditsKeepsEveryByte() {
    Image mem = LoadSample();
    // The digits C, B, D and F are shown as letters, and 0x20 adds the final 25. Reading this text
    // back as a number could not restore the bytes, so an unedited record must be left alone.
    const unsigned char odd[4] = {0x8C, 0xBD, 0x0F, 0x20}; // digits that are not decimal
    std::copy(std::begin(odd), std::end(odd), mem.begin() + 6916);
    // Merely passing through this empty box turns its text into 0.00000, yet the record must still
    // be FF FF FF FF after OK.
    std::fill(mem.begin() + 7152, mem.begin() + 7156, 0xFF);
    const Image before = mem;
    SearchBandDialog dlg(mem);
    ShowActive(dlg);
    QCOMPARE(dlg.limitEdits[1]->text(), QStringLiteral("8CB.D0F25"));
    // The focus passes through every box and list, as with the Tab key, without an edit.
    for (int i = 0; i < kLimitRecordCount; ++i) {
        dlg.limitEdits[i]->setFocus(Qt::TabFocusReason);
        dlg.modeBoxes[i]->setFocus(Qt::TabFocusReason);
    }
    // A list set back to the mode it showed is no edit either.
    const QString shown = dlg.modeBoxes[5]->currentText();
    // Picks a mode other than the one shown, so the list really changes before it is set back.
    Choose(dlg.modeBoxes[5],
           shown == QStringLiteral("AM") ? QStringLiteral("NFM") : QStringLiteral("AM"));
    Choose(dlg.modeBoxes[5], shown);
    QTest::mouseClick(dlg.okButton, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Differences(before, mem), QList<int>());
}

void SettingsDialogsTest::limitCancelAndCloseWriteNothing() {
    Image mem = LoadSample();
    const Image before = mem;
    for (int way = 0; way < 3; ++way) {
        SearchBandDialog dlg(mem);
        ShowActive(dlg);
        // The box is left before the dialog closes, so its text has already been normalised and
        // must still not reach the image.
        TypeInto(dlg.limitEdits[0], QStringLiteral("146.5"), dlg.limitEdits[1]);
        Choose(dlg.modeBoxes[17], QStringLiteral("AUTO"));
        Choose(dlg.modeBoxes[0], QStringLiteral("AM"));
        if (way == 0)
            QTest::mouseClick(dlg.cancelButton, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.close();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(Differences(before, mem), QList<int>());
    }
}

void SettingsDialogsTest::miscTextsAndLayout() {
    Image mem{};
    SetModeDialog dlg(mem);
    // Positions are meaningful only once the window has been shown and its layout applied.
    ShowActive(dlg);
    QCOMPARE(dlg.scanModeBox->title(), QStringLiteral("Scan Mode"));
    QCOMPARE(dlg.linkedBandsBox->title(), QStringLiteral("Linked Scan Bands"));
    QCOMPARE(dlg.scanBank->text(), QStringLiteral("Bank"));
    QCOMPARE(dlg.scanAll->text(), QStringLiteral("All"));
    QCOMPARE(dlg.okButton->text(), QStringLiteral("&OK"));
    QCOMPARE(dlg.cancelButton->text(), QStringLiteral("&Cancel"));
    // "Bank" and "All" side by side; the boxes "0" to "9" in one column, top to bottom.
    QCOMPARE(dlg.scanBank->y(), dlg.scanAll->y());
    QVERIFY(dlg.scanBank->x() < dlg.scanAll->x());
    // bottom() is the last row inside a rectangle, so a strict comparison means that the two
    // frames do not overlap.
    QVERIFY(dlg.scanModeBox->geometry().bottom() < dlg.linkedBandsBox->y());
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(dlg.linkedBands[k]->text(), QString::number(k));
        QCOMPARE(dlg.linkedBands[k]->x(), dlg.linkedBands[0]->x());
        if (k > 0) QVERIFY(dlg.linkedBands[k - 1]->y() < dlg.linkedBands[k]->y());
    }

    // labels and combos run in parallel: entry i belongs to the objects named Label and Combo with
    // number i + 1. A new option has to go into both arrays at the same place.
    const char* labels[] = {"Scan Resume",   "Battery Save", "Search Width", "Attenuator",
                            "AM Antenna",    "FM Antenna",   "Key Beep",     "S-Meter Beep",
                            "S-Meter Sens.", "Lamp",         "Smart Search", "Keypad Lock",
                            "Fast Step",     "Search"};
    const QComboBox* combos[] = {
        dlg.scanResume,  dlg.batterySave, dlg.searchWidth, dlg.attenuator,        dlg.amAntenna,
        dlg.fmAntenna,   dlg.keyBeep,     dlg.sMeterBeep,  dlg.sMeterSensitivity, dlg.lamp,
        dlg.smartSearch, dlg.keypadLock,  dlg.fastStep,    dlg.searchRange};
    for (int i = 0; i < 14; ++i) {
        const QComboBox* combo = combos[i];
        QCOMPARE(combo->objectName(), QStringLiteral("Combo%1").arg(i + 1));
        QVERIFY(!combo->isEditable()); // a drop-down list: only listed entries
        const auto* label = dlg.findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromLatin1(labels[i]));
        QCOMPARE(label->buddy(), combo);
        // Centres are compared rather than tops, since a label and its list may differ in height.
        QCOMPARE(label->y() + label->height() / 2, combo->y() + combo->height() / 2);
        QVERIFY(label->x() < combo->x());
        QVERIFY(dlg.linkedBandsBox->geometry().right() < label->x()); // lists right of the frames
        QVERIFY(combo->count() >= 2);
        // Two columns of seven, top to bottom.
        if (i % 7) QVERIFY(combos[i - 1]->y() < combo->y());
        // Entries 7 to 13 form the second column; each must be level with the entry seven places
        // earlier, and its label must start to the right of where that list starts.
        if (i >= 7) {
            QCOMPARE(combo->y(), combos[i - 7]->y());
            QVERIFY(combos[i - 7]->x() < label->x());
        }
    }
    QVERIFY(dlg.searchRange->geometry().bottom() < dlg.okButton->y());
}

// Every entry of every list, chosen and stored with OK, is what the dialog shows when opened again
// on the image: each list and the image's option bytes agree in both directions.
void SettingsDialogsTest::miscEveryEntryComesBackAfterOk() {
    const Image sample = LoadSample();
    // The dialog needs an image it may write to, so it gets a copy of the const sample. This first
    // dialog only supplies the names and entries of the lists and is never confirmed.
    Image probe = sample;
    SetModeDialog shape(probe);
    const QList<QComboBox*> lists = shape.findChildren<QComboBox*>();
    QCOMPARE(lists.size(), 14);
    for (const QComboBox* list : lists) {
        const QString name = list->objectName();
        for (int e = 0; e < list->count(); ++e) {
            const QString entry = list->itemText(e);
            if (entry.startsWith(QStringLiteral("(value "))) continue; // a value beyond the list
            // Each entry starts from a fresh copy, so an earlier choice cannot make a later one
            // appear to work.
            Image mem = sample;
            {
                // The inner block destroys this dialog before the next one opens, so the entry can
                // come back only through the image. click() works although the dialog is not
                // shown.
                SetModeDialog dlg(mem);
                Choose(dlg.findChild<QComboBox*>(name), entry);
                dlg.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            }
            SetModeDialog again(mem);
            QVERIFY2(again.findChild<QComboBox*>(name)->currentText() == entry,
                     qPrintable(name + QStringLiteral(": ") + entry));
        }
    }
}

void SettingsDialogsTest::limitTextsAndLayout() {
    Image mem{};
    SearchBandDialog dlg(mem);
    ShowActive(dlg);
    QCOMPARE(dlg.okButton->text(), QStringLiteral("&OK"));
    QCOMPARE(dlg.cancelButton->text(), QStringLiteral("&Cancel"));
    const char* rows[] = {"L00", "L01", "L02", "L03", "L04", "L05", "L06", "L07", "L--"};
    // Record numbers by row: the upper limit is the lower one plus 8, except in the last row,
    // where the pair is 16 and 17.
    const int left[] = {0, 1, 2, 3, 4, 5, 6, 7, 16}, right[] = {8, 9, 10, 11, 12, 13, 14, 15, 17};
    for (int r = 0; r < 9; ++r) {
        QCOMPARE(dlg.bandLabels[r]->text(), QString::fromLatin1(rows[r]));
        const QWidget* order[] = {dlg.bandLabels[r], dlg.limitEdits[left[r]],
                                  dlg.modeBoxes[left[r]], dlg.limitEdits[right[r]],
                                  dlg.modeBoxes[right[r]]};
        for (int c = 1; c < 5; ++c) {
            QVERIFY(order[c - 1]->x() < order[c]->x());
            QCOMPARE(order[c]->y() + order[c]->height() / 2,
                     dlg.limitEdits[left[r]]->y() + dlg.limitEdits[left[r]]->height() / 2);
        }
        if (r > 0) QVERIFY(dlg.limitEdits[left[r - 1]]->y() < dlg.limitEdits[left[r]]->y());
    }
    for (int i = 0; i < 18; ++i) {
        // Checks the family asked for, not the font the system finds for it, so the test does not
        // need Fixedsys to be installed.
        QCOMPARE(dlg.limitEdits[i]->font().families().value(0), QStringLiteral("Fixedsys"));
        QVERIFY(!dlg.limitEdits[i]->validator()); // a plain box: any text is accepted
        QVERIFY(dlg.limitEdits[i]->inputMask().isEmpty());
        QVERIFY(!dlg.modeBoxes[i]->isEditable());
        QCOMPARE(dlg.modeBoxes[i]->count(), 4);
        // The order matches the stored mode bits: 0 AUTO, 1 NFM, 2 WFM, 3 AM.
        const char* modes[] = {"AUTO", "NFM", "WFM", "AM"};
        for (int m = 0; m < 4; ++m)
            QCOMPARE(dlg.modeBoxes[i]->itemText(m), QString::fromLatin1(modes[m]));
    }
    QVERIFY(dlg.limitEdits[17]->geometry().bottom() < dlg.okButton->y());
    // Headings over the two limits: Lower over the left boxes, Upper over the right ones.
    auto* lower = dlg.findChild<QLabel*>(QStringLiteral("lblLower"));
    auto* upper = dlg.findChild<QLabel*>(QStringLiteral("lblUpper"));
    // Both headings must exist before the lines below use the pointers.
    QVERIFY(lower && upper);
    QCOMPARE(lower->text(), QStringLiteral("Lower"));
    QCOMPARE(upper->text(), QStringLiteral("Upper"));
    QVERIFY(lower->geometry().bottom() < dlg.limitEdits[0]->y());
    QCOMPARE(lower->x(), dlg.limitEdits[0]->x());
    QCOMPARE(upper->x(), dlg.limitEdits[8]->x());
}

// Supplies main() with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(SettingsDialogsTest)
#include "settings_dialogs_test.moc"
