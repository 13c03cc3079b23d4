/*
 * Lets the user pick a range of grid rows, or all of them, and whether to print only channels in
 * use. The boxes are guarded in stages: a validator and a key filter keep out anything but digits,
 * leaving a box pulls its number into the range, and acceptRange does so again before reading the
 * numbers. Typing updates the bank labels through textChanged. The chosen rows are stored just
 * before the dialog is accepted, so callers read them after that.
 */
#include "printing/print_range_dialog.h"

#include "grid/grid_mapping.h"
#include "image/number_value.h"
#include "printing/page_layout.h"
#include "qtcore/qt_text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace de120 {

namespace {

// Expects text that has been through ClampRangeText, as both callers see to; the number then fits
// an int easily.
int RangeValue(const QString& text) {
    return static_cast<int>(NumberValue(FromQt(text)));
}

// A key that would put something other than a digit into a range box. Backspace and keys
// without text (arrows, Delete, Tab) pass; so do control shortcuts such as copy and undo.
bool RefusedKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace) return false;
    // Characters below 0x20 and 0x7f are control codes, which is how Ctrl+C (0x03) and Delete get
    // through. "5" passes, while "a", a space or a minus sign is refused.
    for (QChar c : key.text())
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && !(c >= u'0' && c <= u'9')) return true;
    return false;
}

// A range box's row as the grid numbers it ("Bank 0 - 34"), the box's text held to the range.
QString BankText(const QString& boxText) {
    // Clamping first gives half-typed text a label too: an empty box shows row 1, "Bank 0 - 0",
    // and 999 shows the label of row 640.
    return ToQt(RowLabel(RangeValue(ClampRangeText(boxText))));
}

} // namespace

QString ClampRangeText(const QString& text) {
    // Compared as a double, before any cast, so a number too large for an int is still caught. 0
    // gives "1" and 641 gives "640", while "007" lies in the range and keeps its zeros.
    const double value = NumberValue(FromQt(text));
    if (value < kPrintFirstRow) return QString::number(kPrintFirstRow);
    if (value > kPrintLastRow) return QString::number(kPrintLastRow);
    return text;
}

