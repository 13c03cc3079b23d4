/*
 * Turns channel rows into tab-separated text and carries such text back into the grid.
 * ParseRowsText splits the text into records and judges them one by one, keeping unusable ones in
 * the list so that a line's index stays its offset from the first target row. TextPasteTargets
 * turns that list into a row span, PasteText writes the usable lines into it, and PasteReport
 * words the result from the same list and span. Parsing touches no cell; writing starts once the
 * overwrite question is settled.
 */
#include "grid/clipboard_text.h"

#include "grid/bulk_edit.h"
#include "grid/cell_edit_rules.h"
#include "grid/delimited_text.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>

namespace de120 {

namespace {

// A cell as one field: the separators and line breaks a cell never holds in normal use would
// split the line, so they are written as blanks.
void AppendField(std::string& out, const std::string& cell) {
    for (char c : cell)
        out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
}

bool IsHeader(const std::vector<std::string>& fields) {
    static const char* const kNames[] = {"Tag", "Freq", "Mode", "Pref"};
    if (fields.empty() || fields.size() > 4) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!EqualsNoCase(TrimBlanks(fields[i]), kNames[i])) return false;
    return true;
}

TextRow ParseRow(const std::vector<std::string>& fields) {
    TextRow row;
    const bool blank = std::all_of(fields.begin(), fields.end(),
                                   [](const std::string& f) { return TrimBlanks(f).empty(); });
    // A blank line leaves with an empty reason, which is how PasteReport knows to pass over it
    // silently.
    if (blank) return row;
    // Set in advance as the reason for the returns below: a single field, or a value that is not
    // above zero.
    row.skipped = QT_TRANSLATE_NOOP("PasteReport", "has no frequency");
    if (fields.size() < 2) return row;
    // A decimal comma, as a spreadsheet in many languages copies it: one comma and no point.
    const std::string field = WithDecimalPoint(fields[1]);
    // The Freq box: only what its key filter lets through, at most its length limit.
    std::string typed;
    for (char c : field) {
        // The filter is given what has been kept so far, so it can refuse a second point; "146.52
        // MHz" ends up as "146.52".
        if (typed.size() == static_cast<std::size_t>(TextMaxLength(ColFreq))) break;
        if (const char kept = FilterKey(ColFreq, c, typed)) typed.push_back(kept);
    }
    const double value = NumberValue(typed);
    if (value >= 1300)
        row.skipped = QT_TRANSLATE_NOOP("PasteReport", "has a frequency of 1300 MHz or more");
    // Written as a negated range so that a NaN would be turned away too.
    if (!(value > 0 && value < 1300)) return row;
    row.skipped.clear();
    row.usable = true;
    row.freq = FormatFreq(typed);
    row.tag = FilterTag(fields[0]);
    if (fields.size() > 2) {
        // The list entries are compared exactly, hence the upper-casing: "nfm" is taken as NFM. An
        // unknown mode leaves row.mode empty and the line usable, so the row's own mode applies.
        const std::string mode = UpperAscii(TrimBlanks(fields[2]));
        for (const auto& item : ListItems(ColMode))
            if (mode == item) row.mode = item;
    }
    if (fields.size() > 3) {
        const std::string_view pref = TrimBlanks(fields[3]);
        for (const auto& item : ListItems(ColPref))
            if (EqualsNoCase(pref, item)) row.pref = item;
    }
    return row;
}

} // namespace

std::string RowsAsText(const GridData& grid, RowSpan rows) {
    std::string out;
    for (int r = std::max(rows.first, 1); r <= std::min(rows.last, kLastChannelRow); ++r) {
        for (int c = ColTag; c <= ColPref; ++c) {
            if (c != ColTag) out.push_back('\t');
            AppendField(out, grid.cell(r, c));
        }
        out.push_back('\n');
    }
    return out;
}

std::vector<TextRow> ParseRowsText(std::string_view text) {
    // One tab anywhere makes the whole text tab-separated. Without one, "A,118,100" splits at both
    // commas, so a decimal comma survives there only inside quotes.
    const char separator = text.find('\t') != std::string_view::npos ? '\t' : ',';
    DelimitedReader reader(text, separator);
    std::vector<TextRow> rows;
    std::vector<std::string> fields;
    bool first = true;
    int line = 0;
    while (reader.Next(fields)) {
        ++line;
        if (first && IsHeader(fields)) {
            first = false;
            continue;
        }
        first = false;
        rows.push_back(ParseRow(fields));
        rows.back().line = line;
        // Stops at 641 entries, one more than the grid has channel rows, so that even a paste at
        // row 1 can show that the text runs on.
        if (rows.size() > static_cast<std::size_t>(kLastChannelRow)) break; // more never fit
    }
    return rows;
}

