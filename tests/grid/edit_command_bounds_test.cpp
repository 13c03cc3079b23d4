// The row commands at the edges of the channel rows: the first row, the last row (640), a block
// touching either end, no block, and a block that starts on the header row. One table per
// command; every case runs on a grid whose rows all differ, so a row out of place shows.
#include "grid/edit_commands.h"
#include "grid_edit_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

using namespace de120;
using namespace de120::test;

namespace {

// A row that holds other texts after the command: the texts of numbered row `from`, or empty
// in all fourteen columns when from is 0.
struct Shows {
    int row;
    int from;
};

struct Case {
    const char* name;
    RowSelection sel;          // the block chosen in the number column
    int current;               // the grid's current row (where Paste writes)
    std::vector<Shows> shows;  // every row whose texts change; every other row stays
    RowSelection selAfter;     // the block chosen afterwards
    std::vector<int> clipRows; // the numbered rows the clipboard holds afterwards, in order
    RowSpan touched;           // what RowsTouched reports before the command
    std::vector<int> clipBefore = {100, 101, 102};
};

std::vector<int> Span(int first, int last) {
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    return rows;
}

// Rows first..last emptied.
std::vector<Shows> Emptied(int first, int last) {
    std::vector<Shows> out;
    for (int r = first; r <= last; ++r)
        out.push_back({r, 0});
    return out;
}

void CopyRows(const GridData& grid, const std::vector<int>& rows, RowClipboard& clip) {
    if (rows.empty()) {
        Copy(grid, {}, clip);
        return;
    }
    Copy(grid, {rows.front(), rows.back()}, clip);
}

std::vector<int> ClipRowsOf(const RowClipboard& clip) {
    std::vector<int> rows;
    for (int k = 1; k <= clip.count(); ++k) {
        const ClipRow& e = clip.entry(k);
        const RowTexts texts{e.column(1), e.column(2), e.column(3), e.column(4)};
        // Numbered rows carry their number in the tag ("R<row>"); anything else reads as -1.
        int from = -1;
        if (texts.tag.size() > 1 && texts.tag[0] == 'R') {
            const int n = std::atoi(texts.tag.c_str() + 1);
            if (n >= 1 && n <= kLastChannelRow && texts == Numbered(n)) from = n;
        }
        rows.push_back(from);
    }
    return rows;
}

bool SameSpan(RowSpan a, RowSpan b) {
    return (a.empty() && b.empty()) || a == b;
}

std::string SpanText(RowSpan s) {
    return s.empty() ? "none" : std::to_string(s.first) + ".." + std::to_string(s.last);
}

void Check(EditCommand command, const Case& c) {
    SCOPED_TRACE(c.name);
    GridData grid = NumberedGrid();
    RowClipboard clip;
    CopyRows(grid, c.clipBefore, clip);
    grid.setCurrent(c.current, 0);
    RowSelection sel = c.sel;
    const GridData before = grid;

    const RowSpan touched = RowsTouched(command, grid, sel, clip);
    EXPECT_TRUE(SameSpan(touched, c.touched))
        << "touched " << SpanText(touched) << ", expected " << SpanText(c.touched);
    RunCommand(command, grid, sel, clip);

    std::set<int> expectedChanged;
    for (const Shows& s : c.shows) {
        expectedChanged.insert(s.row);
        if (s.from == 0) {
            for (int col = 1; col <= kClipFields; ++col)
                EXPECT_EQ(grid.cell(s.row, col), "") << "row " << s.row << " col " << col;
        } else {
            EXPECT_EQ(RowOf(grid, s.row), Numbered(s.from)) << "row " << s.row;
        }
    }
    std::set<int> changed;
    for (int r = 0; r < kGridRows; ++r)
        for (int col = 0; col < kGridCols; ++col)
            if (grid.cell(r, col) != before.cell(r, col)) changed.insert(r);
    EXPECT_EQ(changed, expectedChanged);
    for (int r : changed)
        EXPECT_TRUE(touched.contains(r)) << "row " << r << " changed outside the touched rows";
    EXPECT_EQ(sel, c.selAfter);
    EXPECT_EQ(ClipRowsOf(clip), c.clipRows);
}

// The clipboard each case starts with, when it is still there afterwards.
const std::vector<int> kKept = {100, 101, 102};

} // namespace

// The tables read: name, block before, current row, rows that change ({row, numbered row it
// shows; 0 empty}), block after, clipboard after, RowsTouched; Paste's last column is the
// clipboard it starts with when not rows 100..102.
// clang-format off

TEST(EditCommandBounds, Copy) {
    const Case cases[] = {
        {"first row",                {1, 1},     1,   {}, {1, 1},     {1},            {}},
        {"last row",                 {640, 640}, 640, {}, {640, 640}, {640},          {}},
        {"block from the first row", {1, 3},     1,   {}, {1, 3},     Span(1, 3),     {}},
        {"block to the last row",    {638, 640}, 638, {}, {638, 640}, Span(638, 640), {}},
        {"every row",                {1, 640},   1,   {}, {1, 640},   Span(1, 640),   {}},
        {"no block (clipboard emptied)", {0, 0}, 5,   {}, {0, 0},     {},             {}},
        {"block from the header row", {0, 2},    0,   {}, {0, 2},     Span(1, 2),     {}},
    };
    for (const Case& c : cases)
        Check(EditCommand::Copy, c);
}

