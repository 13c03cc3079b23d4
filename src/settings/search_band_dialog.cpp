#include "settings/search_band_dialog.h"

#include "image/freq_rules.h"
#include "qtcore/qt_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace de120 {

SearchBandDialog::SearchBandDialog(Image& mem, QWidget* parent) : QDialog(parent), mem_(mem) {
    setObjectName(QStringLiteral("frmLimitSearch"));
    setWindowTitle(QCoreApplication::translate("SearchBandDialog", "Search Band Memories"));
    setModal(true);

    // The frequency boxes use a fixed-pitch font so the digits line up from row to row.
    QFont boxFont;
    boxFont.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("monospace")});
    boxFont.setStyleHint(QFont::TypeWriter);
    boxFont.setFixedPitch(true);

    for (int i = 0; i < kLimitRecordCount; ++i) {
        limitEdits[i] = new QLineEdit(this);
        limitEdits[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        limitEdits[i]->setFont(boxFont);
        const int width = QFontMetrics(boxFont).horizontalAdvance(QStringLiteral("01299.99975"));
        limitEdits[i]->setMinimumWidth(width + 16);
        limitEdits[i]->installEventFilter(this);
        modeBoxes[i] = new QComboBox(this);
        modeBoxes[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        for (auto mode : LimitModes())
            modeBoxes[i]->addItem(ToQt(mode));
    }

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setColumnMinimumWidth(3, 18); // between the left and the right limit
    // Headings over the two limits of each band.
    auto heading = [this, rows](const char* name, const char* text, int column) {
        auto* label = new QLabel(QCoreApplication::translate("SearchBandDialog", text), this);
        label->setObjectName(QString::fromLatin1(name));
        rows->addWidget(label, 0, column, 1, 2);
    };
    heading("lblLower", QT_TRANSLATE_NOOP("SearchBandDialog", "Lower"), 1);
    heading("lblUpper", QT_TRANSLATE_NOOP("SearchBandDialog", "Upper"), 4);
    for (int r = 0; r < kLimitRowCount; ++r) {
        bandLabels[r] = new QLabel(ToQt(LimitRowLabel(r)), this);
        bandLabels[r]->setObjectName(QStringLiteral("Label1_%1").arg(r));
        const int left = LimitLeftIndex(r), right = LimitRightIndex(r);
        rows->addWidget(bandLabels[r], r + 1, 0);
        rows->addWidget(limitEdits[left], r + 1, 1);
        rows->addWidget(modeBoxes[left], r + 1, 2);
        rows->addWidget(limitEdits[right], r + 1, 4);
        rows->addWidget(modeBoxes[right], r + 1, 5);
        // Named for a screen reader by the band's row and the limit: "Band 1, lower limit".
        const QString band = bandLabels[r]->text();
        limitEdits[left]->setAccessibleName(tr("%1, lower limit").arg(band));
        modeBoxes[left]->setAccessibleName(tr("%1, lower limit mode").arg(band));
        limitEdits[right]->setAccessibleName(tr("%1, upper limit").arg(band));
        modeBoxes[right]->setAccessibleName(tr("%1, upper limit mode").arg(band));
    }
    // Tab order: row by row, left limit before right limit.
    QWidget* previous = nullptr;
    for (int r = 0; r < kLimitRowCount; ++r) {
        for (int i : {LimitLeftIndex(r), LimitRightIndex(r)}) {
            for (QWidget* w :
                 {static_cast<QWidget*>(limitEdits[i]), static_cast<QWidget*>(modeBoxes[i])}) {
                if (previous) setTabOrder(previous, w);
                previous = w;
            }
        }
    }

    okButton = new QPushButton(QCoreApplication::translate("SearchBandDialog", "&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    cancelButton =
        new QPushButton(QCoreApplication::translate("SearchBandDialog", "&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    setTabOrder(previous, okButton);
    setTabOrder(okButton, cancelButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* top = new QVBoxLayout(this);
    top->addLayout(rows);
    top->addSpacing(6);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    opened_ = ReadLimitRecords(mem_);
    for (int i = 0; i < kLimitRecordCount; ++i) {
        limitEdits[i]->setText(ToQt(opened_[i].freq));
        modeBoxes[i]->setCurrentText(ToQt(opened_[i].mode));
        // Only typing counts as an edit: the box's own normalising on leaving does not.
        connect(limitEdits[i], &QLineEdit::textEdited, this, [this, i] { typed_[i] = true; });
    }

    connect(okButton, &QPushButton::clicked, this, &SearchBandDialog::acceptChanges);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool SearchBandDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The focus moving to another control, not the window being deactivated or a context
        // menu opening over the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < kLimitRecordCount; ++i)
                if (watched == limitEdits[i]) normaliseLimitBox(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchBandDialog::normaliseLimitBox(int i) {
    limitEdits[i]->setText(
        ToQt(NormaliseLimitFreq(WithDecimalPoint(FromQt(limitEdits[i]->text())))));
}

void SearchBandDialog::writeToImage() {
    LimitRecords records;
    LimitEdits edited{};
    for (int i = 0; i < kLimitRecordCount; ++i) {
        records[i] = {WithDecimalPoint(FromQt(limitEdits[i]->text())),
                      FromQt(modeBoxes[i]->currentText())};
        edited[i] = typed_[i] || records[i].mode != opened_[i].mode;
    }
    WriteLimitRecords(mem_, records, edited);
}

void SearchBandDialog::acceptChanges() {
    // OK by its access key or by Enter leaves the focus in the box being edited: that box is
    // normalised as if the focus had left it, so a blocked frequency is never stored.
    for (int i = 0; i < kLimitRecordCount; ++i)
        if (limitEdits[i]->hasFocus()) normaliseLimitBox(i);
    writeToImage();
    accept();
}

} // namespace de120