std::string PasteReport(const std::vector<TextRow>& lines, RowSpan targets, bool pasted,
                        const Translator& tr) {
    constexpr const char* kContext = "PasteReport";
    constexpr std::size_t kReasonsTold = 5;
    int written = 0, beyond = 0;
    std::vector<std::string> reasons;
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextRow& line = lines[i];
        // Index i belongs to row targets.first + i. With targets 639..640 and five lines, 0 and 1
        // fall inside and 2 to 4 lie beyond, where unusable lines are not counted at all.
        if (targets.empty() || static_cast<int>(i) > targets.last - targets.first) {
            if (line.usable) ++beyond;
            continue;
        }
        if (line.usable) ++written;
        if (line.usable || line.skipped.empty()) continue;
        ++skipped;
        // Further skipped lines are still counted but not worded; eight of them give five reasons
        // and "and 3 more".
        if (reasons.size() < kReasonsTold)
            reasons.push_back(
                Say(tr, kContext, QT_TRANSLATE_NOOP("PasteReport", "line %1 %2"),
                    {std::to_string(line.line), Say(tr, kContext, line.skipped.c_str())}));
    }
    std::string out =
        pasted && written > 0
            ? SayCount(tr, kContext,
                       {"Pasted 1 row", QT_TRANSLATE_N_NOOP("PasteReport", "Pasted %n rows")},
                       written)
            : Say(tr, kContext, QT_TRANSLATE_NOOP("PasteReport", "Nothing pasted"));
    if (skipped > 0) {
        std::string told;
        for (std::size_t i = 0; i < reasons.size(); ++i)
            told += (i ? ", " : "") + reasons[i];
        if (skipped > reasons.size())
            told = SayCount(tr, kContext,
                            {"%1 and 1 more", QT_TRANSLATE_N_NOOP("PasteReport", "%1 and %n more")},
                            static_cast<long>(skipped - reasons.size()), {told});
        out += SayCount(
            tr, kContext,
            {"; 1 line skipped: %1", QT_TRANSLATE_N_NOOP("PasteReport", "; %n lines skipped: %1")},
            static_cast<long>(skipped), {told});
    }
    if (beyond > 0)
        out += SayCount(tr, kContext,
                        {"; 1 line past row 640 left out",
                         QT_TRANSLATE_N_NOOP("PasteReport", "; %n lines past row 640 left out")},
                        beyond);
    return out + Say(tr, "Sentences", ".");
}

RowSpan TextPasteTargets(const GridData& grid, const std::vector<TextRow>& lines) {
    if (lines.empty() || grid.currentRow < 1 || grid.currentRow > kLastChannelRow) return {};
    return {grid.currentRow,
            std::min(grid.currentRow + static_cast<int>(lines.size()) - 1, kLastChannelRow)};
}

PasteOutcome PasteText(GridData& grid, RowSelection& sel, const std::vector<TextRow>& lines,
                       const std::function<bool()>& confirmOverwrite) {
    const RowSpan targets = TextPasteTargets(grid, lines);
    if (targets.empty()) return PasteOutcome::Nothing;
    // A first pass without writing, so that declining leaves the grid as it was. The index r -
    // targets.first stays in range because the span is never longer than the list.
    bool anyUsable = false, overwrites = false;
    for (int r = targets.first; r <= targets.last; ++r) {
        const TextRow& line = lines[static_cast<std::size_t>(r - targets.first)];
        if (!line.usable) continue;
        anyUsable = true;
        if (!grid.cell(r, ColTag).empty() || !grid.cell(r, ColFreq).empty()) overwrites = true;
    }
    if (!anyUsable) return PasteOutcome::Nothing;
    // An absent callback counts as a refusal, so occupied rows are not overwritten unasked.
    if (overwrites && !(confirmOverwrite && confirmOverwrite())) return PasteOutcome::Declined;
    grid.batch([&] {
        for (int r = targets.first; r <= targets.last; ++r) {
            const TextRow& line = lines[static_cast<std::size_t>(r - targets.first)];
            if (!line.usable) continue;
            // As typing the frequency: a row without a mode gets NFM and Off.
            const bool hadMode = !grid.cell(r, ColMode).empty();
            grid.setCell(r, ColTag, line.tag);
            grid.setCell(r, ColFreq, line.freq);
            if (!line.mode.empty())
                grid.setCell(r, ColMode, line.mode);
            else if (!hadMode)
                grid.setCell(r, ColMode, "NFM");
            if (!line.pref.empty())
                grid.setCell(r, ColPref, line.pref);
            else if (grid.cell(r, ColPref).empty() || !hadMode)
                grid.setCell(r, ColPref, "Off");
        }
    });
    // The highlight covers the whole span, including rows whose lines were skipped and left alone.
    grid.setCurrent(targets.first, 0);
    grid.rowSel = targets.last;
    grid.colSel = kGridCols - 1;
    sel.startRow = targets.first;
    sel.endRow = targets.last;
    return PasteOutcome::Pasted;
}

} // namespace de120