TEST(EditCommandBounds, Cut) {
    const Case cases[] = {
        {"first row",                {1, 1},     1,   Emptied(1, 1),     {1, 1},     {1},            {1, 1}},
        {"last row",                 {640, 640}, 640, Emptied(640, 640), {640, 640}, {640},          {640, 640}},
        {"block from the first row", {1, 3},     1,   Emptied(1, 3),     {1, 3},     Span(1, 3),     {1, 3}},
        {"block to the last row",    {638, 640}, 638, Emptied(638, 640), {638, 640}, Span(638, 640), {638, 640}},
        {"every row",                {1, 640},   1,   Emptied(1, 640),   {1, 640},   Span(1, 640),   {1, 640}},
        {"no block",                 {0, 0},     5,   {},                {0, 0},     {},             {}},
        {"block from the header row", {0, 2},    0,   Emptied(1, 2),     {0, 2},     Span(1, 2),     {1, 2}},
    };
    for (const Case& c : cases)
        Check(EditCommand::Cut, c);
}

// The clipboard holds rows 100..102; Paste writes from the current row, not the block.
TEST(EditCommandBounds, Paste) {
    const Case cases[] = {
        {"on the first row",       {1, 1},     1,   {{1, 100}, {2, 101}, {3, 102}},       {1, 3},     kKept, {1, 3}},
        {"ending on the last row", {638, 638}, 638, {{638, 100}, {639, 101}, {640, 102}}, {638, 640}, kKept, {638, 640}},
        {"one row past the last",  {639, 639}, 639, {{639, 100}, {640, 101}},            {639, 640}, kKept, {639, 640}},
        {"on the last row",        {640, 640}, 640, {{640, 100}},                         {640, 640}, kKept, {640, 640}},
        {"the current row, not the block", {5, 9}, 20, {{20, 100}, {21, 101}, {22, 102}}, {20, 22},   kKept, {20, 22}},
        {"on the header row",      {0, 0},     0,   {},                                   {0, 0},     kKept, {}},
        {"an empty clipboard",     {7, 7},     7,   {},                                   {7, 7},     {},    {}, {}},
        {"one row on the last row", {640, 640}, 640, {{640, 1}},                          {640, 640}, {1},   {640, 640}, {1}},
    };
    for (const Case& c : cases)
        Check(EditCommand::Paste, c);
}

// A Move puts the neighbour's visible texts on the far side of the block; the clipboard then
// holds the block as it was, and the block follows the move.
TEST(EditCommandBounds, MoveDown) {
    const Case cases[] = {
        {"first row",                {1, 1},     1,   {{1, 2}, {2, 1}},                          {2, 2},     {1},            {1, 2}},
        {"block from the first row", {1, 3},     1,   {{1, 4}, {2, 1}, {3, 2}, {4, 3}},          {2, 4},     Span(1, 3),     {1, 4}},
        {"onto the last row",        {639, 639}, 639, {{639, 640}, {640, 639}},                  {640, 640}, {639},          {639, 640}},
        {"block onto the last row",  {637, 639}, 637, {{637, 640}, {638, 637}, {639, 638}, {640, 639}}, {638, 640}, Span(637, 639), {637, 640}},
        {"last row stays",           {640, 640}, 640, {},                                        {640, 640}, {640},          {}},
        {"block to the last row stays", {638, 640}, 638, {},                                     {638, 640}, Span(638, 640), {}},
        {"no block",                 {0, 0},     5,   {},                                        {0, 0},     kKept,          {}},
        {"block from the header row", {0, 3},    0,   {},                                        {0, 3},     kKept,          {}},
    };
    for (const Case& c : cases)
        Check(EditCommand::MoveDown, c);
}

TEST(EditCommandBounds, MoveUp) {
    const Case cases[] = {
        {"second row",                {2, 2},     2,   {{1, 2}, {2, 1}},                          {1, 1},     {2},            {1, 2}},
        {"block from the second row", {2, 4},     2,   {{1, 2}, {2, 3}, {3, 4}, {4, 1}},          {1, 3},     Span(2, 4),     {1, 4}},
        {"first row stays",           {1, 1},     1,   {},                                        {1, 1},     {1},            {}},
        {"block from the first row stays", {1, 3}, 1,  {},                                        {1, 3},     Span(1, 3),     {}},
        {"last row",                  {640, 640}, 640, {{639, 640}, {640, 639}},                  {639, 639}, {640},          {639, 640}},
        {"block to the last row",     {638, 640}, 638, {{637, 638}, {638, 639}, {639, 640}, {640, 637}}, {637, 639}, Span(638, 640), {637, 640}},
        {"no block (clipboard emptied)", {0, 0},  5,   {},                                        {0, 0},     {},             {}},
        {"block from the header row (copied, stays)", {0, 3}, 0, {},                              {0, 3},     Span(1, 3),     {}},
    };
    for (const Case& c : cases)
        Check(EditCommand::MoveUp, c);
}

TEST(EditCommandBounds, Delete) {
    const Case cases[] = {
        {"first row",                {1, 1},     1,   Emptied(1, 1),     {1, 1},     kKept, {1, 1}},
        {"last row",                 {640, 640}, 640, Emptied(640, 640), {640, 640}, kKept, {640, 640}},
        {"block from the first row", {1, 3},     1,   Emptied(1, 3),     {1, 3},     kKept, {1, 3}},
        {"block to the last row",    {638, 640}, 638, Emptied(638, 640), {638, 640}, kKept, {638, 640}},
        {"no block",                 {0, 0},     5,   {},                {0, 0},     kKept, {}},
        {"block from the header row", {0, 2},    0,   Emptied(1, 2),     {0, 2},     kKept, {1, 2}},
    };
    for (const Case& c : cases)
        Check(EditCommand::Delete, c);
}

// clang-format on
