/*
 * Adds commands that work on many channels at once (sorting, filling a series, setting mode or
 * pref, clearing tags) and a find bar that walks through matching channels. The dialogs gather the
 * choices, and the series dialog also plans the series; the BulkEditing object then changes the
 * rows through Document::editRows, so each command is one undo step. The find bar changes no
 * channel: it looks for its text in the current document's rows, goes to a match through the grid
 * view and shows its place among the matches. InstallBulkEditing ties all this to a workspace.
 */
#include "editor/bulk_editing.h"

#include "editor/grid_view.h"
#include "grid/cell_edit_rules.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <string_view>

namespace de120 {

namespace {

// Ok is tied to QDialog::accept, which is virtual, so in the series dialog it runs
// FillSeriesDialog::accept with its checks first.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QString RowsText(RowSpan rows) {
    return QCoreApplication::translate("BulkEditing", "%1 to %2")
        .arg(ToQt(RowLabel(rows.first)), ToQt(RowLabel(rows.last)));
}

} // namespace

// ---- Sort Channels

SortDialog::SortDialog(RowSpan rows, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSort"));
    setWindowTitle(QCoreApplication::translate("BulkEditing", "Sort Channels"));
    keys_ = new QComboBox(this);
    keys_->setObjectName(QStringLiteral("cboSortKey"));
    // key() reads these by position, so their order and its cases must change together.
    keys_->addItems({QCoreApplication::translate("BulkEditing", "Frequency"),
                     QCoreApplication::translate("BulkEditing", "Tag"),
                     QCoreApplication::translate("BulkEditing", "Mode")});
    descending_ = new QCheckBox(QCoreApplication::translate("BulkEditing", "&Descending"), this);
    descending_->setObjectName(QStringLiteral("chkDescending"));
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("BulkEditing", "Rows:"),
                 new QLabel(RowsText(rows), this));
    form->addRow(QCoreApplication::translate("BulkEditing", "Sort &by:"), keys_);
    form->addRow(QString(), descending_);
    form->addRow(OkCancel(this));
}

SortKey SortDialog::key() const {
    switch (keys_->currentIndex()) {
    case 1:
        return SortKey::Tag;
    case 2:
        return SortKey::Mode;
    // Index 0, and also -1 when nothing is chosen, sort by frequency.
    default:
        return SortKey::Freq;
    }
}

bool SortDialog::descending() const {
    return descending_->isChecked();
}

// ---- Fill Series

FillSeriesDialog::FillSeriesDialog(Ui& ui, int firstRow, QWidget* parent)
    : QDialog(parent), ui_(ui), firstRow_(firstRow) {
    setObjectName(QStringLiteral("frmFillSeries"));
    setWindowTitle(QCoreApplication::translate("BulkEditing", "Fill Series"));
    start = new QLineEdit(this);
    start->setObjectName(QStringLiteral("txtStart"));
    step = new QLineEdit(QStringLiteral("12.5"), this);
    step->setObjectName(QStringLiteral("txtStep"));
    count = new QSpinBox(this);
    count->setObjectName(QStringLiteral("spnCount"));
    count->setRange(1, kLastChannelRow);
    // Ten, or as many rows as are left: from row 635 the count starts at 6, from 640 at 1. The
    // user may still raise it to 640.
    count->setValue(std::min(10, kLastChannelRow - firstRow + 1));
    prefix = new QLineEdit(this);
    prefix->setObjectName(QStringLiteral("txtPrefix"));
    modes = new QComboBox(this);
    modes->setObjectName(QStringLiteral("cboMode"));
    for (const auto& m : ListItems(ColMode))
        modes->addItem(ToQt(m));
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("BulkEditing", "From:"),
                 new QLabel(ToQt(RowLabel(firstRow)), this));
    form->addRow(QCoreApplication::translate("BulkEditing", "&Start (MHz):"), start);
    form->addRow(QCoreApplication::translate("BulkEditing", "S&tep (kHz):"), step);
    form->addRow(QCoreApplication::translate("BulkEditing", "&Count:"), count);
    form->addRow(QCoreApplication::translate("BulkEditing", "Tag &prefix:"), prefix);
    form->addRow(QCoreApplication::translate("BulkEditing", "&Mode:"), modes);
    form->addRow(OkCancel(this));
}

QString FillSeriesDialog::mode() const {
    return modes->currentText();
}

