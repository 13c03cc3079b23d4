// The channel rows as spreadsheet text, for the system clipboard: one line per row, the fields
// Tag, Freq, Mode and Pref separated by tabs. Pasting reads such text back (tabs, or commas when
// the text holds no tab), each cell through the typing rules. No widgets here.
#pragma once

#include "base/core_texts.h"
#include "grid/edit_commands.h"
#include "grid/grid_data.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

// Columns 1 to 4 of the rows, tab-separated, each line ending with LF.
std::string RowsAsText(const GridData& grid, RowSpan rows);

// One line of pasted text, as the typing rules make it.
struct TextRow {
    bool usable = false;   // the line has a frequency; otherwise its row is left as it was
    std::string tag, freq; // the tag filtered and cut to six, the frequency through FormatFreq
    std::string mode;      // "NFM", "WFM", "AM", or empty: the row's own mode (NFM when none)
    std::string pref;      // "On", "Off", or empty: the row's own (Off when none)
    int line = 0;          // its line in the text, from 1 (a header counts)
    std::string skipped;   // why a line that is not usable was skipped; empty for a blank line
};

// The lines of text of one to four fields, Tag, Freq, Mode, Pref; a first line whose fields are
// all those names is a header and dropped. A frequency is usable when, typed into the Freq box
// (only digits and one point kept, ten characters at most), it has a value above 0 and below
// 1300 MHz. A decimal comma ("118,100" in a tab-separated line) is read as the point.
std::vector<TextRow> ParseRowsText(std::string_view text);

// The rows a text paste at the current row writes (lines past row 640 dropped).
RowSpan TextPasteTargets(const GridData& grid, const std::vector<TextRow>& lines);

// What a text paste did, for the status line and the log: "Pasted 18 rows; 2 lines skipped: line
// 4 has no frequency, line 7 has no frequency." Lines past row 640 are told as left out. pasted:
// whether the rows were written (false: nothing was, "Nothing pasted; ..."). Worded by
// translator.
std::string PasteReport(const std::vector<TextRow>& lines, RowSpan targets, bool pasted,
                        const Translator& translator = {});

// Writes the usable lines into rows from the grid's current row down, asking confirmOverwrite
// first when one of their rows has a tag or frequency (false: nothing changes). Selects the
// pasted block in the grid and in sel.
PasteOutcome PasteText(GridData& grid, RowSelection& sel, const std::vector<TextRow>& lines,
                       const std::function<bool()>& confirmOverwrite);

} // namespace de120
