// The in-place editors of the channel grid: the text box (Tag, Freq; objectName "TxtGrid") and the
// drop-down list (Mode, Pref; objectName "CboGrid"). Every keystroke or choice goes straight into
// the grid cell; there is no commit or cancel: Escape closes the editor and the cell keeps what
// was typed. The rules (filters, write-back, navigation) are in
// cell_edit_rules.h; these widgets only translate their events.
#pragma once

#include "editor/grid_view.h"
#include "grid/cell_edit_rules.h"
#include "grid/grid_data.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QRect>

#include <functional>

class QAbstractItemView;
class QInputMethodEvent;

namespace de120 {

class CellEditor;
class Document;

// The text box. Characters reach it only through the column's key filter, also when pasted;
// drops, its own context menu and the selection paste are off.
class GridTextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit GridTextBox(QWidget* parent);
    // Inserts text as if typed, character by character through the filter of column col, in
    // place of the chosen text; returns how many characters the length limit refused.
    int typeFiltered(const QString& text, int col);
    // The column whose filter composed text (an input method's) goes through.
    int filterColumn = 0;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // The text without the chosen part, which typing replaces.
    QString textKept() const;
};

// The item delegate of the edited columns (Tag and Freq with the text box, Mode and Pref with the
// list): it paints as the other cells, gives the view the cell editor's widget as the editor
// (made once and kept, never destroyed) and places it over the cell. Filling the editor, its keys
// and the write-back are the cell editor's.
class CellEditorDelegate : public GridCellDelegate {
    Q_OBJECT
  public:
    CellEditorDelegate(GridModel* model, QWidget* editor, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Lets the view give the editor up (it is hidden), when the view holds it.
    void release();

  protected:
    // Keys and focus are the cell editor's own (Tab, Enter and Escape do what the grid's rules
    // say, not what Qt's editing does).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* editor_;
    mutable bool held_ = false; // the view holds editor_ as the editor of a cell
};

class CellEditor : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        // Rectangle of a grid cell in the editors' parent (the grid's viewport).
        std::function<QRect(int row, int col)> cellRect;
        // Makes (row, col) the grid's current cell and scrolls it into view.
        std::function<void(int row, int col)> moveCurrent;
        // Makes the editor's write-back, a change of the edited cell's row; without it the change
        // is an edit of the document's row, named after the column ("Edit Tag").
        std::function<void(int row, const std::function<void(GridData&)>& change)> write;
        // Tells the user what became of a typed text the cell could not take whole.
        std::function<void(const QString& text)> tell;
    };

    // The editors are created hidden as children of the grid's viewport; on a grid view they
    // are the edited columns' item delegates' editors.
    CellEditor(QAbstractItemView* grid, Document& document, Hooks hooks, QObject* parent = nullptr);

    // Opens the editor that belongs to the grid's current cell (nothing on the header row, the
    // number column or the hidden columns); the text box opens with its whole text chosen.
    void open();
    // Types text into the open text box as the keys would, and tells what the cell refused.
    void typeInto(const QString& text);
    // Hides the list, then the text box; the cells already hold every change. Escape does this,
    // and Enter on a list; the grid gets the keyboard back.
    void hideEditors();
    bool isOpen() const;
    // The cell the open editor works on.
    int editRow() const { return editRow_; }
    int editCol() const { return editCol_; }

    GridTextBox* textBox = nullptr;
    QComboBox* listBox = nullptr;

  signals:
    // An editing session began on a cell: the editor was opened on it.
    void sessionStarted(int row, int col);
    // The session ended: both editors are hidden or the editor moved to another cell.
    void sessionEnded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // True only while the program itself puts text into an editor.
    bool loading_ = false;
    void txtChanged(const QString& text);
    void cboChanged(int index);
    void write(const std::function<void(GridData&)>& change);
    bool textKey(QKeyEvent* key);
    bool listKey(QKeyEvent* key);
    void tell(const QString& text);
    void navigate(NavKey key);
    void editorHidden();
    void startSession();
    void endSession();

    void release(QWidget* editor);
    // Opens editor on the cell through the view's item machinery; false when it cannot (no grid
    // view), and the editor is then placed by hand.
    bool openInView(QWidget* editor, int row, int col);

    QAbstractItemView* grid_;
    CellEditorDelegate* textDelegate_ = nullptr;
    CellEditorDelegate* listDelegate_ = nullptr;
    Document& document_;
    const GridData& data_; // the document's rows
    Hooks hooks_;
    int editRow_ = 0, editCol_ = 0;
    bool inSession_ = false;
};

} // namespace de120
