/*
 * Handles channel rows in bulk: sorts a span, finds channels by tag or frequency, sets one column
 * over many rows and fills in a series of stepped frequencies. A series is made in stages:
 * PlanSeries checks the request and works out the rows without a grid, SeriesOnEmptyRows can move
 * them onto empty rows, and WriteSeries stores them. Rows count from 1 to kLastChannelRow. The
 * functions that change cells do so inside grid.batch.
 */
#include "grid/bulk_edit.h"

#include "base/core_texts.h"
#include "grid/cell_edit_rules.h"
#include "grid/delimited_text.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace de120 {

// Start and end may come in either order. A selection of 0 to 0 means there is none and gives a
// default span, which BlockOrBank takes as the sign to use the bank instead.
RowSpan SelectedRows(const RowSelection& sel) {
    if (sel.startRow == 0 && sel.endRow == 0) return {};
    RowSpan span{std::min(sel.startRow, sel.endRow), std::max(sel.startRow, sel.endRow)};
    span.first = std::max(span.first, 1);
    span.last = std::min(span.last, kLastChannelRow);
    return span;
}

RowSpan BlockOrBank(const GridData& grid, const RowSelection& sel) {
    const RowSpan block = SelectedRows(sel);
    if (!block.empty()) return block;
    const int row = std::clamp(grid.currentRow, 1, kLastChannelRow);
    // Integer division finds the bank's first row: row 130 gives 129 / 64 * 64 + 1 = 129, so the
    // span is 129 to 192.
    const int first = (row - 1) / 64 * 64 + 1;
    return {first, first + 63};
}

// ---- sort

namespace {

// Sort order of the modes, which is not alphabetical; an empty or other text comes last.
int ModeRank(const std::string& mode) {
    if (mode == "NFM") return 0;
    if (mode == "WFM") return 1;
    if (mode == "AM") return 2;
    return 3;
}

// tag points at the grid's own text, so an entry's tag may be read only until the cells are
// written; SortRows has finished comparing by then.
struct SortEntry {
    int row;
    bool inUse;
    int modeRank;
    double freq;
    const std::string* tag;
};

// -1, 0 or 1 as a's key is below, equal to or above b's.
int CompareKeys(const SortEntry& a, const SortEntry& b, SortKey key) {
    const auto three = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (key) {
    case SortKey::Freq:
        return three(a.freq, b.freq);
    case SortKey::Tag: {
        const int c = a.tag->compare(*b.tag); // char_traits<char>: byte (unsigned) order
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    case SortKey::Mode:
        if (const int c = three(a.modeRank, b.modeRank)) return c;
        return three(a.freq, b.freq);
    }
    return 0;
}

} // namespace

// Works on copies: the keys are gathered and sorted first, then the texts are read in the new
// order, and only then are the rows written. Channels in use come first and empty rows last in
// both directions. A span of fewer than two rows is left alone.
void SortRows(GridData& grid, RowSpan span, SortKey key, bool descending) {
    span.first = std::max(span.first, 1);
    span.last = std::min(span.last, kLastChannelRow);
    if (span.last - span.first < 1) return;
    std::vector<SortEntry> entries;
    entries.reserve(static_cast<std::size_t>(span.last - span.first + 1));
    for (int r = span.first; r <= span.last; ++r) {
        // For sorting, a row is in use when its frequency has a value other than 0.
        const double f = NumberValue(grid.cell(r, ColFreq));
        entries.push_back({r, f != 0, ModeRank(grid.cell(r, ColMode)), f, &grid.cell(r, ColTag)});
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        if (a.inUse != b.inUse) return a.inUse;
        if (!a.inUse) return false; // empty rows keep their order
        const int c = CompareKeys(a, b, key);
        // Descending turns the test round rather than reversing the sorted result, so channels
        // with equal keys keep their order and the empty rows stay at the end.
        return descending ? c > 0 : c < 0;
    });
    // The rows' texts, taken before any is overwritten.
    std::vector<std::array<std::string, kClipFields>> texts(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (int c = 1; c <= kClipFields; ++c)
            texts[i][static_cast<std::size_t>(c - 1)] = grid.cell(entries[i].row, c);
    grid.batch([&] {
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (int c = 1; c <= kClipFields; ++c)
                grid.setCell(span.first + static_cast<int>(i), c,
                             std::move(texts[i][static_cast<std::size_t>(c - 1)]));
    });
}

// ---- find

namespace {

// The text's value when it is digits with at most one point.
std::optional<double> PlainNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (!IsDecimalNumber(text)) return std::nullopt;
    return NumberValue(text);
}

} // namespace