void FillSeriesDialog::accept() {
    SeriesRequest request;
    request.start = WithDecimalPoint(FromQt(start->text().trimmed()));
    bool ok = false;
    request.stepKHz = ToQt(WithDecimalPoint(FromQt(step->text().trimmed()))).toDouble(&ok);
    // Text that is no number goes to PlanSeries as a step of 0.
    if (!ok) request.stepKHz = 0;
    request.count = count->value();
    request.tagPrefix = FromQt(prefix->text());
    request.mode = FromQt(mode());
    plan_ = PlanSeries(request, firstRow_, QtTranslator());
    // Returning without QDialog::accept keeps the dialog open with the entries as typed, so an
    // accepted dialog holds a plan_ without a problem.
    if (!plan_.problem.empty()) {
        ui_.MsgBox(FromTranslated(plan_.problem),
                   QCoreApplication::translate("BulkEditing", "Fill Series"), MsgButtons::Ok,
                   MsgIcon::Exclamation);
        return;
    }
    QDialog::accept();
}

// ---- the find bar

FindBar::FindBar(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("FindBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(new QLabel(QCoreApplication::translate("BulkEditing", "Find:"), this));
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("txtFind"));
    text_->setPlaceholderText(QCoreApplication::translate("BulkEditing", "tag or frequency"));
    text_->setAccessibleName(tr("Find"));
    text_->setAccessibleDescription(
        tr("A tag or frequency; Enter goes to the next match, Escape back to the grid"));
    text_->installEventFilter(this);
    row->addWidget(text_, 1);
    auto* previous = new QPushButton(QCoreApplication::translate("BulkEditing", "Previous"), this);
    previous->setObjectName(QStringLiteral("cmdFindPrevious"));
    auto* nextButton = new QPushButton(QCoreApplication::translate("BulkEditing", "Next"), this);
    nextButton->setObjectName(QStringLiteral("cmdFindNext"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lblFindCount"));
    count_->setMinimumWidth(80);
    auto* close = new QPushButton(QCoreApplication::translate("BulkEditing", "Close"), this);
    close->setObjectName(QStringLiteral("cmdFindClose"));
    row->addWidget(previous);
    row->addWidget(nextButton);
    row->addWidget(count_);
    row->addWidget(close);
    // Each change of the text searches at once, while Enter and the buttons step on from the
    // current row.
    connect(text_, &QLineEdit::textChanged, this, [this] { search(); });
    connect(text_, &QLineEdit::returnPressed, this, [this] { next(true); });
    connect(nextButton, &QPushButton::clicked, this, [this] { next(true); });
    connect(previous, &QPushButton::clicked, this, [this] { next(false); });
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void FindBar::open() {
    // Clears the name left by an earlier match before the box gets the focus; search() then names
    // it by what it finds.
    text_->setAccessibleName(tr("Find"));
    show();
    text_->setFocus(Qt::ShortcutFocusReason);
    text_->selectAll();
    search();
}

// The matches for the text; the first at or after the current row is gone to.
void FindBar::search() {
    // One row less than the current one, so that a match on the current row counts. With matches
    // on 5 and 9 and the current row 5, search stays on 5 and next(true) goes to 9; typing more
    // letters thus does not skip a channel that still matches.
    if (findMatches()) goTo(NextMatch(matches_, workspace_.document().rows().currentRow - 1, true));
}

void FindBar::next(bool forward) {
    // The grid may have changed since the last search.
    if (findMatches()) goTo(NextMatch(matches_, workspace_.document().rows().currentRow, forward));
}

// Fills matches_ and foundIn_ for goTo. When nothing matches, goTo is not called, so the count and
// the accessible name are written here.
bool FindBar::findMatches() {
    const FindResult found = FindChannels(workspace_.document().rows(), FromQt(text_->text()));
    matches_ = found.rows;
    foundIn_ = ToQt(FoundInText(found));
    if (!matches_.empty()) return true;
    // An empty box shows no count, rather than 0 of 0, which would read as a failed search.
    count_->setText(text_->text().isEmpty() ? QString()
                                            : QCoreApplication::translate("BulkEditing", "0 of 0"));
    text_->setAccessibleName(text_->text().isEmpty() ? tr("Find")
                                                     : tr("Find, %1").arg(count_->text()));
    return false;
}

void FindBar::goTo(int index) {
    if (index < 0 || index >= static_cast<int>(matches_.size())) return;
    workspace_.gridView().goToRow(matches_[static_cast<std::size_t>(index)]);
    // "3 of 12 - tags and frequencies"
    count_->setText(QCoreApplication::translate("BulkEditing", "%1 of %2 - %3")
                        .arg(index + 1)
                        .arg(matches_.size())
                        .arg(foundIn_));
    // The box keeps the focus: its new name tells a screen reader the match and its channel.
    text_->setAccessibleName(
        tr("Find, %1, %2")
            .arg(count_->text(), workspace_.gridView().gridModel()->rowSummary(
                                     matches_[static_cast<std::size_t>(index)])));
}

// Escape hands the focus to the grid, so that keys typed next go there and not to a hidden box.
void FindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        workspace_.gridView().setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Called by hand, since returning true ends the event here and it no longer travels up
            // to the bar.
            keyPressEvent(key);
            return true;
        }
        if (key->key() == Qt::Key_F3) {
            next(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the entries

namespace {

// Holds the find bar and runs the menu commands. It is a child QObject of the workspace and is
// deleted with it; the lambdas below capture this and the workspace reference on that footing.
class BulkEditing : public QObject {
  public:
    explicit BulkEditing(Workspace& workspace) : QObject(&workspace), workspace_(workspace) {
        setObjectName(QStringLiteral("BulkEditing"));
        find_ = new FindBar(workspace);
        workspace.addAboveGrid(find_);

        // text arrives untranslated: QT_TRANSLATE_NOOP at the call only marks it for the
        // translation files, and the lookup happens here. A text not marked that way would not be
        // collected for translating.
        auto entry = [&](const char* name, const char* text, std::function<void()> command) {
            return workspace.addAction(MenuSlot::EditChannels, QString::fromLatin1(name),
                                       QCoreApplication::translate("BulkEditing", text),
                                       Needs::ImageLoaded, std::move(command));
        };
        workspace.menu(MenuSlot::EditChannels)
            .addSeparator()
            ->setObjectName(QStringLiteral("mnuSepBulk1"));
        entry("mnuSort", QT_TRANSLATE_NOOP("BulkEditing", "&Sort Channels..."), [this] { sort(); });
        QAction* find = entry("mnuFind", QT_TRANSLATE_NOOP("BulkEditing", "&Find..."),
                              [this] { find_->open(); });
        find->setShortcut(QKeySequence::Find);
        // F3 and Shift+F3 anywhere in the window while the bar is open.
        auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), workspace.window());
        auto* shiftF3 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), workspace.window());
        connect(f3, &QShortcut::activated, this, [this] {
            // The shortcuts belong to the window and stay active after the bar is closed, so its
            // visibility decides.
            if (find_->isVisible()) find_->next(true);
        });
        connect(shiftF3, &QShortcut::activated, this, [this] {
            if (find_->isVisible()) find_->next(false);
        });

        workspace.menu(MenuSlot::EditChannels)
            .addSeparator()
            ->setObjectName(QStringLiteral("mnuSepBulk2"));
        // The entry itself does nothing; its submenu, set below, does the work.
        QAction* setMode =
            entry("mnuSetMode", QT_TRANSLATE_NOOP("BulkEditing", "Set &Mode"), [] {});
        auto* modes = new QMenu(workspace.window());
        modes->setObjectName(QStringLiteral("mnuSetModeMenu"));
        for (const auto& m : ListItems(ColMode)) {
            // The mode's first letter is its access key ("&NFM", "&WFM", "&AM").
            QAction* a = modes->addAction(QStringLiteral("&") + ToQt(m));
            a->setObjectName(QStringLiteral("mnuSetMode") + ToQt(m));
            // m is copied, as the action runs long after the loop has ended. The inner lambda may
            // take it by reference because bulk calls it before returning.
            connect(a, &QAction::triggered, this, [this, m] {
                bulk("Set Mode " + m,
                     [&](GridData& grid, RowSpan rows) { SetModeOfRows(grid, rows, m); });
            });
        }
        setMode->setMenu(modes);
        QAction* setPref =
            entry("mnuSetPref", QT_TRANSLATE_NOOP("BulkEditing", "Set P&ref"), [] {});
        auto* prefs = new QMenu(workspace.window());
        prefs->setObjectName(QStringLiteral("mnuSetPrefMenu"));
        for (const char* p : {"On", "Off"}) {
            // Access keys: "&On", "O&ff".
            const bool on = std::string_view(p) == "On";
            QAction* a = prefs->addAction(on ? QCoreApplication::translate("BulkEditing", "&On")
                                             : QCoreApplication::translate("BulkEditing", "O&ff"));
            a->setObjectName(QStringLiteral("mnuSetPref") + QString::fromLatin1(p));
            // SetPrefOfRows gets On or Off untranslated; only the menu text follows the user's
            // language.
            const std::string pref = p;
            connect(a, &QAction::triggered, this, [this, pref] {
                bulk("Set Pref " + pref,
                     [&](GridData& grid, RowSpan rows) { SetPrefOfRows(grid, rows, pref); });
            });
        }
        setPref->setMenu(prefs);
        entry("mnuClearTags", QT_TRANSLATE_NOOP("BulkEditing", "C&lear Tags"), [this] {
            bulk("Clear Tags", [&](GridData& grid, RowSpan rows) { ClearTagsOfRows(grid, rows); });
        });
        entry("mnuFillSeries", QT_TRANSLATE_NOOP("BulkEditing", "Fill S&eries..."),
              [this] { fillSeries(); });
    }

  private:
    GridView& view() { return workspace_.gridView(); }
    // The current tab's channels.
    const GridData& grid() { return workspace_.document().rows(); }

    // A bulk set on the selected rows, one undo step called name; without a selection it says
    // so.
    void bulk(const std::string& name, const std::function<void(GridData&, RowSpan)>& change) {
        if (!view().isEnabled()) return;
        const RowSpan rows = SelectedRows(view().rowSelection());
        if (rows.empty()) {
            workspace_.setStatus(QCoreApplication::translate(
                "BulkEditing", "Select the rows first (click the row numbers)."));
            return;
        }
        // Closed before the rows change, so that no cell editor stays open over text that is being
        // replaced.
        view().closeEditor();
        // rows is both the span the change works on and the bound editRows records, so undo covers
        // all of it.
        workspace_.document().editRows(name, rows, [&](GridData& grid) { change(grid, rows); });
    }

    void sort() {
        if (!view().isEnabled()) return;
        view().closeEditor();
        // Settled before the dialog opens and used for its label, the sort and the status text, so
        // the user is shown the very rows that are sorted.
        const RowSpan rows = BlockOrBank(grid(), view().rowSelection());
        SortDialog dialog(rows, workspace_.window());
        if (dialog.exec() != QDialog::Accepted) return;
        // The dialog object still exists after exec, so its key and direction can be read while
        // the rows are sorted.
        workspace_.document().editRows("Sort Channels", rows, [&](GridData& grid) {
            SortRows(grid, rows, dialog.key(), dialog.descending());
        });
        workspace_.setStatus(
            QCoreApplication::translate("BulkEditing", "Sorted %1.").arg(RowsText(rows)));
    }

    // Runs in three stages: the dialog plans the series, SeriesOnEmptyRows places it and counts
    // the channels in use it would replace, and WriteSeries puts it into the rows. Leaving before
    // the last stage writes no part of the series.
    void fillSeries() {
        if (!view().isEnabled()) return;
        view().closeEditor();
        // A current row of 0 becomes 1, so the series starts on a channel.
        const int first = std::clamp(grid().currentRow, 1, kLastChannelRow);
        FillSeriesDialog dialog(workspace_.ui(), first, workspace_.window());
        if (dialog.exec() != QDialog::Accepted) return;
        // The front() and back() calls below need at least one row.
        if (dialog.plan().rows.empty()) return;
        // The empty rows from the current one on take the series first; channels in use only
        // where too few are empty, and only when the user says so (No the default).
        int replacing = 0;
        const SeriesPlan plan = SeriesOnEmptyRows(grid(), dialog.plan(), replacing);
        // No channel in use is replaced without a Yes: every other answer ends the command here.
        if (replacing > 0 &&
            workspace_.ui().MsgBox(
                TranslatedCount(
                    "BulkEditing",
                    {"There are too few empty channels from %1 on for the series: 1 channel in "
                     "use would be replaced. Replace it?",
                     QT_TRANSLATE_N_NOOP("BulkEditing",
                                         "There are too few empty channels from %1 on for the "
                                         "series: %n channels in use would be replaced. Replace "
                                         "them?")},
                    replacing)
                    .arg(ToQt(RowLabel(plan.rows.front().row))),
                QString(), MsgButtons::YesNoDefaultNo, MsgIcon::Question) != MsgResult::Yes)
            return;
        const std::string mode = FromQt(dialog.mode());
        // The span runs from the first to the last row of the series and may hold rows the series
        // skips: for rows 5, 6 and 9 it is 5 to 9. The step keeps only what changed, so 7 and 8
        // are not in it.
        workspace_.document().editRows("Fill Series", {plan.rows.front().row, plan.rows.back().row},
                                       [&](GridData& grid) { WriteSeries(grid, plan, mode); });
        // Shows the start, since the first empty row can lie far below the row the user was on.
        workspace_.gridView().scrollToCell(plan.rows.front().row, ColFreq);
    }

    Workspace& workspace_;
    FindBar* find_;
};

} // namespace

void InstallBulkEditing(Workspace& workspace) {
    // No pointer is kept, as the constructor makes the workspace its parent and that deletes it. A
    // second call would add the entries again.
    new BulkEditing(workspace);
}

} // namespace de120
