#include "editor/grid_editing.h"

#include "document/carry_channels.h"
#include "document/document.h"
#include "editor/grid_view.h"
#include "grid/channel_records.h"
#include "grid/clipboard_text.h"
#include "qtcore/qt_text.h"
#include "workspace/drawn_icons.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUuid>

#include <algorithm>

#include <cstring>

namespace de120 {

namespace {

constexpr int kLastCol = kGridCols - 1; // 14
constexpr int kLastEditCol = ColPref;   // 4

int ButtonOf(Qt::MouseButton b) {
    return b == Qt::LeftButton ? LeftButton : b == Qt::RightButton ? RightButton : 0;
}

// The system clipboard's mark of rows this program put there: the text is then the program's
// own row clipboard, which also keeps the hidden fields.
const QString kRowsMime = QStringLiteral("application/x-de120-rows");
const QByteArray& ProcessMark() {
    static const QByteArray mark = QUuid::createUuid().toByteArray();
    return mark;
}

// Puts rows as spreadsheet text on the system clipboard, with the program's mark, and beside it
// the channels' every byte as the image holds them, for a paste into another image.
void PutRowsOnClipboard(const Document& document, RowSpan rows) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || rows.empty()) return;
    auto* data = new QMimeData;
    data->setText(ToQt(RowsAsText(document.rows(), rows)));
    data->setData(kRowsMime, ProcessMark());
    if (document.loaded()) {
        const std::string channels = ChannelRecordsData(ReadChannelRecords(document.image(), rows));
        data->setData(QString::fromLatin1(kChannelRecordsMime),
                      QByteArray(channels.data(), static_cast<qsizetype>(channels.size())));
    }
    clipboard->setMimeData(data);
}

// The channels on the system clipboard, when it holds them in their exact form.
std::optional<std::vector<ChannelRecord>> ClipboardChannels() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(QString::fromLatin1(kChannelRecordsMime))) return std::nullopt;
    const QByteArray bytes = data->data(QString::fromLatin1(kChannelRecordsMime));
    return ParseChannelRecordsData(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

const char* const kColumnNames[] = {"", "Tag", "Freq", "Mode", "Pref"};

// The name of the undo step of an edit in a column ("Edit Freq").
std::string EditName(int col) {
    return std::string("Edit ") + (col >= ColTag && col <= ColPref ? kColumnNames[col] : "Cells");
}

std::string CommandName(EditCommand command) {
    switch (command) {
    case EditCommand::Cut:
        return "Cut";
    case EditCommand::Copy:
        return "Copy";
    case EditCommand::Paste:
        return "Paste";
    case EditCommand::MoveDown:
        return "Move Down";
    case EditCommand::MoveUp:
        return "Move Up";
    case EditCommand::Delete:
        return "Delete";
    }
    return {};
}

// An undo step's name as the Edit menu shows it: the names the commands give their steps,
// translated; a file's or a mode's name within one stays as it is.
QString UndoStepName(const std::string& name) {
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("UndoSteps", "Edit Tag"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Edit Freq"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Edit Mode"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Edit Pref"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Edit Cells"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Cut"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Copy"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Paste"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Move Down"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Move Up"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Delete"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Cut Tag"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Cut Freq"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Cut Mode"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Cut Pref"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Sort Channels"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Fill Series"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Clear Tags"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Fix Channels"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Set Mode Settings"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Search Band Memories"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Recovered Changes"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Copy Channels"),
                                         QT_TRANSLATE_NOOP("UndoSteps", "Carry Differences")};
    for (const char* known : kNames)
        if (name == known) return QCoreApplication::translate("UndoSteps", known);
    static const std::pair<const char*, const char*> kWithName[] = {
        {"Import ", QT_TRANSLATE_NOOP("UndoSteps", "Import %1")},
        {"Set Mode ", QT_TRANSLATE_NOOP("UndoSteps", "Set Mode %1")},
        {"Set Pref ", QT_TRANSLATE_NOOP("UndoSteps", "Set Pref %1")}};
    for (const auto& [prefix, text] : kWithName)
        if (name.rfind(prefix, 0) == 0)
            return QCoreApplication::translate("UndoSteps", text)
                .arg(ToQt(std::string_view(name).substr(std::strlen(prefix))));
    return ToQt(name);
}

