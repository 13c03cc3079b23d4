/*
 * Pins down the rules for editing a channel cell: which editor it gets, which typed characters
 * pass, what a changed text box writes to the grid, and where navigation keys lead. The key filter
 * and the navigation work on plain values such as column, text and caret, while a text change also
 * writes to a grid. That change returns the text and caret the box should have, which can differ
 * from what was put into the grid cell.
 */
#include "grid/cell_edit_rules.h"
#include "grid_edit_fixture.h"

#include <gtest/gtest.h>

using namespace de120;
using namespace de120::test;

TEST(CellEditRules, EditorsByCell) {
    struct Case {
        int row, col;
        EditorKind kind;
    };
    // Rows 1 to 640 and columns 1 to 4 can be edited. The cases sit on and just past those edges:
    // row 0, row 641, column 0 and column 5 get no editor.
    const Case cases[] = {
        {1, 1, EditorKind::Text}, {640, 2, EditorKind::Text}, {5, 3, EditorKind::List},
        {5, 4, EditorKind::List}, {0, 1, EditorKind::None},   {5, 0, EditorKind::None},
        {5, 5, EditorKind::None}, {5, 14, EditorKind::None},  {641, 1, EditorKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorFor(c.row, c.col), c.kind) << c.row << "," << c.col;
    EXPECT_EQ(ListItems(ColMode), (std::vector<std::string>{"NFM", "WFM", "AM"}));
    EXPECT_EQ(ListItems(ColPref), (std::vector<std::string>{"Off", "On"}));
    // The tag reports 0 although tags are held to six characters: the cut comes later, in
    // TextBoxChanged, so a seventh character can enter and push out the last one. Ten is enough
    // for a frequency such as 1299.99750.
    EXPECT_EQ(TextMaxLength(ColTag), 0);
    EXPECT_EQ(TextMaxLength(ColFreq), 10);
}

TEST(CellEditRules, KeyFilters) {
    struct Case {
        int col;
        char typed;
        // The text already in the box, which decides whether another decimal point may follow.
        const char* box;
        char result; // 0: dropped
    };
    // Tag letters are raised to upper case, and what a tag can't hold is dropped. A frequency
    // takes digits and one point: '.' passes after "146" but not after "146.5".
    const Case cases[] = {
        {ColTag, 'a', "", 'A'},     {ColTag, 'z', "", 'Z'},   {ColTag, 'Q', "", 'Q'},
        {ColTag, '7', "", '7'},     {ColTag, ' ', "", ' '},   {ColTag, '(', "", '('},
        {ColTag, ')', "", ')'},     {ColTag, '*', "", '*'},   {ColTag, '+', "", '+'},
        {ColTag, '-', "", '-'},     {ColTag, '/', "", '/'},   {ColTag, '.', "", 0},
        {ColTag, ',', "", 0},       {ColTag, '_', "", 0},     {ColTag, '\xE4', "", 0},
        {ColFreq, '0', "", '0'},    {ColFreq, '9', "1", '9'}, {ColFreq, '.', "146", '.'},
        {ColFreq, '.', "146.5", 0}, {ColFreq, ',', "146", 0}, {ColFreq, 'a', "", 0},
        {ColFreq, '-', "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterKey(c.col, c.typed, c.box), c.result)
            << "col " << c.col << " typed '" << c.typed << "' into \"" << c.box << "\"";
}

TEST(CellEditRules, TagIsCutToSixWithTheCaretKept) {
    struct Case {
        const char* typed;
        int caret;
        const char* text;
        // The caret stays where it was unless the cut text is shorter: 3 stays 3, while 10 becomes
        // 6.
        int caretAfter;
        bool changed;
    };
    const Case cases[] = {
        {"ABC", 3, "ABC", 3, false},
        {"ABCDEF", 6, "ABCDEF", 6, false},
        {"ABCDEFG", 7, "ABCDEF", 6, true}, // typed at the end: the new character goes
        {"ABXCDEF", 3, "ABXCDE", 3, true}, // typed in the middle: the last one goes
        {"XABCDEF", 1, "XABCDE", 1, true},
        {"ABCDEFGHIJ", 10, "ABCDEF", 6, true}, // a longer text put in at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new grid for each case, so that the empty mode checked below can't come from an
        // earlier one.
        GridData grid;
        const BoxText box = TextBoxChanged(grid, 7, ColTag, c.typed, c.caret);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caret, c.caretAfter);
        EXPECT_EQ(box.changed, c.changed);
        // The cell gets the cut text, the same as the box.
        EXPECT_EQ(grid.cell(7, ColTag), c.text);
        EXPECT_EQ(grid.cell(7, ColMode), ""); // a tag sets no mode
    }
}

TEST(CellEditRules, FrequencyCellTakesFormatFreqWhileTheBoxKeepsTheRawText) {
    // One grid serves all the steps, as when a user types on in the same cell. The box must keep
    // "14" while the cell already holds "14.00000"; putting the formatted text back would get in
    // the way of the next digit.
    GridData grid;
    const char* typed[] = {"1", "14", "146", "146.", "146.5", "146.52", "146.525"};
    const char* cell[] = {"1.00000",   "14.00000",  "146.00000", "146.00000",
                          "146.50000", "146.52000", "146.52500"};
    for (int i = 0; i < 7; ++i) {
        // Each text is one character longer than the last, so i + 1 is its length and puts the
        // caret at the end.
        const BoxText box = TextBoxChanged(grid, 3, ColFreq, typed[i], static_cast<int>(i + 1));
        EXPECT_EQ(box.text, typed[i]);
        EXPECT_FALSE(box.changed);
        EXPECT_EQ(grid.cell(3, ColFreq), cell[i]);
    }
    // The row began without a mode, so entering a frequency filled in both defaults.
    EXPECT_EQ(grid.cell(3, ColMode), "NFM");
    EXPECT_EQ(grid.cell(3, ColPref), "Off");

    TextBoxChanged(grid, 3, ColFreq, "870", 3); // blocked range: moved to its top
    EXPECT_EQ(grid.cell(3, ColFreq), "894.00000");
}

TEST(CellEditRules, AFrequencyRowWithAModeKeepsModeAndPref) {
    // Row 9 has a mode, so its AM and On survive the new frequency. In row 10 the mode is empty,
    // and Pref goes back to Off although it was On.
    GridData grid;
    FillRow(grid, 9, {"X", "", "AM", "On"});
    TextBoxChanged(grid, 9, ColFreq, "27", 2);
    EXPECT_EQ(RowOf(grid, 9), (RowTexts{"X", "27.00000", "AM", "On"}));

    FillRow(grid, 10, {"", "", "", "On"}); // the mode alone decides
    TextBoxChanged(grid, 10, ColFreq, "27", 2);
    EXPECT_EQ(RowOf(grid, 10), (RowTexts{"", "27.00000", "NFM", "Off"}));
}

TEST(CellEditRules, NavigationKeys) {
    struct Case {
        const char* name;
        NavKey key;
        // The caret and length matter to Left and Right, which leave the cell only from the ends
        // of its text.
        int row, col, caret, length;
        NavMove expected;
    };
    // Tab runs through columns 1 to 4 and on into the next row, with the row held to 1..640: from
    // the last cell of row 640 it returns to column 1 of that row. Left at the start of a tag
    // counts as handled but stays put. Down and Enter alone ask for the box to be cleared, even on
    // row 640, where Enter can't move.
    const Case cases[] = {
        {"tab", NavKey::Tab, 5, 1, 0, 0, {true, 5, 2, false}},
        {"tab from pref wraps to the next row", NavKey::Tab, 5, 4, 0, 0, {true, 6, 1, false}},
        {"tab from pref on row 640", NavKey::Tab, 640, 4, 0, 0, {true, 640, 1, false}},
        {"back tab", NavKey::BackTab, 5, 3, 0, 0, {true, 5, 2, false}},
        {"back tab from tag", NavKey::BackTab, 5, 1, 0, 0, {true, 4, 4, false}},
        {"back tab from tag on row 1", NavKey::BackTab, 1, 1, 0, 0, {true, 1, 4, false}},
        {"up", NavKey::Up, 5, 2, 1, 3, {true, 4, 2, false}},
        {"up on row 1", NavKey::Up, 1, 2, 1, 3, {true, 1, 2, false}},
        {"down", NavKey::Down, 5, 1, 1, 3, {true, 6, 1, true}},
        {"enter", NavKey::Enter, 5, 2, 0, 3, {true, 6, 2, true}},
        {"enter on row 640", NavKey::Enter, 640, 2, 0, 3, {true, 640, 2, true}},
        {"right at the end of a tag", NavKey::Right, 5, 1, 3, 3, {true, 5, 2, false}},
        {"right at the end of a frequency", NavKey::Right, 5, 2, 3, 3, {true, 5, 2, false}},
        {"right inside the text", NavKey::Right, 5, 1, 2, 3, {}},
        {"left at the start of a frequency", NavKey::Left, 5, 2, 0, 3, {true, 5, 1, false}},
        {"left at the start of a tag", NavKey::Left, 5, 1, 0, 3, {true, 5, 1, false}},
        {"left inside the text", NavKey::Left, 5, 2, 1, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NavMove m = Navigate(c.key, c.row, c.col, c.caret, c.length);
        EXPECT_EQ(m.handled, c.expected.handled);
        // An unhandled key has no target cell, so there is nothing more to compare.
        if (!m.handled) continue;
        EXPECT_EQ(m.row, c.expected.row);
        EXPECT_EQ(m.col, c.expected.col);
        EXPECT_EQ(m.clearBox, c.expected.clearBox);
    }
}