FindResult FindChannels(const GridData& grid, std::string_view text) {
    FindResult found;
    text = TrimBlanks(text);
    // Blank text finds nothing; otherwise it would count as contained in every tag.
    if (text.empty()) return found;
    // A number is looked for among the frequencies as they are shown, a decimal comma as a point.
    std::string digits(text);
    // Only this copy gets the point; tags are searched for the text as typed.
    std::replace(digits.begin(), digits.end(), ',', '.');
    const bool number = IsDecimalNumber(digits);
    for (int r = 1; r <= kLastChannelRow; ++r) {
        const bool tag = ContainsNoCase(grid.cell(r, ColTag), text);
        const std::string& freq = grid.cell(r, ColFreq);
        // A frequency must begin with the digits: "146,5" finds one shown as 146.52000, while
        // "46.5" does not.
        const bool inFreq = number && RowInUse(grid, r) && freq.starts_with(digits);
        if (!tag && !inFreq) continue;
        found.rows.push_back(r);
        found.inTags = found.inTags || tag;
        found.inFreqs = found.inFreqs || inFreq;
    }
    return found;
}

std::vector<int> FindMatches(const GridData& grid, std::string_view text) {
    return FindChannels(grid, text).rows;
}

std::string FoundInText(const FindResult& found) {
    if (found.inTags && found.inFreqs) return "tags and frequencies";
    if (found.inTags) return "tags";
    if (found.inFreqs) return "frequencies";
    return {};
}

// Gives an index into matches, not a row, and -1 when there are none. matches must be ascending,
// as FindChannels builds it, for the binary searches. The current row itself is passed over and
// both ends wrap: with matches 5, 9, 20 and row 9, forward gives index 2 and backward index 0;
// forward from row 20 gives index 0.
int NextMatch(const std::vector<int>& matches, int row, bool forward) {
    if (matches.empty()) return -1;
    if (forward) {
        const auto it = std::upper_bound(matches.begin(), matches.end(), row);
        return it == matches.end() ? 0 : static_cast<int>(it - matches.begin());
    }
    const auto it = std::lower_bound(matches.begin(), matches.end(), row);
    return it == matches.begin() ? static_cast<int>(matches.size()) - 1
                                 : static_cast<int>(it - matches.begin()) - 1;
}

// ---- bulk set

namespace {
// Returns how many cells were changed. Empty rows are skipped, and so are cells that already hold
// the text, so neither is written or counted.
int SetColumnOfRows(GridData& grid, RowSpan rows, int col, const std::string& text) {
    int changed = 0;
    grid.batch([&] {
        for (int r = std::max(rows.first, 1); r <= std::min(rows.last, kLastChannelRow); ++r) {
            if (!RowInUse(grid, r) || grid.cell(r, col) == text) continue;
            grid.setCell(r, col, text);
            ++changed;
        }
    });
    return changed;
}
// Keeps the setters below from writing a text that the column's list does not offer; they then
// return 0, as when no cell differed.
bool IsListItem(int col, const std::string& text) {
    const auto& items = ListItems(col);
    return std::find(items.begin(), items.end(), text) != items.end();
}
} // namespace

int SetModeOfRows(GridData& grid, RowSpan rows, const std::string& mode) {
    if (!IsListItem(ColMode, mode)) return 0;
    return SetColumnOfRows(grid, rows, ColMode, mode);
}

int SetPrefOfRows(GridData& grid, RowSpan rows, const std::string& pref) {
    if (!IsListItem(ColPref, pref)) return 0;
    return SetColumnOfRows(grid, rows, ColPref, pref);
}