// "&Undo" alone, or "&Undo Import aviation.csv" (an ampersand of the name shown as itself).
QString StepText(const char* entry, const std::string& name) {
    if (name.empty()) return QCoreApplication::translate("GridEditing", entry);
    QString step = UndoStepName(name);
    step.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QCoreApplication::translate("GridEditing", "%1 %2")
        .arg(QCoreApplication::translate("GridEditing", entry), step);
}

// A button beside the grid, at least as wide as its text needs in its font, language and style:
// the style's own size leaves the text only its margins once the text is wider than the
// style's least width (80 px in Fusion), which a wide font or a long translation is. Here the
// text (its icon included) gets a space's width on either side inside the style's frame.
class SideButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return QPushButton::sizeHint().expandedTo(textRoom()); }
    QSize minimumSizeHint() const override {
        return QPushButton::minimumSizeHint().expandedTo(textRoom());
    }

  private:
    QSize textRoom() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        int width = metrics.size(Qt::TextShowMnemonic, text()).width() +
                    2 * metrics.horizontalAdvance(QLatin1Char(' '));
        if (!icon().isNull()) width += iconSize().width() + 4;
        return style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                         QSize(width, metrics.height()), this);
    }
};

QPushButton* MakeSideButton(const char* name, const char* text, const char* tip) {
    auto* b = new SideButton(QCoreApplication::translate("GridEditing", text));
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QCoreApplication::translate("GridEditing", tip));
    // The row buttons act on the grid's selection: a click leaves the keyboard focus there.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

void InstallGridEditing(Workspace& workspace) {
    new GridEditing(workspace);
}