PrintRangeDialog::PrintRangeDialog(Ui& ui, QWidget* parent, const QString& caption, bool onlyInUse)
    : QDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(caption);
    setModal(true);

    // The two radio buttons share the dialog as parent, which makes them exclude each other
    // without a button group.
    rangeChoice = new QRadioButton(QCoreApplication::translate("Printing", "Memory Range:"), this);
    rangeChoice->setObjectName(QStringLiteral("Option2"));
    firstEdit = new QLineEdit(this);
    firstEdit->setObjectName(QStringLiteral("Text1"));
    toLabel = new QLabel(QCoreApplication::translate("Printing", "to"), this);
    toLabel->setObjectName(QStringLiteral("Label1"));
    lastEdit = new QLineEdit(this);
    lastEdit->setObjectName(QStringLiteral("Text2"));
    allChoice = new QRadioButton(QCoreApplication::translate("Printing", "All"), this);
    allChoice->setObjectName(QStringLiteral("Option1"));
    firstBank = new QLabel(this);
    firstBank->setObjectName(QStringLiteral("lblFirstBank"));
    lastBank = new QLabel(this);
    lastBank->setObjectName(QStringLiteral("lblLastBank"));
    onlyInUseBox =
        new QCheckBox(QCoreApplication::translate("Printing", "Only channels in &use"), this);
    onlyInUseBox->setObjectName(QStringLiteral("chkOnlyInUse"));
    onlyInUseBox->setChecked(onlyInUse);
    okButton = new QPushButton(QCoreApplication::translate("Printing", "&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    cancelButton = new QPushButton(QCoreApplication::translate("Printing", "&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));

    // Digits only, typed or pasted.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // The validator's pattern also accepts empty text, so a box can be cleared while typing; the
    // clamp turns that into 1 later. Both boxes share the one validator, which the dialog owns.
    for (QLineEdit* box : {firstEdit, lastEdit}) {
        box->setValidator(digits);
        // Five digits allow more than the last row, so the length alone does not keep a number in
        // the range.
        box->setMaxLength(5);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        box->installEventFilter(this);
    }
    toLabel->setBuddy(lastEdit);
    firstEdit->setAccessibleName(tr("First memory"));
    lastEdit->setAccessibleName(tr("Last memory"));

    auto* range = new QHBoxLayout;
    range->addWidget(rangeChoice);
    range->addWidget(firstEdit);
    range->addWidget(firstBank);
    range->addWidget(toLabel);
    range->addWidget(lastEdit);
    range->addWidget(lastBank);
    range->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    // Constructed on the dialog, this layout becomes the dialog's own and takes over the two rows
    // added to it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(allChoice);
    layout->addSpacing(4);
    layout->addWidget(onlyInUseBox);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog follows its layout's size hint and cannot be resized by hand. A label growing
    // with its text would therefore resize the window, which the minimum widths set below prevent.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // On load: the range 1 to 35, "Memory Range:" selected.
    firstEdit->setText(QStringLiteral("1"));
    lastEdit->setText(QStringLiteral("35"));
    rangeChoice->setChecked(true);
    // Enter in a box presses OK through this.
    okButton->setDefault(true);
    firstEdit->setFocus();

    // Beside each box, its row in the grid's own numbering, as the box's text would be taken.
    connect(firstEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { firstBank->setText(BankText(text)); });
    connect(lastEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { lastBank->setText(BankText(text)); });
    // The boxes got their text before the signals were connected, so the labels are filled once by
    // hand.
    firstBank->setText(BankText(firstEdit->text()));
    lastBank->setText(BankText(lastEdit->text()));
    // Room for the widest of them, so that the dialog keeps its size while typing.
    for (QLabel* bank : {firstBank, lastBank})
        bank->setMinimumWidth(bank->fontMetrics().horizontalAdvance(QStringLiteral("Bank 9 - 63")));

    connect(okButton, &QPushButton::clicked, this, [this] { acceptRange(); });
    // Cancelling leaves both stored rows at 0, which is no valid row.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool PrintRangeDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == firstEdit || box == lastEdit)) {
        // Returning true swallows the key before the box sees it. Pasted text does not come this
        // way as typed characters; the validator handles that.
        if (event->type() == QEvent::KeyPress && RefusedKey(*static_cast<QKeyEvent*>(event)))
            return true;
        // The event is not swallowed, so the box still handles losing the focus. A changed text
        // also refreshes its bank label through textChanged.
        if (event->type() == QEvent::FocusOut) box->setText(ClampRangeText(box->text()));
    }
    return QDialog::eventFilter(watched, event);
}

bool PrintRangeDialog::onlyInUse() const {
    // Read from the check box itself, not stored on OK, so the dialog must still exist when this
    // is called.
    return onlyInUseBox->isChecked();
}

void PrintRangeDialog::acceptRange() {
    // "All" ignores the boxes, so a reversed range left in them raises no message.
    if (allChoice->isChecked()) {
        start_ = kPrintFirstRow;
        end_ = kPrintLastRow;
        accept();
        return;
    }
    // With neither button checked, OK does nothing and the dialog stays open.
    if (!rangeChoice->isChecked()) return;
    // Enter takes OK without the boxes losing the focus: hold them to the range here too.
    for (QLineEdit* box : {firstEdit, lastEdit})
        box->setText(ClampRangeText(box->text()));
    const int start = RangeValue(firstEdit->text());
    const int end = RangeValue(lastEdit->text());
    // Equal rows are fine and mean a single row: 5 to 5 passes, 50 to 20 is refused.
    if (start > end) {
        ui_.MsgBox(QCoreApplication::translate(
                       "Printing", "The memory range starts after it ends: row %1 comes after "
                                   "row %2.\r\nEnter a first row no greater than the last.")
                       .arg(start)
                       .arg(end),
                   windowTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
        // The dialog stays open with the first number selected, so that typing replaces it.
        firstEdit->setFocus();
        firstEdit->selectAll();
        return;
    }
    // Stored before accept, which ends exec and lets the caller read the rows.
    start_ = start;
    end_ = end;
    accept();
}

} // namespace de120