int ClearTagsOfRows(GridData& grid, RowSpan rows) {
    return SetColumnOfRows(grid, rows, ColTag, std::string());
}

std::string FilterTag(std::string_view text) {
    std::string tag;
    for (char c : text) {
        if (tag.size() == kTagLength) break;
        // FilterKey sees the tag built so far and returns the character to store, or 0 to drop it,
        // so dropped characters take up none of the length.
        if (const char kept = FilterKey(ColTag, c, tag)) tag.push_back(kept);
    }
    return tag;
}

// ---- fill series

namespace {
constexpr const char* kFillSeries = "FillSeries";
constexpr long long kHzPerMHz = 1000000;
constexpr long long kTopHz = 1300 * kHzPerMHz; // 1300 MHz and above cannot be held

// Six decimals hold every whole Hz: 146520000 gives "146.520000". hz must not be negative, since
// the remainder would then print a minus sign of its own; PlanSeries calls this only with hz above
// 0.
std::string HzText(long long hz) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%06lld", hz / kHzPerMHz, hz % kHzPerMHz);
    return buf;
}
} // namespace

// The checks run in turn, and the first that fails returns with its message in plan.problem and no
// rows.
SeriesPlan PlanSeries(const SeriesRequest& request, int firstRow, const Translator& tr) {
    SeriesPlan plan;
    const auto start = PlainNumber(request.start);
    if (!start || *start <= 0 || *start >= 1300) {
        plan.problem = Say(tr, kFillSeries,
                           QT_TRANSLATE_NOOP("FillSeries", "The start frequency must be a number "
                                                           "of MHz from 0 to 1299.99750."));
        return plan;
    }
    // Counting in whole Hz keeps rounding errors from adding up along the series: 12.5 kHz becomes
    // 12500. A step of less than half a Hz rounds to 0 and is refused like 0.
    const long long stepHz = std::llround(request.stepKHz * 1000.0);
    if (!std::isfinite(request.stepKHz) || stepHz == 0) {
        plan.problem =
            Say(tr, kFillSeries, QT_TRANSLATE_NOOP("FillSeries", "The step must not be 0."));
        return plan;
    }
    if (std::find(ListItems(ColMode).begin(), ListItems(ColMode).end(), request.mode) ==
        ListItems(ColMode).end()) {
        plan.problem = Say(tr, kFillSeries,
                           QT_TRANSLATE_NOOP("FillSeries", "The mode must be NFM, WFM or AM."));
        return plan;
    }
    if (request.count < 1) {
        plan.problem =
            Say(tr, kFillSeries, QT_TRANSLATE_NOOP("FillSeries", "The count must be at least 1."));
        return plan;
    }
    // Comparing the count with the rows left, instead of adding it to firstRow, cannot overflow
    // however large the count is.
    if (firstRow < 1 || firstRow > kLastChannelRow ||
        request.count > kLastChannelRow - firstRow + 1) {
        // English says "channels" after any number, 1 too.
        plan.problem = SayCount(
            tr, kFillSeries,
            {"The series would run past %1: at most %n channels fit from this row.",
             QT_TRANSLATE_N_NOOP("FillSeries", "The series would run past %1: at most %n channels "
                                               "fit from this row.")},
            std::max(0, kLastChannelRow - firstRow + 1), {CoreText(tr, RowLabel(kLastChannelRow))});
        return plan;
    }
    const std::string prefix = FilterTag(request.tagPrefix);
    long long hz = std::llround(*start * kHzPerMHz);
    for (int i = 0; i < request.count; ++i, hz += stepHz) {
        double lower, upper;
        // Repeated because a jump out of one blocked range may land in another. The new hz is
        // kept, so the following channels go on from there.
        while (hz > 0 && hz < kTopHz &&
               InBlockedRange(static_cast<double>(hz) / kHzPerMHz, lower, upper)) {
            // On to the first step outside the range, in the step's direction.
            const long long bound = std::llround((stepHz > 0 ? upper : lower) * kHzPerMHz);
            // The division below rounds up to whole steps, which keeps the series on its raster.
            // With a step of 25000 Hz, a bound 60000 Hz away takes (60000 + 24999) / 25000 = 3
            // steps and ends 15000 Hz past it; a bound 50000 Hz away takes 2 and ends on it.
            const long long gap = stepHz > 0 ? bound - hz : hz - bound;
            const long long astep = stepHz > 0 ? stepHz : -stepHz;
            // A bound itself lies outside the range (both are exclusive).
            hz += (gap + astep - 1) / astep * stepHz;
        }
        // Tested after the jump, which may itself leave the range. A start so small that it rounds
        // to 0 Hz is caught here too.
        if (hz <= 0 || hz >= kTopHz) {
            plan.problem = Say(tr, kFillSeries,
                               QT_TRANSLATE_NOOP("FillSeries",
                                                 "The series would leave the receiver's range (0 "
                                                 "to 1299.99750 MHz) at channel %1."),
                               {std::to_string(i + 1)});
            plan.rows.clear();
            return plan;
        }
        SeriesRow row;
        row.row = firstRow + i;
        row.freq = FormatFreq(HzText(hz));
        // Numbers start at 1 and the end is cut at the tag's length. Without a prefix the tag
        // stays empty and gets no number.
        if (!prefix.empty()) row.tag = (prefix + std::to_string(i + 1)).substr(0, kTagLength);
        plan.rows.push_back(std::move(row));
    }
    return plan;
}

