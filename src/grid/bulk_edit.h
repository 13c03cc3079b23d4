// Commands on many channel rows at once: sort, find, bulk set and fill series. They work on the
// grid's texts through the typing rules (the tag filter, FormatFreq, the blocked ranges); the
// caller records each as one undo step over the rows it names. No widgets here.
#pragma once

#include "base/core_texts.h"

#include "grid/edit_commands.h"
#include "grid/grid_data.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

// The rows a command on "the selected rows or else the current bank" works on: the selected
// block (row 0 left out), or the 64 rows of the bank holding the current row.
RowSpan BlockOrBank(const GridData& grid, const RowSelection& sel);
// The selected block (row 0 left out), or empty.
RowSpan SelectedRows(const RowSelection& sel);

// ---- sort

enum class SortKey { Freq, Tag, Mode };

// Sorts rows of span by key: Freq by its number value, Tag by the byte order of its text, Mode in
// the list order NFM, WFM, AM, then no mode (equal modes by frequency). Channels in use come
// first and empty rows last in either direction; equal keys keep their order. Whole rows move
// (columns 1 to 14).
void SortRows(GridData& grid, RowSpan span, SortKey key, bool descending);

// ---- find

// What a find text matched: the rows 1..640, and whether tags and frequencies were among them.
struct FindResult {
    std::vector<int> rows;
    bool inTags = false, inFreqs = false;
};

// The rows that match a find text (blanks around it ignored): the rows whose tag holds it,
// ignoring ASCII case; and, when it reads as digits with at most one point (or a decimal comma),
// the channels in use whose frequency as shown starts with it ("146" finds every 146.x channel,
// "146.47" finds 146.47525). An empty text matches nothing.
FindResult FindChannels(const GridData& grid, std::string_view text);
std::vector<int> FindMatches(const GridData& grid, std::string_view text);
// What matched, for the find bar: "tags", "frequencies", "tags and frequencies"; empty when
// nothing did.
std::string FoundInText(const FindResult& found);

// The index in matches (ascending rows) of the next match after row (forward) or before it,
// wrapping at the ends; -1 when there are none.
int NextMatch(const std::vector<int>& matches, int row, bool forward);

// ---- bulk set (rows in use only); each returns how many rows changed

int SetModeOfRows(GridData& grid, RowSpan rows, const std::string& mode); // "NFM", "WFM", "AM"
int SetPrefOfRows(GridData& grid, RowSpan rows, const std::string& pref); // "On", "Off"
int ClearTagsOfRows(GridData& grid, RowSpan rows);

// The tag the tag editor would hold after typing text: letters upper-cased, characters the
// filter refuses dropped, cut to six.
std::string FilterTag(std::string_view text);

// ---- fill series

struct SeriesRequest {
    std::string start;  // start frequency, MHz, as typed
    double stepKHz = 0; // may be negative
    int count = 0;
    std::string tagPrefix; // optional
    std::string mode = "NFM";
};

struct SeriesRow {
    int row = 0;
    std::string freq, tag;
};

// The rows a series writes from firstRow down, or the message refusing it (nothing written): a
// start that is no frequency, a step of 0, a count below 1 or running past row 640, or a
// frequency leaving 0..1299.99750 MHz. A frequency in a blocked range is skipped over to the
// next step outside it.
struct SeriesPlan {
    std::vector<SeriesRow> rows;
    std::string problem; // empty when the plan can be written; worded through the translator
};
SeriesPlan PlanSeries(const SeriesRequest& request, int firstRow,
                      const Translator& translator = {});

// Whether writing the plan would overwrite a channel in use.
bool SeriesOverwrites(const GridData& grid, const SeriesPlan& plan);

// The rows of first..last that count new channels go to: the empty ones first, then, where too
// few are empty, the earliest rows in use; in grid order, fewer only when the span is shorter.
// replacing: how many of them hold a channel in use.
std::vector<int> RowsForNewChannels(const GridData& grid, int first, int last, int count,
                                    int& replacing);

// The plan moved onto the empty rows from its first row to 640 first (RowsForNewChannels), its
// frequencies and tags in the same order; replacing: the channels in use it would overwrite.
SeriesPlan SeriesOnEmptyRows(const GridData& grid, const SeriesPlan& plan, int& replacing);

// Writes the plan: Tag, Freq, the request's mode and Pref "Off" on each of its rows.
void WriteSeries(GridData& grid, const SeriesPlan& plan, const std::string& mode);

} // namespace de120
