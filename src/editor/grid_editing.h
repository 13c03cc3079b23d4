// The editing of the channel grid: the cell editors, the mouse selection, the row commands of the
// "&Edit Channels" menu and the Move and Delete buttons, and the Undo and Redo entries of the
// document's history. It is installed once on a workspace (InstallGridEditing) and translates the
// widgets' events into the rules of cell_edit_rules.h, mouse_selection.h and edit_commands.h; every
// change goes through the document as one named step.
#pragma once

#include "editor/cell_editor.h"
#include "grid/edit_commands.h"
#include "grid/mouse_selection.h"

#include <QObject>
#include <QPoint>

#include <map>
#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;

namespace de120 {

class Document;
class GridView;
struct ChannelRecord;
class Workspace;

void InstallGridEditing(Workspace& workspace);

class GridEditing : public QObject, public GridViewEditing {
    Q_OBJECT
  public:
    explicit GridEditing(Workspace& workspace);

    // The selected block of rows (startRow, endRow; the current grid view's), the row
    // clipboard (shared by the tabs) and the remembered cell of the mouse.
    RowSelection& selection() { return view_->rowSelection(); }
    RowClipboard rowClipboard;
    MouseSelection mouse;
    // The current tab's cell editor.
    CellEditor* cellEditor = nullptr;

    // The commands, as their menu entries and buttons run them.
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    void updateEditMenu(); // the enabling of the entries when the menu opens
    void moveDown();       // Command1
    void moveUp();         // Command2
    void deleteRows();     // Command3

    // Runs a change of the rows as one undo step called name over rows (the editors closed
    // first, the grid repainted and the entries updated after); body changes the grid given.
    void runEdit(const std::string& name, RowSpan rows, const std::function<void(GridData&)>& body);
    // Whether the system clipboard holds text this program did not put there. Asked of the
    // clipboard once after each change of it, not at every click (another program may own it).
    bool clipboardHasForeignText() const;
    // The clipboard holds channels copied in this program (in this or another image).
    bool clipboardHasChannels() const;
    // Makes row current (its Tag cell) and shows it, the editors closed and any row block let go.
    void goToRow(int row) override;
    void closeEditor() override;
    // The question before a paste overwrites rows in use.
    bool confirmOverwrite();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Gives a tab's grid its editors, its place keeper and its events.
    void attach(Document& document, GridView& view);
    // Another tab became current.
    void follow();
    void detach(GridView& view);
    // The current tab's rows.
    const GridData& shownRows() const { return *grid_; }
    bool mouseEvent(QObject* watched, QMouseEvent* event);
    bool gridKey(QKeyEvent* key);
    void press(int button, int row, int col, const QPoint& globalPos);
    void release(int button, int row, int col);
    QPair<int, int> cellUnder(QObject* watched, const QPoint& pos, bool clamp) const;
    void runCommand(EditCommand command, const std::function<void(GridData&)>& body);
    void step(bool backwards);
    void moveCurrent(int row, int col);
    void showBlock(int first, int last);
    void selectRows(int first, int last, int current);
    void copyOrCutCell(bool cut);
    void pasteChannels(const std::vector<ChannelRecord>& channels);
    void repaint();
    void updateActions();
    bool gridUsable() const;

    Workspace& workspace_;
    Document* document_;
    const GridData* grid_;
    GridView* view_;
    std::map<GridView*, CellEditor*> editors_;
    QAction *cut_ = nullptr, *copy_ = nullptr, *paste_ = nullptr, *undo_ = nullptr,
            *redo_ = nullptr;
    QMenu* menu_ = nullptr;
    mutable std::optional<bool>
        foreignText_;                      // clipboardHasForeignText(), until the clipboard changes
    mutable std::optional<bool> channels_; // clipboardHasChannels(), until the clipboard changes
    int pressedButton_ = 0;                // the button of the press being followed, 0 when none
    bool rowDrag_ = false;                 // a press in the number column is being dragged
};

} // namespace de120