GridEditing::GridEditing(Workspace& workspace)
    : QObject(&workspace), workspace_(workspace), document_(&workspace.document()),
      grid_(&workspace.document().rows()), view_(&workspace.gridView()) {
    setObjectName(QStringLiteral("GridEditing"));
    // Each tab's grid has its own editors; the commands work on the current tab's.
    attach(workspace.document(), workspace.gridView());
    cellEditor = editors_[view_];
    connect(&workspace, &Workspace::documentAdded, this, &GridEditing::attach);
    connect(&workspace, &Workspace::currentDocumentChanged, this, &GridEditing::follow);
    connect(&workspace, &Workspace::documentClosing, this,
            [this](Document&, GridView& view) { detach(view); });

    // A new image (Open, clone read) starts a new history (the document's).
    connect(&workspace, &Workspace::imageReplaced, this, [this] {
        cellEditor->hideEditors();
        updateActions();
    });

    auto entry = [&](const char* name, const char* text, void (GridEditing::*command)()) {
        return workspace.addAction(MenuSlot::EditChannels, QString::fromLatin1(name),
                                   QCoreApplication::translate("GridEditing", text), Needs::Nothing,
                                   [this, command] { (this->*command)(); });
    };
    cut_ = entry("mnuCut", QT_TRANSLATE_NOOP("GridEditing", "Cu&t"), &GridEditing::cut);
    copy_ = entry("mnuCopy", QT_TRANSLATE_NOOP("GridEditing", "&Copy"), &GridEditing::copy);
    paste_ = entry("mnuPaste", QT_TRANSLATE_NOOP("GridEditing", "&Paste"), &GridEditing::paste);
    undo_ = entry("mnuUndo", QT_TRANSLATE_NOOP("GridEditing", "&Undo"), &GridEditing::undo);
    redo_ = entry("mnuRedo", QT_TRANSLATE_NOOP("GridEditing", "&Redo"), &GridEditing::redo);
    cut_->setShortcut(QKeySequence::Cut);
    copy_->setShortcut(QKeySequence::Copy);
    paste_->setShortcut(QKeySequence::Paste);
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu_ = &workspace.menu(MenuSlot::EditChannels);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] {
            foreignText_.reset();
            channels_.reset();
            updateActions();
        });
    connect(menu_, &QMenu::aboutToShow, this, &GridEditing::updateEditMenu);

    // In the window's tab order: Move up, Move down, Delete.
    QPushButton* up = MakeSideButton("Command2", QT_TRANSLATE_NOOP("GridEditing", "Move"),
                                     QT_TRANSLATE_NOOP("GridEditing", "Move the selected rows up"));
    up->setIcon(DrawnIcon(DrawnIconKind::MoveUp));
    up->setAccessibleName(QCoreApplication::translate("GridEditing", "Move Up"));
    workspace.addSideButton(up, SidePlace::RowMoves, 0);
    QPushButton* down =
        MakeSideButton("Command1", QT_TRANSLATE_NOOP("GridEditing", "Move"),
                       QT_TRANSLATE_NOOP("GridEditing", "Move the selected rows down"));
    down->setIcon(DrawnIcon(DrawnIconKind::MoveDown));
    down->setAccessibleName(QCoreApplication::translate("GridEditing", "Move Down"));
    workspace.addSideButton(down, SidePlace::RowMoves, 1);
    QPushButton* remove =
        MakeSideButton("Command3", QT_TRANSLATE_NOOP("GridEditing", "Delete"),
                       QT_TRANSLATE_NOOP("GridEditing", "Delete the selected rows"));
    workspace.addSideButton(remove, SidePlace::RowEdits, 0);
    connect(down, &QPushButton::clicked, this, &GridEditing::moveDown);
    connect(up, &QPushButton::clicked, this, &GridEditing::moveUp);
    connect(remove, &QPushButton::clicked, this, &GridEditing::deleteRows);
    updateActions();
}

void GridEditing::attach(Document& document, GridView& view) {
    CellEditor::Hooks hooks;
    hooks.cellRect = [&view](int row, int col) {
        return view.cellRect(row, col).translated(-view.viewport()->geometry().topLeft());
    };
    hooks.moveCurrent = [this](int row, int col) { moveCurrent(row, col); };
    hooks.write = [this, &document](int row, const std::function<void(GridData&)>& change) {
        document.editRows(EditName(cellEditor->editCol()), {row, row}, change);
    };
    hooks.tell = [this](const QString& text) {
        workspace_.setStatus(text);
        workspace_.announce(text);
    };
    auto* editor = new CellEditor(&view, document, hooks, this);
    editors_[&view] = editor;
    view.setEditing(this);

    // Undo and redo put back the current cell and the chosen rows of each step.
    document.setPlaceKeeper(
        [&document, &view] {
            return EditPlace{GridCursor::of(document.rows()), view.rowSelection()};
        },
        [&view](const EditPlace& place) {
            view.setCursor(place.cursor);
            view.rowSelection() = place.rows;
        });
    // Any change of the document (an import, a settings dialog) may offer Undo.
    document.addListener([self = QPointer<GridEditing>(this), &document](RowSpan) {
        if (self && &document == self->document_) self->updateActions();
    });

    // One undo step per editing session of a cell: the row it may change (a frequency sets the
    // mode and preference too).
    connect(editor, &CellEditor::sessionStarted, this, [this, &document, &view](int row, int col) {
        // Typing into a cell lets a chosen row block go (it can be left chosen by Cut): the row
        // buttons must not act on rows the editor's moves no longer show highlighted.
        if (view.rowSelection() != RowSelection{}) {
            view.rowSelection() = {};
            view.setCurrentCell(document.rows().currentRow, document.rows().currentCol);
            repaint();
        }
        document.beginGroup(EditName(col), {row, row});
        updateActions();
    });
    connect(editor, &CellEditor::sessionEnded, this, [this, &document] {
        document.endGroup();
        updateActions();
    });

    view.viewport()->installEventFilter(this);
    view.horizontalHeader()->viewport()->installEventFilter(this);
    view.verticalHeader()->viewport()->installEventFilter(this);
    if (auto* corner = view.findChild<QAbstractButton*>()) corner->installEventFilter(this);
    view.installEventFilter(this);
    // Grid Scroll: the editors close, as the cell they cover moves away.
    auto hide = [editor] { editor->hideEditors(); };
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, editor, hide);
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, editor, hide);
}

