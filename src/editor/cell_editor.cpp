#include "editor/cell_editor.h"

#include "document/document.h"

#include "image/freq_rules.h"
#include "qtcore/qt_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace de120 {

namespace {

// A list box that keeps its keys: an unhandled key must not reach the grid behind it.
class GridListBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        QComboBox::keyPressEvent(event);
        event->accept();
    }
};

bool IsTypedCharacter(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    return text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F;
}

// The keys of the window's Undo and Redo entries, which the text box would otherwise keep for
// its own undo.
bool IsUndoKey(const QKeyEvent* key) {
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Z)
        return mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    return key->key() == Qt::Key_Y && mods == Qt::ControlModifier;
}

} // namespace

GridTextBox::GridTextBox(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString GridTextBox::textKept() const {
    QString kept = text();
    if (hasSelectedText()) kept.remove(selectionStart(), selectedText().size());
    return kept;
}

int GridTextBox::typeFiltered(const QString& text, int col) {
    // A frequency typed or pasted with a decimal comma, as the user's language writes it.
    const QString typedText = col == ColFreq && !textKept().contains(QLatin1Char('.'))
                                  ? ToQt(WithDecimalPoint(FromQt(text)))
                                  : text;
    int refused = 0;
    for (QChar ch : typedText) {
        const std::string typed = FromQt(QString(ch));
        if (typed.empty()) continue;
        // Checked against what stays of the text: a selection is replaced by what is typed.
        const QString kept = textKept();
        const char c = FilterKey(col, typed[0], FromQt(kept));
        if (c == 0) continue;
        if (maxLength() > 0 && kept.size() >= maxLength()) {
            ++refused;
            continue;
        }
        insert(QString(QChar(static_cast<uchar>(c))));
    }
    return refused;
}

void GridTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The X11 selection paste would bypass the key filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void GridTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text arrives without key presses: it takes the key filter all the same. Text still
    // being composed is not shown, as no accepted character needs composing.
    event->accept();
    if (!event->commitString().isEmpty()) typeFiltered(event->commitString(), filterColumn);
}

CellEditorDelegate::CellEditorDelegate(GridModel* model, QWidget* editor, QObject* parent)
    : GridCellDelegate(model, parent), editor_(editor) {}

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const {
    if (editor_->parentWidget() != parent) editor_->setParent(parent);
    held_ = true;
    return editor_;
}

void CellEditorDelegate::setEditorData(QWidget*, const QModelIndex&) const {
    // The cell editor fills its widget when it opens; a change of the cell while typing (the
    // keystroke's own write-back) must not reset what the box holds.
}

void CellEditorDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // Every keystroke and choice is already written back through the document.
}

void CellEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const {
    QRect r = option.rect;
    if (qobject_cast<QComboBox*>(editor))
        r.setHeight(std::max(r.height(), editor->minimumSizeHint().height()));
    else
        r = r.adjusted(0, 0, -1, -1);
    editor->setGeometry(r);
}

void CellEditorDelegate::destroyEditor(QWidget*, const QModelIndex&) const {
    held_ = false; // kept, hidden, for the next cell
}

void CellEditorDelegate::release() {
    if (!held_) return;
    held_ = false;
    emit closeEditor(editor_, QAbstractItemDelegate::NoHint);
}

bool CellEditorDelegate::eventFilter(QObject*, QEvent*) {
    return false;
}

CellEditor::CellEditor(QAbstractItemView* grid, Document& document, Hooks hooks, QObject* parent)
    : QObject(parent), grid_(grid), document_(document), data_(document.rows()),
      hooks_(std::move(hooks)) {
    QWidget* host = grid->viewport();
    textBox = new GridTextBox(host);
    textBox->setObjectName(QStringLiteral("TxtGrid"));
    textBox->setFont(grid->font());
    textBox->setFrame(false);
    // A thin frame in the highlight colour shows which cell is being typed into.
    textBox->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(highlight); padding: 0 1px; }"));
    textBox->hide();
    listBox = new GridListBox(host);
    listBox->setObjectName(QStringLiteral("CboGrid"));
    listBox->setFont(grid->font());
    listBox->setEditable(false);
    listBox->hide();

    textBox->installEventFilter(this);
    listBox->installEventFilter(this);
    listBox->view()->installEventFilter(this);
    connect(textBox, &QLineEdit::textChanged, this, &CellEditor::txtChanged);
    connect(listBox, &QComboBox::currentIndexChanged, this, &CellEditor::cboChanged);

    // On the channel grid the editors are the edited columns' delegates' editors.
    GridModel* model = qobject_cast<GridModel*>(grid->model());
    if (auto* view = qobject_cast<GridView*>(grid)) model = view->gridModel();
    if (model) {
        textDelegate_ = new CellEditorDelegate(model, textBox, grid);
        listDelegate_ = new CellEditorDelegate(model, listBox, grid);
        grid->setItemDelegateForColumn(ColTag - 1, textDelegate_);
        grid->setItemDelegateForColumn(ColFreq - 1, textDelegate_);
        grid->setItemDelegateForColumn(ColMode - 1, listDelegate_);
        grid->setItemDelegateForColumn(ColPref - 1, listDelegate_);
    }
}

