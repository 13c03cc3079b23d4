// The rules of the in-place cell editors: which editor a cell gets, the per-column key filters,
// the write-back of the text box into the grid, and the navigation keys. No widgets here: the
// text box and list editors only translate their events into these calls.
#pragma once

#include "grid/grid_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace de120 {

enum class EditorKind { None, Text, List };

// Tag and Freq get the text box, Mode and Pref the list; the header row, the number column and
// the hidden columns get none.
EditorKind EditorFor(int row, int col);

// The text box's length limit for a column: 0 (none) for Tag, 10 for Freq.
int TextMaxLength(int col);

// The list items of a Mode or Pref cell, in list order; empty for other columns.
const std::vector<std::string>& ListItems(int col);

// Key filter of the text box for a typed character in a column: the character to insert, or 0
// to drop it. Tag: letters made upper case; A-Z, 0-9, space and ( ) * + - / kept. Freq: 0-9 and
// one "." (only while boxText holds none). Backspace is always let through by the caller.
char FilterKey(int col, char c, std::string_view boxText);

// True when a typed frequency text holds more than its cell keeps: a digit past the fifth decimal
// that is not 0, or a whole MHz part above the receiver's highest.
bool FreqBeyondCell(std::string_view boxText);

// What the text box shows after a write-back, and where its caret goes.
struct BoxText {
    std::string text;
    int caret = 0;
    bool changed = false; // the box must be given text and caret (a tag was cut to six)
};

// The text box's Change: writes the box text t into cell (row, col) of the grid. Freq: a row
// without a mode first gets "NFM" and "Off", and the cell takes FormatFreq(t) while the box keeps
// t. Tag: a text longer than six characters is cut to six, the caret kept (at most the end).
BoxText TextBoxChanged(GridData& grid, int row, int col, std::string t, int caret);

// Navigation keys of the editors.
enum class NavKey { Tab, BackTab, Up, Down, Enter, Right, Left };

struct NavMove {
    bool handled = false;  // false: the key is the box's own (caret movement)
    int row = 0, col = 0;  // the cell to open the editor on next
    bool clearBox = false; // empty the text box first (the cell keeps its text)
};

// Where a navigation key in an editor on (row, col) leads. BackTab is Tab with Shift, Ctrl or Alt.
// Up, Down, Enter, Right and Left belong to the text box only; caret and textLength are its
// caret position and text length.
NavMove Navigate(NavKey key, int row, int col, int caret, int textLength);

} // namespace de120