void GridEditing::follow() {
    // The tab left behind ends its editing in its own document first.
    if (cellEditor) cellEditor->hideEditors();
    pressedButton_ = 0;
    rowDrag_ = false;
    document_ = &workspace_.document();
    grid_ = &document_->rows();
    view_ = &workspace_.gridView();
    cellEditor = editors_[view_];
    updateActions();
}

void GridEditing::detach(GridView& view) {
    const auto found = editors_.find(&view);
    if (found == editors_.end()) return;
    if (cellEditor == found->second) cellEditor = nullptr;
    delete found->second;
    editors_.erase(found);
}

// ---- commands

bool GridEditing::gridUsable() const {
    return view_->isEnabled();
}

void GridEditing::runCommand(EditCommand command, const std::function<void(GridData&)>& body) {
    runEdit(CommandName(command), RowsTouched(command, shownRows(), selection(), rowClipboard),
            body);
}

void GridEditing::runEdit(const std::string& name, RowSpan rows,
                          const std::function<void(GridData&)>& body) {
    cellEditor->hideEditors();
    document_->editRows(name, rows, body);
    repaint();
    updateActions();
}

bool GridEditing::clipboardHasForeignText() const {
    if (!foreignText_) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        foreignText_ = data && data->hasText() && !data->text().isEmpty() &&
                       data->data(kRowsMime) != ProcessMark();
    }
    return *foreignText_;
}

bool GridEditing::clipboardHasChannels() const {
    if (!channels_) channels_ = ClipboardChannels().has_value();
    return *channels_;
}

void GridEditing::closeEditor() {
    cellEditor->hideEditors();
}

void GridEditing::goToRow(int row) {
    cellEditor->hideEditors();
    selection() = {};
    moveCurrent(row, ColTag);
    updateActions();
}

