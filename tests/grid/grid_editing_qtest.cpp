// The channel grid's editing in the real main window: editors, keys, mouse and row commands.
#include "editor/grid_editing.h"
#include "editor/grid_view.h"
#include "grid/grid_mapping.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/scripted_ui.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace de120;
using namespace de120::test;

namespace {

QString Cell(MainWindow& f, int row, int col) {
    return QString::fromLatin1(f.document().rows().cell(row, col));
}

// An image whose channels are all empty, as the receiver keeps them.
Image EmptyChannels() {
    GridData empty;
    ResetGrid(empty);
    Image image{};
    GridToImage(empty, image, true);
    return image;
}

} // namespace

class GridEditingTest : public QObject {
    Q_OBJECT

    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> form;
    GridEditing* editing = nullptr;
    GridView* view = nullptr;

    const GridData& grid() { return form->document().rows(); }
    QAction* action(const char* name) { return Action(*form, name); }
    QMenu* editMenu() { return Menu(*form, "mnuEdit"); }
    QPushButton* button(const char* name) { return Control<QPushButton>(*form, name); }

    GridTextBox* txt() { return editing->cellEditor->textBox; }
    QComboBox* cbo() { return editing->cellEditor->listBox; }

    // The widget that shows grid cell (row, col) and the cell's centre in it.
    QWidget* at(int row, int col, QPoint& pos) {
        view->scrollToCell(row, col);
        QWidget* w = view->viewport();
        if (row == 0 && col == 0)
            w = view->findChild<QAbstractButton*>();
        else if (col == 0)
            w = view->verticalHeader()->viewport();
        else if (row == 0)
            w = view->horizontalHeader()->viewport();
        pos = w->mapFrom(view, view->cellRect(row, col).center());
        return w;
    }
    QPoint pos_;
    void click(int row, int col, Qt::MouseButton b = Qt::LeftButton) {
        QPoint p;
        QWidget* w = at(row, col, p);
        QTest::mouseClick(w, b, {}, p);
    }
    void drag(int fromRow, int toRow) { // press in the number column, release on another row
        QPoint p1, p2;
        QWidget* w = at(fromRow, 0, p1);
        at(toRow, 0, p2);
        QTest::mousePress(w, Qt::LeftButton, {}, p1);
        QTest::mouseMove(w, p2);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p2);
    }
    void doubleClick(int row, int col) {
        QPoint p;
        QWidget* w = at(row, col, p);
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    }
    void openAt(int row, int col) {
        view->setCurrentCell(row, col);
        view->scrollToCell(row, col);
        editing->cellEditor->open();
    }
    void fillRow(int row, const char* tag, const char* freq, const char* mode, const char* pref) {
        form->document().editRows("Prepare", {row, row}, [&](GridData& g) {
            g.setCell(row, ColTag, tag);
            g.setCell(row, ColFreq, freq);
            g.setCell(row, ColMode, mode);
            g.setCell(row, ColPref, pref);
        });
    }

  private slots:
    void init() {
        ui.shown.clear();
        ui.answers.clear();
        form = std::make_unique<MainWindow>(ui, files, settings);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        LoadAsRead(*form, EmptyChannels()); // an image loaded, as after an Open
        QCOMPARE(form->mode(), MainWindow::Mode::Loaded);
        editing = form->workspace().findChild<GridEditing*>();
        QVERIFY(editing);
        view = &form->gridView();
        QVERIFY(view->isEnabled());
        QCOMPARE(form->findChild<QLineEdit*>("TxtGrid"), txt());
        QCOMPARE(form->findChild<QComboBox*>("CboGrid"), cbo());
    }
    void cleanup() { form.reset(); }

    void doubleClickOpensTheRightEditor_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("editor");
        QTest::newRow("tag") << 3 << 1 << "TxtGrid";
        QTest::newRow("freq") << 3 << 2 << "TxtGrid";
        QTest::newRow("mode") << 3 << 3 << "CboGrid";
        QTest::newRow("pref") << 3 << 4 << "CboGrid";
        QTest::newRow("number column") << 3 << 0 << "";
        QTest::newRow("header row") << 0 << 2 << "";
    }
    void doubleClickOpensTheRightEditor() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, editor);
        fillRow(3, "CALL", "146.52000", "WFM", "On");
        doubleClick(row, col);
        QCOMPARE(!txt()->isHidden(), editor == "TxtGrid");
        QCOMPARE(!cbo()->isHidden(), editor == "CboGrid");
        if (editor == "TxtGrid") {
            QCOMPARE(txt()->text(), Cell(*form, row, col));
            QVERIFY(txt()->hasFocus());
            QVERIFY(view->viewport()->rect().contains(txt()->geometry().center()));
        }
        if (editor == "CboGrid") {
            QCOMPARE(cbo()->currentText(), Cell(*form, row, col));
            QCOMPARE(cbo()->count(), col == 3 ? 3 : 2);
            QCOMPARE(cbo()->itemText(0), col == 3 ? QString("NFM") : QString("Off"));
        }
    }

    void tagTyping() {
        openAt(4, 1);
        QTest::keyClicks(txt(), "ab.c,d");
        QCOMPARE(txt()->text(), QString("ABCD"));
        QCOMPARE(Cell(*form, 4, 1), QString("ABCD"));
        QTest::keyClicks(txt(), "ef");
        QCOMPARE(Cell(*form, 4, 1), QString("ABCDEF"));
        txt()->setCursorPosition(2);
        QTest::keyClicks(txt(), "x"); // in the middle: the last character is pushed out
        QCOMPARE(txt()->text(), QString("ABXCDE"));
        QCOMPARE(Cell(*form, 4, 1), QString("ABXCDE"));
        QCOMPARE(txt()->cursorPosition(), 3);
        txt()->setCursorPosition(6);
        QTest::keyClicks(txt(), "z"); // at the end: the new character goes
        QCOMPARE(Cell(*form, 4, 1), QString("ABXCDE"));
        QCOMPARE(txt()->cursorPosition(), 6);
        QCOMPARE(Cell(*form, 4, 3), QString()); // a tag sets no mode
    }

    void frequencyTyping() {
        openAt(5, 2);
        QTest::keyClicks(txt(), "146.5.2a5");
        QCOMPARE(txt()->text(), QString("146.525")); // the second "." and the letter dropped
        QCOMPARE(Cell(*form, 5, 2), QString("146.52500"));
        QCOMPARE(Cell(*form, 5, 3), QString("NFM"));
        QCOMPARE(Cell(*form, 5, 4), QString("Off"));
        QTest::keyClicks(txt(), "1234567");
        QCOMPARE(txt()->text().size(), 10);
        QCOMPARE(txt()->text(), QString("146.525123"));
        QCOMPARE(Cell(*form, 5, 2), QString("146.52500"));
        QTest::keyClick(txt(), Qt::Key_Backspace);
        QCOMPARE(txt()->text(), QString("146.52512"));

        fillRow(6, "", "", "AM", "On");
        openAt(6, 2);
        QTest::keyClicks(txt(), "27");
        QCOMPARE(Cell(*form, 6, 2), QString("27.00000"));
        QCOMPARE(Cell(*form, 6, 3), QString("AM"));
        QCOMPARE(Cell(*form, 6, 4), QString("On"));

        // A decimal comma, typed or pasted, is the point; a comma after a point is dropped.
        openAt(8, 2);
        QTest::keyClicks(txt(), "146,52,5");
        QCOMPARE(txt()->text(), QString("146.525"));
        QCOMPARE(Cell(*form, 8, 2), QString("146.52500"));
        QApplication::clipboard()->setText("433,075");
        openAt(9, 2);
        QTest::keySequence(txt(), QKeySequence::Paste);
        QCOMPARE(Cell(*form, 9, 2), QString("433.07500"));
    }

    void pasteIntoTheBoxGoesThroughTheFilter() {
        QApplication::clipboard()->setText("Ab.c!defgh");
        openAt(7, 1);
        QTest::keySequence(txt(), QKeySequence::Paste);
        QCOMPARE(Cell(*form, 7, 1), QString("ABCDEF"));
        QApplication::clipboard()->setText("1 4 6 . 5 . 5");
        openAt(7, 2);
        QTest::keySequence(txt(), QKeySequence::Paste);
        QCOMPARE(txt()->text(), QString("146.55"));
        QCOMPARE(Cell(*form, 7, 2), QString("146.55000"));
    }

    // Escape closes the editor: the cell keeps what was typed, the grid has the keyboard again
    // and the typing is one undo step; on a list it closes the list.
    void escapeClosesTheEditorKeepingTheText() {
        fillRow(8, "OLD", "146.50000", "NFM", "Off");
        openAt(8, 1);
        QTest::keyClicks(txt(), "kept");
        QTest::keyClick(txt(), Qt::Key_Escape);
        QVERIFY(txt()->isHidden());
        QVERIFY(view->hasFocus());
        QCOMPARE(Cell(*form, 8, 1), QString("KEPT"));
        QCOMPARE(grid().currentRow, 8);
        QCOMPARE(grid().currentCol, 1);
        QTest::keyClick(view, Qt::Key_Down); // the arrows move on the grid
        QCOMPARE(grid().currentRow, 9);
        QVERIFY(txt()->isHidden());
        action("mnuUndo")->trigger();
        QCOMPARE(Cell(*form, 8, 1), QString("OLD"));

        openAt(8, 3);
        QTest::keyClick(cbo(), Qt::Key_Down);
        QTest::keyClick(cbo(), Qt::Key_Escape);
        QVERIFY(cbo()->isHidden());
        QVERIFY(view->hasFocus());
        QCOMPARE(Cell(*form, 8, 3), QString("WFM"));
    }

    // Enter, F2 and a double-click open the text box with its whole text chosen: what is typed
    // replaces it (a point too, though the old frequency had one).
    void anOpenedEditorHasItsTextChosen_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        for (const char* how : {"enter", "f2", "double-click"}) {
            QTest::addRow("%s tag", how) << how << 1 << "new"
                                         << "NEW";
            QTest::addRow("%s freq", how) << how << 2 << "145.5"
                                          << "145.50000";
        }
    }
    void anOpenedEditorHasItsTextChosen() {
        QFETCH(QString, how);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        fillRow(14, "OLD", "162.40075", "NFM", "Off");
        click(14, col);
        if (how == "double-click")
            doubleClick(14, col);
        else
            QTest::keyClick(view, how == "enter" ? Qt::Key_Return : Qt::Key_F2);
        QVERIFY(!txt()->isHidden());
        QCOMPARE(txt()->selectedText(), Cell(*form, 14, col));
        QTest::keyClicks(txt(), typed);
        QCOMPARE(Cell(*form, 14, col), cell);
        QCOMPARE(txt()->text(), col == 1 ? cell : typed);
    }

    // Home, End and the arrows let the chosen text go, to edit within it.
    void theKeysEditWithinTheChosenText() {
        fillRow(14, "OLD", "", "", "");
        openAt(14, 1);
        QTest::keyClick(txt(), Qt::Key_End);
        QTest::keyClicks(txt(), "s");
        QCOMPARE(Cell(*form, 14, 1), QString("OLDS"));
        openAt(14, 1);
        QTest::keyClick(txt(), Qt::Key_Right); // to the end, in the same cell
        QCOMPARE(grid().currentCol, 1);
        QVERIFY(!txt()->hasSelectedText());
        QTest::keyClicks(txt(), "x");
        QCOMPARE(Cell(*form, 14, 1), QString("OLDSX"));
        openAt(14, 1);
        QTest::keyClick(txt(), Qt::Key_Home);
        QTest::keyClicks(txt(), "a");
        QCOMPARE(Cell(*form, 14, 1), QString("AOLDSX"));
    }

    // What a frequency cell cannot take is told in the status line: a sixth decimal, a
    // frequency above the highest, a character past the length limit.
    void aFrequencyTheCellCannotTakeIsTold() {
        openAt(15, 2);
        QTest::keyClicks(txt(), "162.40075");
        QCOMPARE(StatusLine(*form), QString());
        QTest::keyClicks(txt(), "1");
        QCOMPARE(Cell(*form, 15, 2), QString("162.40075"));
        QVERIFY2(StatusLine(*form).contains("162.400751") &&
                     StatusLine(*form).contains("162.40075 MHz"),
                 qPrintable(StatusLine(*form)));
        QTest::keyClicks(txt(), "9"); // the eleventh character
        QCOMPARE(txt()->text(), QString("162.400751"));
        QVERIFY2(StatusLine(*form).contains("10"), qPrintable(StatusLine(*form)));

        openAt(16, 2);
        QTest::keyClicks(txt(), "1300");
        QCOMPARE(Cell(*form, 16, 2), QString("1299.00000"));
        QVERIFY2(StatusLine(*form).contains("1300"), qPrintable(StatusLine(*form)));
        // A trailing zero past the fifth decimal changes nothing: nothing to tell.
        openAt(17, 2);
        QTest::keyClicks(txt(), "146.520000");
        QCOMPARE(StatusLine(*form), QString());
    }

    // Enter on a list, closed or open, leaves the item chosen and closes the list.
    void enterInAListChoosesAndCloses() {
        fillRow(17, "", "146.50000", "NFM", "Off");

        openAt(17, 4);
        QVERIFY(!cbo()->isHidden());
        cbo()->showPopup();
        QTRY_VERIFY(cbo()->view()->isVisible());
        QTest::keyClick(cbo()->view(), Qt::Key_Down);
        QTest::keyClick(cbo()->view(), Qt::Key_Return);
        QTRY_VERIFY(cbo()->isHidden());
        QCOMPARE(Cell(*form, 17, 4), QString("On"));
        // The window's focus (the offscreen platform leaves the closed list's window active).
        QCOMPARE(form->focusWidget(), view);

        openAt(17, 3);
        QTest::keyClick(cbo(), Qt::Key_Down);
        QTest::keyClick(cbo(), Qt::Key_Return);
        QVERIFY(cbo()->isHidden());
        QCOMPARE(form->focusWidget(), view);
        QCOMPARE(Cell(*form, 17, 3), QString("WFM"));
    }

    void navigationKeys_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("tab") << 10 << 1 << int(Qt::Key_Tab) << none << 10 << 2;
        QTest::newRow("tab from pref") << 10 << 4 << int(Qt::Key_Tab) << none << 11 << 1;
        QTest::newRow("tab wraps on 640") << 640 << 4 << int(Qt::Key_Tab) << none << 640 << 1;
        QTest::newRow("shift tab") << 10 << 2 << int(Qt::Key_Backtab) << shift << 10 << 1;
        QTest::newRow("ctrl tab back") << 10 << 3 << int(Qt::Key_Tab) << ctrl << 10 << 2;
        QTest::newRow("shift tab wraps on 1") << 1 << 1 << int(Qt::Key_Backtab) << shift << 1 << 4;
        QTest::newRow("shift tab from tag") << 10 << 1 << int(Qt::Key_Backtab) << shift << 9 << 4;
        QTest::newRow("up") << 10 << 2 << int(Qt::Key_Up) << none << 9 << 2;
        QTest::newRow("up on 1") << 1 << 2 << int(Qt::Key_Up) << none << 1 << 2;
        QTest::newRow("down") << 10 << 1 << int(Qt::Key_Down) << none << 11 << 1;
        QTest::newRow("enter") << 10 << 2 << int(Qt::Key_Return) << none << 11 << 2;
        QTest::newRow("enter on 640") << 640 << 2 << int(Qt::Key_Return) << none << 640 << 2;
        QTest::newRow("right at the end") << 10 << 1 << int(Qt::Key_Right) << none << 10 << 2;
        QTest::newRow("left at the start") << 10 << 2 << int(Qt::Key_Left) << none << 10 << 1;
    }
    void navigationKeys() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        fillRow(toRow, "TARGET", "440.00000", "AM", "On");
        if (toRow != row) fillRow(row, "FROM", "145.00000", "NFM", "Off");
        openAt(row, col);
        if (col <= 2 && key == Qt::Key_Left) txt()->setCursorPosition(0);
        if (col <= 2 && key == Qt::Key_Right) txt()->end(false); // the chosen text let go
        QWidget* editor = col <= 2 ? static_cast<QWidget*>(txt()) : cbo();
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(grid().currentRow, toRow);
        QCOMPARE(grid().currentCol, toCol);
        QWidget* expected = toCol <= 2 ? static_cast<QWidget*>(txt()) : cbo();
        QVERIFY(!expected->isHidden());
        QVERIFY(expected->hasFocus());
        if (toCol <= 2) // the reopened box shows the cell's text
            QCOMPARE(txt()->text(), Cell(*form, toRow, toCol));
    }

    void caretInsideTheTextMovesTheCaret() {
        fillRow(12, "ABC", "", "", "");
        openAt(12, 1);
        txt()->setCursorPosition(1);
        QTest::keyClick(txt(), Qt::Key_Right);
        QCOMPARE(grid().currentCol, 1);
        QCOMPARE(txt()->cursorPosition(), 2);
        QTest::keyClick(txt(), Qt::Key_Left);
        QCOMPARE(txt()->cursorPosition(), 1);
        QCOMPARE(grid().currentCol, 1);
    }

    void modeListWithAnUnlistedText() {
        fillRow(13, "", "1.00000", "XYZ", "");
        openAt(13, 3);
        QCOMPARE(cbo()->currentIndex(), -1);
        QCOMPARE(Cell(*form, 13, 3), QString("XYZ"));
        cbo()->setCurrentIndex(1); // an item chosen
        QCOMPARE(Cell(*form, 13, 3), QString("WFM"));
        openAt(13, 4); // an empty pref opens with nothing selected and stays empty
        QCOMPARE(cbo()->currentIndex(), -1);
        QCOMPARE(Cell(*form, 13, 4), QString());
    }

    void numberColumnPressAndReleaseSelectTheBlock() {
        drag(12, 5);
        QCOMPARE(editing->selection().startRow, 5);
        QCOMPARE(editing->selection().endRow, 12);
        QCOMPARE(editing->mouse.selectionStyle, 1);
        QVERIFY(view->gridModel()->inHighlightedBlock(7, 2));
        QVERIFY(view->gridModel()->inHighlightedBlock(12, 4));
        QVERIFY(!view->gridModel()->inHighlightedBlock(13, 2));
        editMenu()->popup(form->mapToGlobal(QPoint(10, 10)));
        QVERIFY(action("mnuCut")->isEnabled());
        QVERIFY(action("mnuPaste")->isEnabled());
        editMenu()->hide();

        click(3, 2); // a click on a data cell clears the block and its highlight
        QCOMPARE(editing->selection().startRow, 0);
        QCOMPARE(editing->mouse.selectionStyle, 0);
        QVERIFY(!view->gridModel()->inHighlightedBlock(7, 2));
        QVERIFY(!action("mnuCopy")->isEnabled());

        click(0, 0); // the top-left header cell: no selection
        QCOMPARE(editing->selection().startRow, 0);
        QVERIFY(!action("mnuPaste")->isEnabled());
    }

    void rightClickCopy() {
        fillRow(3, "SRC", "145.50000", "AM", "On");
        fillRow(9, "", "", "", "");
        fillRow(10, "OTHER", "440.00000", "WFM", "Off");
        click(3, 2);
        QCOMPARE(QString::fromLatin1(editing->mouse.lastCellText), QString("145.50000"));
        click(9, 2, Qt::RightButton);
        QCOMPARE(Cell(*form, 9, 2), QString("145.50000"));
        QCOMPARE(Cell(*form, 9, 3), QString("NFM"));
        QCOMPARE(Cell(*form, 9, 4), QString("Off"));
        click(10, 2, Qt::RightButton); // a row with a mode keeps it
        QCOMPARE(Cell(*form, 10, 2), QString("145.50000"));
        QCOMPARE(Cell(*form, 10, 3), QString("WFM"));
        click(10, 1, Qt::RightButton); // another column: nothing copied
        QCOMPARE(Cell(*form, 10, 1), QString("OTHER"));

        click(20, 1); // an empty tag remembered: a right click empties a tag...
        click(10, 1, Qt::RightButton);
        QCOMPARE(Cell(*form, 10, 1), QString());
        click(20, 2); // ...but leaves a frequency
        click(10, 2, Qt::RightButton);
        QCOMPARE(Cell(*form, 10, 2), QString("145.50000"));

        action("mnuUndo")->trigger(); // each copy is one step
        action("mnuUndo")->trigger();
        QCOMPARE(Cell(*form, 10, 1), QString("OTHER"));
    }

    void secondRightClickInTheNumberColumnOpensTheMenu() {
        click(3, 2);
        click(6, 0, Qt::RightButton);
        QVERIFY(!editMenu()->isVisible());
        QCOMPARE(editing->selection().startRow, 6);
        click(8, 0, Qt::RightButton);
        QVERIFY(editMenu()->isVisible());
        QCOMPARE(grid().currentRow, 6);
        QVERIFY(action("mnuCopy")->isEnabled());
        editMenu()->hide();
    }

    void rowCommandsWithShortcutsAndUndo() {
        fillRow(1, "ONE", "145.00000", "NFM", "Off");
        fillRow(2, "TWO", "146.00000", "WFM", "On");
        fillRow(3, "THREE", "147.00000", "AM", "Off");
        fillRow(11, "BUSY", "", "", "");
        drag(1, 3);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(editing->rowClipboard.count(), 3);

        click(10, 0);
        ui.answer({MsgResult::No}); // row 11 holds a tag
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.shown.size(), std::size_t(1));
        QCOMPARE(ui.shown[0].text,
                 QString("There is already data in the cells to be pasted to. Overwrite?"));
        QCOMPARE(ui.shown[0].title, QString());
        QCOMPARE(ui.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(ui.shown[0].icon, MsgIcon::Question);
        QCOMPARE(Cell(*form, 11, 1), QString("BUSY"));

        ui.answer({MsgResult::Yes});
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 10, 1), QString("ONE"));
        QCOMPARE(Cell(*form, 12, 1), QString("THREE"));
        QCOMPARE(editing->selection().startRow, 10);
        QCOMPARE(editing->selection().endRow, 12);

        QTest::mouseClick(button("Command1"), Qt::LeftButton); // move down
        QCOMPARE(Cell(*form, 11, 1), QString("ONE"));
        QCOMPARE(Cell(*form, 13, 1), QString("THREE"));
        QCOMPARE(editing->selection().startRow, 11);
        QTest::mouseClick(button("Command2"), Qt::LeftButton); // and back up
        QCOMPARE(Cell(*form, 10, 1), QString("ONE"));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(Cell(*form, 10, 1), QString());
        QCOMPARE(Cell(*form, 12, 2), QString());

        // Undo walks back Delete, Move up, Move down, Paste; Redo forward again.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 10, 1), QString("ONE"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 11, 1), QString("ONE"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 10, 1), QString());
        QCOMPARE(Cell(*form, 11, 1), QString("BUSY"));
        QCOMPARE(Cell(*form, 12, 1), QString());
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 11, 1), QString("TWO"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Cell(*form, 11, 1), QString("ONE"));
    }

    void aTypedSessionIsOneUndoStep() {
        fillRow(20, "", "", "", "");
        doubleClick(20, 2);
        QTest::keyClicks(txt(), "146.5");
        QTest::keyClick(txt(), Qt::Key_Tab); // on to the mode list: the session ends
        QTest::keyClick(cbo(), Qt::Key_Down);
        QCOMPARE(Cell(*form, 20, 3), QString("WFM"));
        click(25, 1);
        action("mnuUndo")->trigger(); // the mode choice
        QCOMPARE(Cell(*form, 20, 3), QString("NFM"));
        action("mnuUndo")->trigger(); // the whole typed frequency, with the mode it set
        QCOMPARE(Cell(*form, 20, 2), QString());
        QCOMPARE(Cell(*form, 20, 3), QString());
        QCOMPARE(Cell(*form, 20, 4), QString());
        QVERIFY(!action("mnuUndo")->isEnabled());
        action("mnuRedo")->trigger();
        QCOMPARE(Cell(*form, 20, 2), QString("146.50000"));
    }

    // The editor is open nearly all the time (every navigation key opens it again), so the undo
    // keys pressed in its text box must reach the grid's history, not the box's own undo.
    void undoKeysInTheOpenEditorUseTheGridHistory() {
        fillRow(20, "", "", "", "");
        fillRow(21, "", "", "", "");
        openAt(20, 1);
        QTest::keyClicks(txt(), "qq");
        QTest::keyClick(txt(), Qt::Key_Return); // the editor opens again on row 21
        QVERIFY(!txt()->isHidden());
        QVERIFY(txt()->hasFocus());
        QCOMPARE(grid().currentRow, 21);
        QTest::keyClick(txt(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 20, 1), QString());
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 20, 1), QString("QQ"));

        // Within a session the keys undo the whole session, as the menu entry does.
        openAt(21, 2);
        QTest::keyClicks(txt(), "146.5");
        QCOMPARE(Cell(*form, 21, 3), QString("NFM"));
        QTest::keyClick(txt(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 21, 2), QString());
        QCOMPARE(Cell(*form, 21, 3), QString());
        QCOMPARE(Cell(*form, 20, 1), QString("QQ"));
        openAt(21, 1);
        QTest::keyClick(txt(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 21, 2), QString("146.50000"));
        QCOMPARE(Cell(*form, 21, 3), QString("NFM"));
    }

    void aNewImageClearsTheHistory_data() {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("clone read") << false;
        QTest::newRow("File, Open") << true;
    }
    void aNewImageClearsTheHistory() {
        QFETCH(bool, fromFile);
        fillRow(2, "X", "145.00000", "NFM", "Off");
        drag(2, 2);
        button("Command3")->click();
        QVERIFY(action("mnuUndo")->isEnabled());
        if (fromFile) {
            files.openAnswers.push_back(SamplePath());
            form->openImage();
            QCOMPARE(form->currentFilePath(), SamplePath());
        } else {
            LoadAsRead(*form, form->document().image());
        }
        QVERIFY(!action("mnuUndo")->isEnabled());
        QVERIFY(!action("mnuRedo")->isEnabled());
    }

    void closingTheWindowWithAnEditorOpen_data() {
        QTest::addColumn<int>("col");
        QTest::newRow("text box") << 1;
        QTest::newRow("list") << 3;
    }
    void closingTheWindowWithAnEditorOpen() {
        QFETCH(int, col);
        fillRow(3, "A", "145.00000", "NFM", "Off");
        openAt(3, col);
        QVERIFY(editing->cellEditor->isOpen());
        form.reset(); // the editors go with the grid; nothing may touch them afterwards
        QVERIFY(!form);
    }

    void keysOnTheGridMoveAndChooseRows() {
        fillRow(5, "FIVE", "145.00000", "NFM", "Off");
        fillRow(6, "SIX", "146.00000", "NFM", "Off");
        click(5, 2);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(grid().currentRow, 6);
        QCOMPARE(grid().currentCol, 2);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left); // into the number column: the row is chosen
        QCOMPARE(grid().currentCol, 0);
        QCOMPARE(editing->selection().startRow, 6);
        QCOMPARE(editing->selection().endRow, 6);
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier); // Shift extends the block
        QCOMPARE(editing->selection().startRow, 5);
        QCOMPARE(editing->selection().endRow, 6);
        QVERIFY(view->gridModel()->inHighlightedBlock(5, 1));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(Cell(*form, 5, 1), QString());
        QCOMPARE(Cell(*form, 6, 2), QString());
        QTest::keyClick(view, Qt::Key_Right); // back on the cells: the block is let go
        QCOMPARE(editing->selection().startRow, 0);
        QVERIFY(!view->gridModel()->inHighlightedBlock(5, 1));
        fillRow(7, "KEEP", "", "", "");
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Delete); // Delete without a block clears nothing
        QCOMPARE(Cell(*form, 7, 1), QString("KEEP"));
        QTest::keyClick(view, Qt::Key_Return); // Enter opens the editor
        QVERIFY(!txt()->isHidden());
        QCOMPARE(txt()->text(), QString("KEEP"));
    }

    // Shift with the keys or a click chooses rows, Ctrl+A all of them; Copy and Cut with no row
    // block take the current cell's text (never another cell's).
    void keyboardSelectionAndTheCurrentCellsClipboard() {
        fillRow(5, "FIVE", "145.00000", "NFM", "Off");
        fillRow(6, "SIX", "146.00000", "NFM", "Off");
        fillRow(7, "SEVEN", "147.00000", "NFM", "Off");
        click(5, 2);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(editing->selection().startRow, 5);
        QCOMPARE(editing->selection().endRow, 7);
        QVERIFY(view->gridModel()->inHighlightedBlock(6, 3));
        // The view's selection model shows the same: the current cell and the chosen rows.
        QCOMPARE(view->currentIndex(), view->model()->index(4, ColTag - 1)); // the block's row
        QVERIFY(view->selectionModel()->isSelected(view->model()->index(6, ColPref - 1)));
        QVERIFY(!view->selectionModel()->isSelected(view->model()->index(7, ColTag - 1)));
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editing->selection().startRow, 1);
        QCOMPARE(editing->selection().endRow, 640);
        QVERIFY(view->gridModel()->inHighlightedBlock(640, 1));

        click(5, 1);
        QTest::mouseClick(at(8, 2, pos_), Qt::LeftButton, Qt::ShiftModifier, pos_);
        QCOMPARE(editing->selection().startRow, 5);
        QCOMPARE(editing->selection().endRow, 8);

        click(6, 1); // a click on a cell lets the block go
        QCOMPARE(editing->selection().startRow, 0);
        QCOMPARE(view->currentIndex(), view->model()->index(5, ColTag - 1));
        QVERIFY(!view->selectionModel()->hasSelection());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SIX"));
        click(7, 2);
        QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("147.00000"));
        QCOMPARE(Cell(*form, 7, 2), QString());
        QCOMPARE(action("mnuUndo")->text(), QStringLiteral("&Undo Cut Freq"));
        action("mnuUndo")->trigger();
        QCOMPARE(Cell(*form, 7, 2), QStringLiteral("147.00000"));

        // Tab on the cells moves on without opening an editor.
        click(5, 4);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(grid().currentRow, 6);
        QCOMPARE(grid().currentCol, 1);
        QVERIFY(txt()->isHidden());
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid().currentRow, 5);
        QCOMPARE(grid().currentCol, 4);
    }

    // The editors are the edited columns' item delegates' editors, placed by the view over the
    // cell; the hidden columns have none.
    void editorsAreTheColumnsDelegates() {
        for (int c = ColTag; c <= ColPref; ++c)
            QVERIFY(qobject_cast<CellEditorDelegate*>(view->itemDelegateForColumn(c - 1)));
        QVERIFY(!qobject_cast<CellEditorDelegate*>(view->itemDelegateForColumn(ColStep - 1)));
        fillRow(3, "X", "146.52000", "NFM", "Off");
        openAt(3, ColFreq);
        QVERIFY(txt()->isVisible());
        const QModelIndex index = view->model()->index(2, ColFreq - 1);
        QCOMPARE(txt()->geometry(), view->visualRect(index).adjusted(0, 0, -1, -1));
        QCOMPARE(view->currentIndex(), index);
        // Opened on the next row while the first was still open: once the events are handled it
        // stays open, and typing goes into the new row.
        openAt(4, ColFreq);
        QCoreApplication::processEvents();
        QVERIFY(txt()->isVisible());
        QTest::keyClicks(txt(), "147");
        QCOMPARE(Cell(*form, 4, ColFreq), QStringLiteral("147.00000"));
        openAt(3, ColMode);
        QVERIFY(txt()->isHidden());
        QVERIFY(cbo()->isVisible());
        QCOMPARE(cbo()->geometry().topLeft(),
                 view->visualRect(view->model()->index(2, ColMode - 1)).topLeft());
        QTest::keyClick(cbo(), Qt::Key_Tab);
        QVERIFY(cbo()->isVisible()); // on Pref now, the same list
        QCOMPARE(grid().currentCol, int(ColPref));
    }

    void dragInTheNumberColumnHighlightsAsItGoes() {
        QPoint p1, p2;
        QWidget* w = at(2, 0, p1);
        at(6, 0, p2);
        QTest::mousePress(w, Qt::LeftButton, {}, p1);
        QTest::mouseMove(w, p2);
        QVERIFY(view->gridModel()->inHighlightedBlock(4, 2));
        QCOMPARE(editing->selection().startRow, 0); // chosen only on release
        QTest::mouseRelease(w, Qt::LeftButton, {}, p2);
        QCOMPARE(editing->selection().startRow, 2);
        QCOMPARE(editing->selection().endRow, 6);
    }

    void nothingEditsWhileTheGridIsDisabled() {
        fillRow(2, "TWO", "146.00000", "WFM", "On");
        drag(2, 2);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        form->workspace().beginTransfer(); // the grid unavailable while a clone transfer runs
        QCOMPARE(form->mode(), MainWindow::Mode::Transferring);
        click(4, 0);
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        action("mnuPaste")->trigger();
        QCOMPARE(Cell(*form, 4, 1), QString());
        QCOMPARE(editing->selection().startRow, 2);
    }

    // After Cut the cut rows stay chosen; typing into a cell lets them go, so that the row
    // buttons never act on rows that are no longer highlighted.
    void editingACellLetsTheRowBlockGo() {
        fillRow(5, "FIVE", "145.00000", "NFM", "Off");
        fillRow(6, "SIX", "146.00000", "NFM", "Off");
        drag(5, 6);
        QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Cell(*form, 5, 1), QString());
        QCOMPARE(editing->selection().startRow, 5);
        QTest::keyClicks(view, "n"); // Cut left the current cell on the tag of row 5
        QVERIFY(!txt()->isHidden());
        QTest::keyClicks(txt(), "ew");
        QTest::keyClick(txt(), Qt::Key_Tab);
        QTest::keyClicks(txt(), "147");
        QCOMPARE(editing->selection(), RowSelection{});
        QVERIFY(!view->gridModel()->inHighlightedBlock(6, 1));
        button("Command3")->click();
        button("Command1")->click();
        QCOMPARE(Cell(*form, 5, 1), QString("NEW"));
        QCOMPARE(Cell(*form, 5, 2), QString("147.00000"));
        QCOMPARE(Cell(*form, 6, 1), QString());
        action("mnuUndo")->trigger(); // the typed frequency
        action("mnuUndo")->trigger(); // the typed tag
        QCOMPARE(Cell(*form, 5, 1), QString());
        QCOMPARE(editing->selection(), RowSelection{});
    }

    // Redoing a right-click copy leaves no row block behind, as the click itself did not.
    void redoOfARightClickCopyLeavesNoBlock() {
        fillRow(3, "SRC", "145.50000", "AM", "On");
        fillRow(6, "SIX", "146.00000", "NFM", "Off");
        fillRow(7, "SEVEN", "147.00000", "NFM", "Off");
        click(3, 2);
        drag(6, 7);
        click(9, 2, Qt::RightButton);
        QCOMPARE(Cell(*form, 9, 2), QString("145.50000"));
        QCOMPARE(editing->selection(), RowSelection{});
        action("mnuUndo")->trigger();
        QCOMPARE(Cell(*form, 9, 2), QString());
        action("mnuRedo")->trigger();
        QCOMPARE(Cell(*form, 9, 2), QString("145.50000"));
        QCOMPARE(editing->selection(), RowSelection{});
        button("Command3")->click();
        QCOMPARE(Cell(*form, 6, 1), QString("SIX"));
        QCOMPARE(Cell(*form, 7, 2), QString("147.00000"));
    }

    // Text composed by an input method goes through the same filters as typed keys.
    void composedTextGoesThroughTheFilter() {
        openAt(4, 1);
        QInputMethodEvent tag;
        tag.setCommitString(QString::fromUtf8("a\u00e9.b"));
        QCoreApplication::sendEvent(txt(), &tag);
        QCOMPARE(txt()->text(), QString("AB"));
        QCOMPARE(Cell(*form, 4, 1), QString("AB"));
        openAt(4, 2);
        QInputMethodEvent freq;
        freq.setCommitString("1.2.x5");
        QCoreApplication::sendEvent(txt(), &freq);
        QCOMPARE(txt()->text(), QString("1.25"));
        QCOMPARE(Cell(*form, 4, 2), QString("1.25000"));
    }

    void typingOnTheGridStartsEditing() {
        fillRow(30, "OLD", "", "", "");
        click(30, 1);
        QTest::keyClicks(view, "n");
        QVERIFY(!txt()->isHidden());
        QTest::keyClicks(txt(), "ew");
        QCOMPARE(Cell(*form, 30, 1), QString("NEW"));
    }
};

QTEST_MAIN(GridEditingTest)
#include "grid_editing_qtest.moc"
