#include "settings/search_band_dialog.h"

#include "image/freq_rules.h"
#include "workspace/qt_text.h"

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
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setFont(boxFont);
        const int width = QFontMetrics(boxFont).horizontalAdvance(QStringLiteral("01299.99975"));
        Text1[i]->setMinimumWidth(width + 16);
        Text1[i]->installEventFilter(this);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        for (auto mode : LimitModes())
            Combo1[i]->addItem(ToQt(mode));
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
        Label1[r] = new QLabel(ToQt(LimitRowLabel(r)), this);
        Label1[r]->setObjectName(QStringLiteral("Label1_%1").arg(r));
        const int left = LimitLeftIndex(r), right = LimitRightIndex(r);
        rows->addWidget(Label1[r], r + 1, 0);
        rows->addWidget(Text1[left], r + 1, 1);
        rows->addWidget(Combo1[left], r + 1, 2);
        rows->addWidget(Text1[right], r + 1, 4);
        rows->addWidget(Combo1[right], r + 1, 5);
        // Named for a screen reader by the band's row and the limit: "Band 1, lower limit".
        const QString band = Label1[r]->text();
        Text1[left]->setAccessibleName(tr("%1, lower limit").arg(band));
        Combo1[left]->setAccessibleName(tr("%1, lower limit mode").arg(band));
        Text1[right]->setAccessibleName(tr("%1, upper limit").arg(band));
        Combo1[right]->setAccessibleName(tr("%1, upper limit mode").arg(band));
    }
    // Tab order: row by row, left limit before right limit.
    QWidget* previous = nullptr;
    for (int r = 0; r < kLimitRowCount; ++r) {
        for (int i : {LimitLeftIndex(r), LimitRightIndex(r)}) {
            for (QWidget* w : {static_cast<QWidget*>(Text1[i]), static_cast<QWidget*>(Combo1[i])}) {
                if (previous) setTabOrder(previous, w);
                previous = w;
            }
        }
    }

    Command1 = new QPushButton(QCoreApplication::translate("SearchBandDialog", "&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QCoreApplication::translate("SearchBandDialog", "&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    setTabOrder(previous, Command1);
    setTabOrder(Command1, Command2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* top = new QVBoxLayout(this);
    top->addLayout(rows);
    top->addSpacing(6);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    opened_ = ReadLimitRecords(mem_);
    for (int i = 0; i < kLimitRecordCount; ++i) {
        Text1[i]->setText(ToQt(opened_[i].freq));
        Combo1[i]->setCurrentText(ToQt(opened_[i].mode));
        // Only typing counts as an edit: the box's own normalising on leaving does not.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { typed_[i] = true; });
    }

    connect(Command1, &QPushButton::clicked, this, &SearchBandDialog::acceptChanges);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool SearchBandDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The focus moving to another control, not the window being deactivated or a context
        // menu opening over the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < kLimitRecordCount; ++i)
                if (watched == Text1[i]) normaliseLimitBox(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchBandDialog::normaliseLimitBox(int i) {
    Text1[i]->setText(ToQt(NormaliseLimitFreq(WithDecimalPoint(FromQt(Text1[i]->text())))));
}

void SearchBandDialog::writeToImage() {
    LimitRecords records;
    LimitEdits edited{};
    for (int i = 0; i < kLimitRecordCount; ++i) {
        records[i] = {WithDecimalPoint(FromQt(Text1[i]->text())), FromQt(Combo1[i]->currentText())};
        edited[i] = typed_[i] || records[i].mode != opened_[i].mode;
    }
    WriteLimitRecords(mem_, records, edited);
}

void SearchBandDialog::acceptChanges() {
    // OK by its access key or by Enter leaves the focus in the box being edited: that box is
    // normalised as if the focus had left it, so a blocked frequency is never stored.
    for (int i = 0; i < kLimitRecordCount; ++i)
        if (Text1[i]->hasFocus()) normaliseLimitBox(i);
    writeToImage();
    accept();
}

} // namespace de120