bool GridEditing::confirmOverwrite() {
    return workspace_.ui().MsgBox(
               QCoreApplication::translate(
                   "GridEditing", "There is already data in the cells to be pasted to. Overwrite?"),
               QString(), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes;
}

void GridEditing::copy() {
    if (!gridUsable()) return;
    runCommand(EditCommand::Copy,
               [this](GridData& grid) { Copy(grid, selection(), rowClipboard); });
    if (selection().startRow != 0)
        PutRowsOnClipboard(*document_, {std::max(selection().startRow, 1), selection().endRow});
}

void GridEditing::cut() {
    if (!gridUsable()) return;
    // The text goes on the system clipboard before the rows are emptied.
    if (selection().startRow != 0)
        PutRowsOnClipboard(*document_, {std::max(selection().startRow, 1), selection().endRow});
    runCommand(EditCommand::Cut, [this](GridData& grid) {
        Cut(grid, selection(), rowClipboard);
        // The cut rows stay the selection: keep them highlighted.
        if (selection().startRow != 0) showBlock(selection().startRow, selection().endRow);
    });
}

void GridEditing::paste() {
    if (!gridUsable()) return;
    if (const auto channels = ClipboardChannels()) {
        pasteChannels(*channels);
        return;
    }
    if (clipboardHasForeignText()) {
        // Text from a spreadsheet or an editor: read as rows of Tag, Freq, Mode, Pref.
        const std::vector<TextRow> lines =
            ParseRowsText(FromQt(QGuiApplication::clipboard()->text()));
        const RowSpan targets = TextPasteTargets(shownRows(), lines);
        PasteOutcome outcome = PasteOutcome::Nothing;
        runEdit(CommandName(EditCommand::Paste), targets, [&](GridData& grid) {
            outcome = PasteText(grid, selection(), lines, [this] { return confirmOverwrite(); });
            view_->scrollToCell(shownRows().rowSel, 1);
            view_->scrollToCell(shownRows().currentRow, 1);
        });
        // What was pasted and which lines were skipped, in the status line and the log.
        if (outcome != PasteOutcome::Declined && !lines.empty()) {
            const QString report = FromTranslated(
                PasteReport(lines, targets, outcome == PasteOutcome::Pasted, QtTranslator()));
            workspace_.appendLog(report);
            workspace_.setStatus(report);
        }
        return;
    }
    runCommand(EditCommand::Paste, [this](GridData& grid) {
        Paste(grid, selection(), rowClipboard, [this] { return confirmOverwrite(); });
        // The whole pasted block in view, its first row at least.
        view_->scrollToCell(shownRows().rowSel, 1);
        view_->scrollToCell(shownRows().currentRow, 1);
    });
}

// Channels copied in this or another image: every byte of them from the current row down (those
// past row 640 dropped), after the same question as a paste of rows that overwrites channels.
void GridEditing::pasteChannels(const std::vector<ChannelRecord>& channels) {
    const int first = shownRows().currentRow;
    if (first < 1 || channels.empty()) return;
    const int shift = first - channels.front().row;
    const int last = std::min(channels.back().row + shift, kLastChannelRow);
    bool inUse = false;
    for (int r = first; r <= last; ++r)
        inUse =
            inUse || !shownRows().cell(r, ColTag).empty() || !shownRows().cell(r, ColFreq).empty();
    if (inUse && !confirmOverwrite()) return;
    cellEditor->hideEditors();
    PutChannels(*document_, channels, shift, CommandName(EditCommand::Paste));
    // The pasted block chosen, as a paste of rows leaves it, and in view.
    view_->setCursor({first, 0, last, kLastCol});
    selection() = {first, last};
    view_->scrollToCell(last, 1);
    view_->scrollToCell(first, 1);
    repaint();
    updateActions();
}

void GridEditing::moveDown() {
    runCommand(EditCommand::MoveDown,
               [this](GridData& grid) { MoveDown(grid, selection(), rowClipboard); });
    if (selection().startRow != 0) view_->scrollToCell(selection().endRow, 1);
}

void GridEditing::moveUp() {
    runCommand(EditCommand::MoveUp,
               [this](GridData& grid) { MoveUp(grid, selection(), rowClipboard); });
    if (selection().startRow != 0) view_->scrollToCell(selection().startRow, 1);
}

void GridEditing::deleteRows() {
    runCommand(EditCommand::Delete, [this](GridData& grid) { DeleteRows(grid, selection()); });
}

void GridEditing::undo() {
    step(true);
}

void GridEditing::redo() {
    step(false);
}

void GridEditing::step(bool backwards) {
    if (!gridUsable()) return;
    cellEditor->hideEditors();
    const Document::StepResult result = backwards ? document_->undoStep() : document_->redoStep();
    if (result == Document::StepResult::Stale)
        workspace_.setStatus(QCoreApplication::translate(
            "GridEditing", "The grid was changed elsewhere; the undo history was cleared."));
    view_->scrollToCell(shownRows().currentRow, shownRows().currentCol);
    repaint();
    updateActions();
}

void GridEditing::updateEditMenu() {
    const bool enabled = EditEntriesEnabled(selection());
    for (QAction* a : {cut_, copy_})
        a->setEnabled(enabled);
    // Text from another program pastes at the current row, block or not.
    paste_->setEnabled(enabled || (gridUsable() && shownRows().currentRow >= 1 &&
                                   (clipboardHasForeignText() || clipboardHasChannels())));
    undo_->setEnabled(document_->canUndo());
    redo_->setEnabled(document_->canRedo());
    undo_->setText(StepText("&Undo", document_->undoName()));
    redo_->setText(StepText("&Redo", document_->redoName()));
}

// The entries follow the selection at all times, so that their shortcuts obey the same rule as
// the opened menu.
void GridEditing::updateActions() {
    updateEditMenu();
}

// ---- the grid's current cell and highlight

void GridEditing::repaint() {
    view_->showCursorInSelectionModel();
    view_->viewport()->update();
    view_->verticalHeader()->viewport()->update();
}

void GridEditing::moveCurrent(int row, int col) {
    view_->setCurrentCell(row, col);
    view_->scrollToCell(row, col);
    repaint();
}

// Highlights rows first..last as the selected block, keeping the current cell.
void GridEditing::showBlock(int first, int last) {
    GridCursor cursor = GridCursor::of(shownRows());
    cursor.rowSel = shownRows().currentRow == first ? last : first;
    if (shownRows().currentRow < first || shownRows().currentRow > last) cursor.rowSel = last;
    cursor.colSel = kLastCol;
    view_->setCursor(cursor);
    repaint();
}

// ---- mouse

QPair<int, int> GridEditing::cellUnder(QObject* watched, const QPoint& pos, bool clamp) const {
    auto* w = static_cast<QWidget*>(watched);
    const QPoint p = w->mapTo(view_, pos);
    QPair<int, int> cell = view_->cellAt(p);
    if (cell.first >= 0 || !clamp) return cell;
    // A release outside the cells: the nearest row and column, as the grid reports them.
    const QRect vp = view_->viewport()->geometry();
    const QHeaderView* vh = view_->verticalHeader();
    const QHeaderView* hh = view_->horizontalHeader();
    int row;
    if (p.y() < vp.top()) {
        row = p.y() < hh->geometry().top() ? vh->logicalIndexAt(0) + 1 : 0;
    } else {
        int r = vh->logicalIndexAt(std::min(p.y(), vp.bottom()) - vp.top());
        row = r >= 0 ? r + 1 : shownRows().rowCount() - 1;
    }
    int col;
    if (p.x() < vp.left()) {
        col = 0;
    } else {
        int c = hh->logicalIndexAt(std::min(p.x(), vp.right()) - vp.left());
        col = c >= 0 ? c + 1 : kLastEditCol;
    }
    return {std::max(row, 0), std::clamp(col, 0, kLastEditCol)};
}

bool GridEditing::mouseEvent(QObject* watched, QMouseEvent* event) {
    const int button = ButtonOf(event->button());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (button == 0) return true;
        const auto cell = cellUnder(watched, event->position().toPoint(), false);
        if (event->type() == QEvent::MouseButtonDblClick && button == LeftButton) {
            // The first press and release made the clicked cell current.
            pressedButton_ = LeftButton;
            if (cell.first == shownRows().currentRow && cell.second == shownRows().currentCol)
                cellEditor->open();
            return true;
        }
        if (pressedButton_ != 0) return true; // a second button during a press
        if (cell.first < 0) {
            cellEditor->hideEditors();
            return true;
        }
        // Shift+click extends a row block from the current row to the clicked one.
        if (button == LeftButton && (event->modifiers() & Qt::ShiftModifier) && cell.first >= 1 &&
            shownRows().currentRow >= 1) {
            const int anchor = shownRows().currentRow;
            view_->setFocus(Qt::MouseFocusReason);
            selectRows(std::min(anchor, cell.first), std::max(anchor, cell.first), anchor);
            return true;
        }
        press(button, cell.first, cell.second, event->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (rowDrag_) {
            const auto cell = cellUnder(watched, event->position().toPoint(), true);
            showBlock(std::min(shownRows().currentRow, cell.first),
                      std::max(shownRows().currentRow, cell.first));
        }
        return true;
    case QEvent::MouseButtonRelease: {
        if (button == 0 || button != pressedButton_) return true;
        pressedButton_ = 0;
        const auto cell = cellUnder(watched, event->position().toPoint(), true);
        release(button, cell.first, cell.second);
        return true;
    }
    default:
        return false;
    }
}

void GridEditing::press(int button, int row, int col, const QPoint& globalPos) {
    // Grid Click: the editors close first; the grid takes the focus.
    cellEditor->hideEditors();
    view_->setFocus(Qt::MouseFocusReason);
    const int copyRow = RowTouchedByPress(mouse, button, row, col);
    PressAction action = PressAction::MovedCurrent;
    document_->editRows(EditName(col), {copyRow, copyRow}, [&](GridData& grid) {
        action = MouseDown(grid, mouse, button, row, col);
        // A press on a data cell ends with no row block (the release clears it): a redo of the
        // copy must not bring back a block that is no longer highlighted.
        if (action == PressAction::CopiedCell) selection() = {};
    });
    repaint();
    updateActions();
    if (action == PressAction::OpenEditMenu) {
        menu_->popup(globalPos);
        return;
    }
    pressedButton_ = button;
    rowDrag_ = col == 0;
    if (rowDrag_) showBlock(row, row);
}

void GridEditing::release(int button, int row, int col) {
    rowDrag_ = false;
    GridCursor cursor = GridCursor::of(shownRows());
    MouseUp(shownRows(), cursor, mouse, selection(), button, row, col);
    view_->setCursor(cursor);
    if (shownRows().currentCol == 0 && selection().endRow != 0)
        showBlock(selection().startRow, selection().endRow);
    else if (shownRows().currentCol == 0)
        view_->setCurrentCell(shownRows().currentRow, shownRows().currentCol);
    repaint();
    updateActions();
}

// Chooses rows first..last as the row block, the current cell in the number column of current.
void GridEditing::selectRows(int first, int last, int current) {
    cellEditor->hideEditors();
    selection() = {first, last};
    view_->setCurrentCell(current, 0);
    showBlock(first, last);
    updateActions();
}

void GridEditing::copyOrCutCell(bool cut) {
    const int row = shownRows().currentRow, col = shownRows().currentCol;
    if (row < 1 || col < ColTag || col > ColPref) return;
    cellEditor->hideEditors();
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQt(shownRows().cell(row, col)));
    if (!cut) return;
    document_->editRows(std::string("Cut ") + kColumnNames[col], {row, row},
                        [&](GridData& grid) { grid.setCell(row, col, std::string()); });
    updateActions();
}

