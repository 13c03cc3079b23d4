#include "settings/set_mode_dialog.h"

#include "workspace/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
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
    setWindowTitle(QStringLiteral("Settings"));
    setModal(true);

    // Left: Scan Mode above the Linked Scan Bands column.
    Frame1 = new QGroupBox(QStringLiteral("Scan Mode"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("Bank"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("All"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* scanLayout = new QHBoxLayout(Frame1);
    scanLayout->addWidget(Option1);
    scanLayout->addWidget(Option2);

    Frame2 = new QGroupBox(QStringLiteral("Linked Scan Bands"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* bandLayout = new QVBoxLayout(Frame2);
    for (int k = 0; k < kLinkedBandCount; ++k) {
        Check1[k] = new QCheckBox(QString::number(k), Frame2);
        Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        bandLayout->addWidget(Check1[k]);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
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
        auto* label = new QLabel(ToQt(o.label), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setBuddy(combo);
        const int row = i % 7, column = i < 7 ? 0 : 3;
        lists->addWidget(label, row, column);
        lists->addWidget(combo, row, column + 1);
        combos_[i] = combo;
    }
    Combo1 = combos_[0], Combo2 = combos_[1], Combo3 = combos_[2], Combo4 = combos_[3];
    Combo5 = combos_[4], Combo6 = combos_[5], Combo7 = combos_[6], Combo8 = combos_[7];
    Combo9 = combos_[8], Combo10 = combos_[9], Combo11 = combos_[10], Combo12 = combos_[11];
    Combo13 = combos_[12], Combo14 = combos_[13];

    auto* right = new QVBoxLayout;
    right->addLayout(lists);
    right->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(12);
    body->addLayout(right, 1);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: boxes, Scan Mode, then the lists in control order.
    opened_ = ReadMiscSettings(mem_);
    for (int k = 0; k < kLinkedBandCount; ++k)
        Check1[k]->setChecked(opened_.linked[k]);
    (opened_.scanModeBank ? Option1 : Option2)->setChecked(true);
    for (int i = 0; i < kMiscOptionCount; ++i) {
        for (const auto& entry : MiscOptionEntries(options[i], opened_.value[i]))
            combos_[i]->addItem(ToQt(entry));
        combos_[i]->setCurrentIndex(MiscEntryIndex(options[i], opened_.value[i]));
    }

    connect(Option1, &QRadioButton::toggled, this, [this](bool checked) {
        MiscSettings s = settingsFromControls();
        s.setScanModeBank(checked);
        showScanModeAndKeyBeep(s);
    });
    connect(Combo7, &QComboBox::currentIndexChanged, this, [this](int index) {
        MiscSettings s = settingsFromControls();
        s.setValue(kKeyBeepOption, index);
        showScanModeAndKeyBeep(s);
    });
    connect(Command1, &QPushButton::clicked, this, &SetModeDialog::acceptChanges);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

MiscSettings SetModeDialog::settingsFromControls() const {
    MiscSettings s;
    for (int k = 0; k < kLinkedBandCount; ++k)
        s.linked[k] = Check1[k]->isChecked();
    s.scanModeBank = Option1->isChecked();
    const auto options = MiscOptions();
    for (int i = 0; i < kMiscOptionCount; ++i)
        s.value[i] = MiscEntryValue(options[i], combos_[i]->currentIndex(), opened_.value[i]);
    return s;
}

void SetModeDialog::showScanModeAndKeyBeep(const MiscSettings& s) {
    const QSignalBlocker blockOption(Option1), blockCombo(Combo7);
    (s.scanModeBank ? Option1 : Option2)->setChecked(true);
    Combo7->setCurrentIndex(s.value[kKeyBeepOption]);
}

void SetModeDialog::writeToImage() {
    WriteMiscSettings(mem_, settingsFromControls());
}

void SetModeDialog::acceptChanges() {
    writeToImage();
    accept();
}

} // namespace de120
