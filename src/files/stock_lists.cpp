/*
 * Offers channel lists held as Qt resources and imports the chosen one into a bank of the open
 * document. ImportStockList runs the dialog, reads and parses the resource, gives the channels
 * rows in the bank and hands the list to the merge. The dialog's list box is filled from
 * StockLists() in order, so its index is also the index into that list. The merge is called only
 * once the overwrite question is settled.
 */
#include "files/stock_lists.h"

#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/csv_merge.h"
#include "grid/bulk_edit.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>

// The resources live in a static library: their registration must be asked for.
static void InitStockListResources() {
    // The macro declares an external function, so it must not be used inside a namespace; this
    // function therefore stands before de120 is opened.
    Q_INIT_RESOURCE(stock_lists);
}

namespace de120 {

QList<StockList> StockLists() {
    // Worded at each call, in the language installed then.
    return {
        {QCoreApplication::translate("StockLists", "NOAA weather radio"),
         QStringLiteral(":/stock/noaa_weather.csv")},
        {QStringLiteral("PMR446"), QStringLiteral(":/stock/pmr446.csv")},
        {QCoreApplication::translate("StockLists", "FRS/GMRS"),
         QStringLiteral(":/stock/frs_gmrs.csv")},
        {QCoreApplication::translate("StockLists", "Marine VHF (simplex)"),
         QStringLiteral(":/stock/marine_vhf.csv")},
    };
}

QByteArray StockListBytes(const StockList& list) {
    // A static local is initialised once, on the first call, so the resources are registered
    // before the first open and not again later.
    static const bool registered = (InitStockListResources(), true);
    (void)registered;
    QFile file(list.resource);
    // A resource that cannot be opened gives the same result as an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

StockListDialog::StockListDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStockList"));
    setWindowTitle(QCoreApplication::translate("StockLists", "Import Stock List"));
    lists_ = new QComboBox(this);
    lists_->setObjectName(QStringLiteral("cboStockList"));
    for (const auto& list : StockLists())
        lists_->addItem(list.title);
    banks_ = new QComboBox(this);
    banks_->setObjectName(QStringLiteral("cboBank"));
    // Items go in by bank number from 0, so bank() can return the index unchanged.
    for (int b = 0; b < 10; ++b)
        banks_->addItem(QCoreApplication::translate("StockLists", "Bank %1").arg(b));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("StockLists", "&List:"), lists_);
    form->addRow(QCoreApplication::translate("StockLists", "Into &bank:"), banks_);
    form->addRow(buttons);
}

int StockListDialog::listIndex() const {
    return lists_->currentIndex();
}

int StockListDialog::bank() const {
    return banks_->currentIndex();
}

void ImportStockList(Workspace& workspace) {
    Document& document = workspace.document();
    if (!document.loaded()) return;
    StockListDialog dialog(workspace.window());
    // No to the overwrite question goes back to the dialog, with the choices as they were.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return;
        const int index = dialog.listIndex(), bank = dialog.bank();
        // A combo box without a current item gives -1, which must not reach the list index or the
        // bank arithmetic below.
        if (index < 0 || index >= StockLists().size() || bank < 0 || bank > 9) return;
        // Copied, because StockLists() builds a new list at each call and the temporary is gone
        // after this line.
        const StockList stock = StockLists()[index];
        std::string text = StockListBytes(stock).toStdString();
        DecodeCsvTextInPlace(text);
        // A bank is 64 rows starting at bank * 64 + 1: bank 0 is rows 1 to 64, bank 2 rows 129 to
        // 192.
        CsvList list = ParseChirpList(text, bank * 64 + 1);
        // The bank's empty channels take the list first; channels in use only where too few
        // are empty, and only when the user says so (No the default).
        int replacing = 0;
        const std::vector<int> rows =
            RowsForNewChannels(document.rows(), bank * 64 + 1, bank * 64 + 64,
                               static_cast<int>(list.channels.size()), replacing);
        // The bank yields at most 64 rows, so with a longer list the second bound ends the loop.
        for (std::size_t i = 0; i < list.channels.size() && i < rows.size(); ++i)
            list.channels[i].row = rows[i];
        // A list of 16 channels for a bank with 10 empty rows gives replacing = 6 and asks; with
        // 16 or more empty rows it is 0 and the import goes on without a question.
        if (replacing > 0 &&
            workspace.ui().MsgBox(
                TranslatedCount("StockLists",
                                {"Bank %1 has too few empty channels for the list: 1 channel in "
                                 "use would be replaced. Replace it?",
                                 QT_TRANSLATE_N_NOOP("StockLists",
                                                     "Bank %1 has too few empty channels for the "
                                                     "list: %n channels in use would be replaced. "
                                                     "Replace them?")},
                                replacing)
                    .arg(bank),
                QString(), MsgButtons::YesNoDefaultNo, MsgIcon::Question) != MsgResult::Yes)
            continue;
        MergeIntoDocument(workspace, list, stock.title);
        return;
    }
}

} // namespace de120