// ---- keys on the grid itself (no editor open)

bool GridEditing::gridKey(QKeyEvent* key) {
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    // Select All: every channel row.
    if (key->matches(QKeySequence::SelectAll)) {
        selectRows(1, kLastChannelRow, 1);
        return true;
    }
    // Shift+Space chooses the current row, as a press and release on its number does; Shift with
    // the arrows then extends the block (the number column's keys below).
    if (key->key() == Qt::Key_Space && mods == Qt::ShiftModifier) {
        if (shownRows().currentRow >= 1)
            selectRows(shownRows().currentRow, shownRows().currentRow, shownRows().currentRow);
        return true;
    }
    // Copy and Cut without a row block act on the current cell's text.
    if (selection().startRow == 0 &&
        (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))) {
        copyOrCutCell(key->matches(QKeySequence::Cut));
        return true;
    }
    const bool verticalKey =
        key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
        key->key() == Qt::Key_PageDown ||
        ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && (mods & Qt::ControlModifier));
    // Shift with a key that changes the row, on a data cell: the row block starts at the current
    // row, as in the number column.
    if (shownRows().currentCol != 0 && (mods & Qt::ShiftModifier) && verticalKey &&
        shownRows().currentRow >= 1) {
        cellEditor->hideEditors();
        selectRows(shownRows().currentRow, shownRows().currentRow, shownRows().currentRow);
    }
    // Tab and Shift+Tab on the cells move as they do in the editor, without opening it.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        shownRows().currentCol != 0 && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool back = key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        const NavMove m = Navigate(back ? NavKey::BackTab : NavKey::Tab, shownRows().currentRow,
                                   shownRows().currentCol, 0, 0);
        if (m.handled) {
            selection() = {};
            moveCurrent(m.row, m.col);
            updateActions();
        }
        return true;
    }
    const bool inNumberCol = shownRows().currentCol == 0;
    const bool extend = inNumberCol && (mods & Qt::ShiftModifier);
    // In the number column the keys choose rows; with Shift the far end of the block moves.
    int row = extend ? shownRows().rowSel : shownRows().currentRow;
    int col = shownRows().currentCol;
    const int lastRow = shownRows().rowCount() - 1;
    const int rowHeight = std::max(1, view_->verticalHeader()->defaultSectionSize());
    const int page = std::max(1, view_->viewport()->height() / rowHeight - 1);
    switch (key->key()) {
    case Qt::Key_Delete:
        if (mods != Qt::NoModifier) return false;
        if (selection().endRow != 0) deleteRows();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        cellEditor->open();
        return true;
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
        row = row - 1;
        break;
    case Qt::Key_Down:
        row = row + 1;
        break;
    case Qt::Key_PageUp:
        row = row - page;
        break;
    case Qt::Key_PageDown:
        row = row + page;
        break;
    case Qt::Key_Left:
        col = std::max(0, col - 1);
        break;
    case Qt::Key_Right:
        col = std::min(kLastEditCol, col + 1);
        break;
    case Qt::Key_Home:
        if (mods & Qt::ControlModifier) row = 1;
        if (!inNumberCol) col = ColTag;
        break;
    case Qt::Key_End:
        if (mods & Qt::ControlModifier) row = lastRow;
        if (!inNumberCol) col = kLastEditCol;
        break;
    default: {
        // Typing on a cell starts editing it, the typed character replacing the text.
        const QString text = key->text();
        if ((mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
            text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F)
            return false;
        if (EditorFor(shownRows().currentRow, shownRows().currentCol) == EditorKind::None)
            return true;
        cellEditor->open();
        if (!cellEditor->textBox->isHidden()) {
            cellEditor->typeInto(text); // over the whole text, which the editor opens chosen
        } else if (!cellEditor->listBox->isHidden()) {
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), text);
            QCoreApplication::sendEvent(cellEditor->listBox, &copy);
        }
        return true;
    }
    }
    row = std::clamp(row, 1, lastRow);
    if (col == 0) {
        if (!extend) moveCurrent(row, 0);
        selection() = {std::min(shownRows().currentRow, row),
                       std::max(shownRows().currentRow, row)};
        view_->setCursor({shownRows().currentRow, shownRows().currentCol, row, kLastCol});
        view_->scrollToCell(row, 1);
    } else {
        selection() = {};
        moveCurrent(row, col);
    }
    repaint();
    updateActions();
    return true;
}

bool GridEditing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (watched == view_) return false;
        // A disabled grid (nothing loaded yet, or a transfer running) takes no clicks; event
        // filters see them all the same.
        if (!gridUsable()) {
            pressedButton_ = 0;
            rowDrag_ = false;
            return true;
        }
        return mouseEvent(watched, static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu:
        return true; // a right press already did what a right click does
    case QEvent::KeyPress:
        if (watched == view_) return gridUsable() ? gridKey(static_cast<QKeyEvent*>(event)) : true;
        return false;
    default:
        return false;
    }
}

} // namespace de120
