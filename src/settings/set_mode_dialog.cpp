/*
 * Builds the settings form, fills it from the image and writes it back when OK is clicked. The
 * constructor creates the controls, reads the image into opened_, shows those values and only then
 * connects the signals. From then on the controls hold the current state: settingsFromControls
 * gathers them into a MiscSettings, both for the handlers that keep Scan Mode and Key Beep
 * together and for writeToImage. opened_ stays as it was read, because it supplies the values that
 * no list entry stands for.
 */
#include "settings/set_mode_dialog.h"

#include "qtcore/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace de120 {

SetModeDialog::SetModeDialog(Image& mem, QWidget* parent) : QDialog(parent), mem_(mem) {
    setObjectName(QStringLiteral("frmMiscSetting"));
    setWindowTitle(QCoreApplication::translate("SetModeDialog", "Settings"));
    setModal(true);

    // Left: Scan Mode above the Linked Scan Bands column.
    scanModeBox = new QGroupBox(QCoreApplication::translate("SetModeDialog", "Scan Mode"), this);
    scanModeBox->setObjectName(QStringLiteral("Frame1"));
    // Both radio buttons have scanModeBox as parent, which is what makes them exclude each other.
    scanBank = new QRadioButton(QCoreApplication::translate("SetModeDialog", "Bank"), scanModeBox);
    scanBank->setObjectName(QStringLiteral("Option1"));
    scanAll = new QRadioButton(QCoreApplication::translate("SetModeDialog", "All"), scanModeBox);
    scanAll->setObjectName(QStringLiteral("Option2"));
    auto* scanLayout = new QHBoxLayout(scanModeBox);
    scanLayout->addWidget(scanBank);
    scanLayout->addWidget(scanAll);

    linkedBandsBox =
        new QGroupBox(QCoreApplication::translate("SetModeDialog", "Linked Scan Bands"), this);
    linkedBandsBox->setObjectName(QStringLiteral("Frame2"));
    auto* bandLayout = new QVBoxLayout(linkedBandsBox);
    for (int k = 0; k < kLinkedBandCount; ++k) {
        linkedBands[k] = new QCheckBox(QString::number(k), linkedBandsBox);
        linkedBands[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        bandLayout->addWidget(linkedBands[k]);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(scanModeBox);
    left->addWidget(linkedBandsBox);
    left->addStretch(1);

    // Right: two columns of seven labelled lists.
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(8);
    lists->setColumnMinimumWidth(2, 16);
    const auto options = MiscOptions();
    for (int i = 0; i < kMiscOptionCount; ++i) {
        const MiscOption& o = options[i];
        auto* combo = new QComboBox(this);
        combo->setObjectName(ToQt(o.control));
        // Passing data() alone is enough because the labels in the table are string literals and
        // so end in a null.
        auto* label =
            new QLabel(QCoreApplication::translate("SetModeDialog", o.label.data()), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setBuddy(combo);
        // Options 0 to 6 fill grid columns 0 and 1, options 7 to 13 columns 3 and 4, with column 2
        // as the gap. Option 9 lands in row 2, its label in column 3 and its list in column 4.
        const int row = i % 7, column = i < 7 ? 0 : 3;
        lists->addWidget(label, row, column);
        lists->addWidget(combo, row, column + 1);
        combos_[i] = combo;
    }
    // The named pointers are second names for the same lists and follow the order of
    // MiscOptions(): a change of order in that table has to be made here too.
    scanResume = combos_[0], batterySave = combos_[1], searchWidth = combos_[2];
    attenuator = combos_[3], amAntenna = combos_[4], fmAntenna = combos_[5];
    keyBeep = combos_[6], sMeterBeep = combos_[7], sMeterSensitivity = combos_[8];
    lamp = combos_[9], smartSearch = combos_[10], keypadLock = combos_[11];
    fastStep = combos_[12], searchRange = combos_[13];

    auto* right = new QVBoxLayout;
    right->addLayout(lists);
    right->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(12);
    body->addLayout(right, 1);

    okButton = new QPushButton(QCoreApplication::translate("SetModeDialog", "&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QCoreApplication::translate("SetModeDialog", "&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: boxes, Scan Mode, then the lists in control order.
    opened_ = ReadMiscSettings(mem_);
    for (int k = 0; k < kLinkedBandCount; ++k)
        linkedBands[k]->setChecked(opened_.linked[k]);
    (opened_.scanModeBank ? scanBank : scanAll)->setChecked(true);
    // The extra entry for an unlisted value is added only here, from the value read at opening, so
    // the number of entries stays fixed while the dialog is open.
    for (int i = 0; i < kMiscOptionCount; ++i) {
        for (const auto& entry : MiscOptionEntries(options[i], opened_.value[i], QtTranslator()))
            combos_[i]->addItem(QString::fromStdString(entry));
        combos_[i]->setCurrentIndex(MiscEntryIndex(options[i], opened_.value[i]));
    }

    // One connection serves both buttons: choosing All unchecks Bank, which arrives here as
    // checked == false. Connecting after the controls are filled keeps the filling from running
    // the handlers.
    connect(scanBank, &QRadioButton::toggled, this, [this](bool checked) {
        MiscSettings s = settingsFromControls();
        s.setScanModeBank(checked);
        showScanModeAndKeyBeep(s);
    });
    // The list already shows the new entry while the radio buttons still show the old mode;
    // setValue brings the mode into line. Choosing OFF, index 1, selects Bank.
    connect(keyBeep, &QComboBox::currentIndexChanged, this, [this](int index) {
        MiscSettings s = settingsFromControls();
        s.setValue(kKeyBeepOption, index);
        showScanModeAndKeyBeep(s);
    });
    connect(okButton, &QPushButton::clicked, this, &SetModeDialog::acceptChanges);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the controls afresh on each call. A list still on its "(value N)" entry has an index
// beyond its own entries, so MiscEntryValue returns the opened value for it.
MiscSettings SetModeDialog::settingsFromControls() const {
    MiscSettings s;
    for (int k = 0; k < kLinkedBandCount; ++k)
        s.linked[k] = linkedBands[k]->isChecked();
    s.scanModeBank = scanBank->isChecked();
    const auto options = MiscOptions();
    for (int i = 0; i < kMiscOptionCount; ++i)
        s.value[i] = MiscEntryValue(options[i], combos_[i]->currentIndex(), opened_.value[i]);
    return s;
}

void SetModeDialog::showScanModeAndKeyBeep(const MiscSettings& s) {
    // Without the blockers, setting either control would emit its signal and enter the handlers
    // again while the pair is only half updated.
    const QSignalBlocker blockOption(scanBank), blockCombo(keyBeep);
    (s.scanModeBank ? scanBank : scanAll)->setChecked(true);
    // The value can serve as the index because both Key Beep values, 0 and 1, have an entry in the
    // list.
    keyBeep->setCurrentIndex(s.value[kKeyBeepOption]);
}

void SetModeDialog::writeToImage() {
    WriteMiscSettings(mem_, settingsFromControls());
}

// The image is written before accept() closes the dialog, so it is complete when exec() returns.
// Cancel goes straight to reject() and leaves mem_ as it was.
void SetModeDialog::acceptChanges() {
    writeToImage();
    accept();
}

} // namespace de120