void CellEditor::release(QWidget* editor) {
    CellEditorDelegate* delegate = editor == textBox ? textDelegate_ : listDelegate_;
    if (delegate) delegate->release();
}

bool CellEditor::isOpen() const {
    return !textBox->isHidden() || !listBox->isHidden();
}

void CellEditor::open() {
    const int row = data_.currentRow, col = data_.currentCol;
    const EditorKind kind = EditorFor(row, col);
    if (kind == EditorKind::None) return;
    endSession();
    editRow_ = row;
    editCol_ = col;
    const QRect cell = hooks_.cellRect ? hooks_.cellRect(row, col) : QRect();
    // A screen reader names the editor by the cell it edits: "Bank 0 - 5, Freq".
    const QString cellName = tr("%1, %2").arg(ToQt(data_.cell(row, 0)), ToQt(data_.cell(0, col)));
    textBox->setAccessibleName(cellName);
    listBox->setAccessibleName(cellName);

    if (kind == EditorKind::Text) {
        const int maxLength = TextMaxLength(col);
        textBox->setMaxLength(maxLength > 0 ? maxLength : 32767);
        textBox->filterColumn = col;
        startSession();
        if (!openInView(textBox, row, col)) {
            if (cell.isValid()) textBox->setGeometry(cell.adjusted(0, 0, -1, -1));
            textBox->show();
        }
        textBox->raise();
        loading_ = true;
        textBox->setText(ToQt(data_.cell(row, col)));
        loading_ = false;
        // The whole text chosen, as in a spreadsheet: what is typed replaces it, and Home, End
        // or an arrow edits within it.
        textBox->selectAll();
        textBox->setFocus(Qt::OtherFocusReason);
        return;
    }

    loading_ = true; // filling the list selects its first item: not a choice
    listBox->clear();
    for (const auto& item : ListItems(col))
        listBox->addItem(ToQt(item));
    listBox->setCurrentIndex(-1);
    loading_ = false;
    startSession();
    if (!openInView(listBox, row, col)) {
        if (cell.isValid()) {
            QRect r = cell;
            r.setHeight(std::max(cell.height(), listBox->minimumSizeHint().height()));
            listBox->setGeometry(r);
        }
        listBox->show();
    }
    listBox->raise();
    listBox->setFocus(Qt::OtherFocusReason);
    const std::string& text = data_.cell(row, col);
    if (!text.empty()) {
        loading_ = true;
        listBox->setCurrentIndex(
            listBox->findText(ToQt(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
        loading_ = false;
    }
}

bool CellEditor::openInView(QWidget* editor, int row, int col) {
    if (!textDelegate_) return false;
    // The other editor, and this one on another cell, are given up first.
    release(editor == textBox ? static_cast<QWidget*>(listBox) : textBox);
    release(editor);
    grid_->edit(grid_->model()->index(row - 1, col - 1));
    return editor->isVisible() || !grid_->isVisible();
}

void CellEditor::hideEditors() {
    // The window's focus, also while another window (the list's own drop-down) is active.
    const QWidget* focus = grid_->window()->focusWidget();
    const bool hadFocus = focus == textBox || focus == listBox;
    if (hadFocus) grid_->setFocus(Qt::OtherFocusReason); // not to the next button of the window
    if (!listBox->isHidden()) listBox->hidePopup();
    release(listBox);
    release(textBox);
    if (!listBox->isHidden()) listBox->hide();
    if (!textBox->isHidden()) textBox->hide();
    endSession();
}

void CellEditor::txtChanged(const QString& text) {
    if (loading_ || textBox->isHidden()) return;
    BoxText box;
    const int caret = textBox->cursorPosition();
    write([&](GridData& data) {
        box = TextBoxChanged(data, editRow_, editCol_, FromQt(text), caret);
    });
    if (box.changed) {
        loading_ = true;
        textBox->setText(ToQt(box.text));
        textBox->setCursorPosition(box.caret);
        loading_ = false;
    }
    if (editCol_ == ColFreq && FreqBeyondCell(FromQt(text)))
        tell(tr("%1 is more than a channel can hold: the cell keeps %2 MHz.")
                 .arg(text, ToQt(data_.cell(editRow_, editCol_))));
}

void CellEditor::typeInto(const QString& text) {
    if (textBox->typeFiltered(text, editCol_) > 0 && editCol_ == ColFreq)
        tell(tr("A frequency has at most %1 characters: the cell keeps %2 MHz.")
                 .arg(TextMaxLength(ColFreq))
                 .arg(ToQt(data_.cell(editRow_, editCol_))));
}

void CellEditor::tell(const QString& text) {
    if (hooks_.tell) hooks_.tell(text);
}

void CellEditor::cboChanged(int index) {
    if (loading_ || listBox->isHidden() || index < 0) return;
    const std::string chosen = FromQt(listBox->itemText(index));
    write([&](GridData& data) { data.setCell(editRow_, editCol_, chosen); });
}

void CellEditor::write(const std::function<void(GridData&)>& change) {
    if (hooks_.write)
        hooks_.write(editRow_, change);
    else
        document_.editRows("Edit " + data_.cell(0, editCol_), {editRow_, editRow_}, change);
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched == textBox &&
        IsUndoKey(static_cast<QKeyEvent*>(event))) {
        // Left to the window's Undo and Redo: the grid's history holds the typed session too.
        event->ignore();
        return true;
    }
    // Tab with a modifier moves between the cells while an editor is open, not between the
    // window's tabs (Ctrl+Tab there once the editor is closed; Ctrl+PgDn and Ctrl+PgUp always).
    if (event->type() == QEvent::ShortcutOverride && (watched == textBox || watched == listBox)) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == textBox) return textKey(key);
        if (watched == listBox) return listKey(key);
        if (watched == listBox->view() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter in the open list chooses its item (the list's own handling, which follows);
            // then the list closes as Enter on the closed list does.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (listBox->isHidden()) return;
                    hideEditors();
                    grid_->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
            return false;
        }
    } else if (event->type() == QEvent::FocusOut && (watched == textBox || watched == listBox)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The list's own drop-down (its list view takes the focus inside it) and a switch to
        // another window do not end the editing.
        const QWidget* next = QApplication::focusWidget();
        const bool intoTheList = next && watched == listBox &&
                                 listBox->view()->window() != nullptr &&
                                 listBox->view()->window()->isAncestorOf(next);
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            !intoTheList) {
            auto* editor = static_cast<QWidget*>(watched);
            editor->hide();
            // The focus also leaves while the view itself gives the editor up (its current cell
            // moved); what is still held once that is over is given up then.
            // (An editor opened again on the next cell meanwhile is not given up.)
            QMetaObject::invokeMethod(
                this,
                [this, editor] {
                    if (editor->isHidden()) release(editor);
                },
                Qt::QueuedConnection);
            editorHidden();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CellEditor::textKey(QKeyEvent* key) {
    const bool modified =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_Tab:
        navigate(modified ? NavKey::BackTab : NavKey::Tab);
        return true;
    case Qt::Key_Backtab:
        navigate(NavKey::BackTab);
        return true;
    case Qt::Key_Up:
        navigate(NavKey::Up);
        return true;
    case Qt::Key_Down:
        navigate(NavKey::Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        navigate(NavKey::Enter);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Left: {
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false; // word and selection moves stay the box's own
        // With text chosen, an arrow lets it go and leaves the caret at its end, to edit within.
        if (textBox->hasSelectedText()) return false;
        const NavKey nav = key->key() == Qt::Key_Right ? NavKey::Right : NavKey::Left;
        const NavMove m = Navigate(nav, editRow_, editCol_, textBox->cursorPosition(),
                                   static_cast<int>(textBox->text().size()));
        if (!m.handled) return false;
        navigate(nav);
        return true;
    }
    case Qt::Key_Escape:
        // The cell keeps what was typed (every keystroke is already in it); the editor closes.
        hideEditors();
        return true;
    default:
        break;
    }
    if (IsUndoKey(key)) return true; // nothing to undo: the window's entry is disabled
    if (key->matches(QKeySequence::Paste)) {
        typeInto(QApplication::clipboard()->text());
        return true;
    }
    if (IsTypedCharacter(key)) {
        typeInto(key->text());
        return true;
    }
    return false;
}

bool CellEditor::listKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The item shown is the cell's already: the list closes, the grid has the keyboard.
        hideEditors();
        return true;
    default:
        break;
    }
    if (key->key() == Qt::Key_Tab) {
        const bool modified =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        navigate(modified ? NavKey::BackTab : NavKey::Tab);
        return true;
    }
    if (key->key() == Qt::Key_Backtab) {
        navigate(NavKey::BackTab);
        return true;
    }
    return false;
}

void CellEditor::navigate(NavKey key) {
    const bool text = !textBox->isHidden();
    const NavMove m = Navigate(key, editRow_, editCol_, text ? textBox->cursorPosition() : 0,
                               text ? static_cast<int>(textBox->text().size()) : 0);
    if (!m.handled) return;
    if (m.clearBox) {
        loading_ = true;
        textBox->clear();
        loading_ = false;
    }
    if (hooks_.moveCurrent)
        hooks_.moveCurrent(m.row, m.col);
    else
        document_.setCursor({m.row, m.col, m.row, m.col});
    open();
}

void CellEditor::editorHidden() {
    if (textBox->isHidden() && listBox->isHidden()) endSession();
}

void CellEditor::startSession() {
    inSession_ = true;
    emit sessionStarted(editRow_, editCol_);
}

void CellEditor::endSession() {
    if (!inSession_) return;
    inSession_ = false;
    emit sessionEnded();
}

} // namespace de120