bool SeriesOverwrites(const GridData& grid, const SeriesPlan& plan) {
    return std::any_of(plan.rows.begin(), plan.rows.end(),
                       [&](const SeriesRow& r) { return RowInUse(grid, r.row); });
}

// Takes empty rows first and fills up with rows in use, the lowest first; replacing receives the
// number of those. With count 5 and rows 1 to 8, of which 3, 6 and 8 are empty, it adds 1 and 2,
// sets replacing to 2 and returns 1, 2, 3, 6, 8. A span with fewer than count rows gives them all.
std::vector<int> RowsForNewChannels(const GridData& grid, int first, int last, int count,
                                    int& replacing) {
    first = std::max(first, 1);
    last = std::min(last, kLastChannelRow);
    std::vector<int> empty, inUse;
    for (int row = first; row <= last; ++row)
        (RowInUse(grid, row) ? inUse : empty).push_back(row);
    // count must not be negative, or the end of this copy would lie before its beginning.
    std::vector<int> rows(empty.begin(),
                          empty.begin() + std::min<std::ptrdiff_t>(count, std::ssize(empty)));
    const std::ptrdiff_t more =
        std::clamp<std::ptrdiff_t>(count - std::ssize(rows), 0, std::ssize(inUse));
    rows.insert(rows.end(), inUse.begin(), inUse.begin() + more);
    replacing = static_cast<int>(more);
    // Rows in use were appended after the empty ones; sorting makes the channels run down the grid
    // in the order of their list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Searches from the plan's first row to the end of the grid, so the series may spread over gaps
// between channels in use. Frequencies and tags keep their order and only the row numbers change.
// A plan without rows comes back as it is, with replacing at 0.
SeriesPlan SeriesOnEmptyRows(const GridData& grid, const SeriesPlan& plan, int& replacing) {
    replacing = 0;
    if (plan.rows.empty()) return plan;
    SeriesPlan moved = plan;
    const std::vector<int> rows = RowsForNewChannels(grid, plan.rows.front().row, kLastChannelRow,
                                                     static_cast<int>(plan.rows.size()), replacing);
    for (std::size_t i = 0; i < moved.rows.size() && i < rows.size(); ++i)
        moved.rows[i].row = rows[i];
    return moved;
}

void WriteSeries(GridData& grid, const SeriesPlan& plan, const std::string& mode) {
    grid.batch([&] {
        for (const auto& r : plan.rows) {
            // Written even when empty, so that the tag of a replaced channel does not stay beside
            // the new frequency.
            grid.setCell(r.row, ColTag, r.tag);
            grid.setCell(r.row, ColFreq, r.freq);
            grid.setCell(r.row, ColMode, mode);
            grid.setCell(r.row, ColPref, "Off");
        }
    });
}

} // namespace de120
