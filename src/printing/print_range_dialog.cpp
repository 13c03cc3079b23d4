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

int RangeValue(const QString& text) {
    return static_cast<int>(NumberValue(FromQt(text)));
}

// A key that would put something other than a digit into a range box. Backspace and keys
// without text (arrows, Delete, Tab) pass; so do control shortcuts such as copy and undo.
bool RefusedKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace) return false;
    for (QChar c : key.text())
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && !(c >= u'0' && c <= u'9')) return true;
    return false;
}

// A range box's row as the grid numbers it ("Bank 0 - 34"), the box's text held to the range.
QString BankText(const QString& boxText) {
    return ToQt(RowLabel(RangeValue(ClampRangeText(boxText))));
}

} // namespace

QString ClampRangeText(const QString& text) {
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

    Option2 = new QRadioButton(QCoreApplication::translate("Printing", "Memory Range:"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1 = new QLabel(QCoreApplication::translate("Printing", "to"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Option1 = new QRadioButton(QCoreApplication::translate("Printing", "All"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    firstBank = new QLabel(this);
    firstBank->setObjectName(QStringLiteral("lblFirstBank"));
    lastBank = new QLabel(this);
    lastBank->setObjectName(QStringLiteral("lblLastBank"));
    onlyInUseBox =
        new QCheckBox(QCoreApplication::translate("Printing", "Only channels in &use"), this);
    onlyInUseBox->setObjectName(QStringLiteral("chkOnlyInUse"));
    onlyInUseBox->setChecked(onlyInUse);
    Command1 = new QPushButton(QCoreApplication::translate("Printing", "&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QCoreApplication::translate("Printing", "&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    // Digits only, typed or pasted.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* box : {Text1, Text2}) {
        box->setValidator(digits);
        box->setMaxLength(5);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        box->installEventFilter(this);
    }
    Label1->setBuddy(Text2);
    Text1->setAccessibleName(tr("First memory"));
    Text2->setAccessibleName(tr("Last memory"));

    auto* range = new QHBoxLayout;
    range->addWidget(Option2);
    range->addWidget(Text1);
    range->addWidget(firstBank);
    range->addWidget(Label1);
    range->addWidget(Text2);
    range->addWidget(lastBank);
    range->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(Option1);
    layout->addSpacing(4);
    layout->addWidget(onlyInUseBox);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // On load: the range 1 to 35, "Memory Range:" selected.
    Text1->setText(QStringLiteral("1"));
    Text2->setText(QStringLiteral("35"));
    Option2->setChecked(true);
    Command1->setDefault(true);
    Text1->setFocus();

    // Beside each box, its row in the grid's own numbering, as the box's text would be taken.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { firstBank->setText(BankText(text)); });
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& text) { lastBank->setText(BankText(text)); });
    firstBank->setText(BankText(Text1->text()));
    lastBank->setText(BankText(Text2->text()));
    // Room for the widest of them, so that the dialog keeps its size while typing.
    for (QLabel* bank : {firstBank, lastBank})
        bank->setMinimumWidth(bank->fontMetrics().horizontalAdvance(QStringLiteral("Bank 9 - 63")));

    connect(Command1, &QPushButton::clicked, this, [this] { acceptRange(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool PrintRangeDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == Text1 || box == Text2)) {
        if (event->type() == QEvent::KeyPress && RefusedKey(*static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::FocusOut) box->setText(ClampRangeText(box->text()));
    }
    return QDialog::eventFilter(watched, event);
}

bool PrintRangeDialog::onlyInUse() const {
    return onlyInUseBox->isChecked();
}

void PrintRangeDialog::acceptRange() {
    if (Option1->isChecked()) {
        start_ = kPrintFirstRow;
        end_ = kPrintLastRow;
        accept();
        return;
    }
    if (!Option2->isChecked()) return;
    // Enter takes OK without the boxes losing the focus: hold them to the range here too.
    for (QLineEdit* box : {Text1, Text2})
        box->setText(ClampRangeText(box->text()));
    const int start = RangeValue(Text1->text());
    const int end = RangeValue(Text2->text());
    if (start > end) {
        ui_.MsgBox(QCoreApplication::translate(
                       "Printing", "The memory range starts after it ends: row %1 comes after "
                                   "row %2.\r\nEnter a first row no greater than the last.")
                       .arg(start)
                       .arg(end),
                   windowTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    start_ = start;
    end_ = end;
    accept();
}

} // namespace de120
