/*
 * Turns the lines of a read table into channel rows of an image, writes them there, and words the
 * outcome for the user. PlanImport only reads the image: it sends each line through one placing
 * step that shares the row maps and counters, and settles the tags once the rows are final.
 * ApplyImport then copies the planned channels into the image without checking anything again, so
 * the image should still be as it was when the plan was made. ImportSummaryLines needs nothing but
 * the plan and works before or after the change, its done flag choosing the tense.
 */
#include "tables/import_plan.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/number_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace de120 {

namespace {

// The frequency alone decides: a channel whose frequency reads as 0 counts as empty, whatever its
// tag or mode holds.
bool InUse(const Image& mem, int row) {
    return NumberValue(GetMemFreq(mem, RowBank(row), RowMemnumber(row))) != 0;
}

// Has to stay equal to the context written in the QT_TRANSLATE macros below, or the marked texts
// are not found at run time.
constexpr const char* kContext = "ImportPlan";

// "%1" why the lines were skipped.
std::string SkippedLines(int n, const char* reason, const Translator& tr,
                         std::initializer_list<std::string_view> args = {}) {
    // The reason is translated with its own arguments first and then goes into the counted
    // sentence as %1.
    return SayCount(
        tr, kContext,
        {"1 line skipped: %1", QT_TRANSLATE_N_NOOP("ImportPlan", "%n lines skipped: %1")}, n,
        {Say(tr, kContext, reason, args)});
}

// Adds a mode as the table writes it to the names, once.
void AddName(std::vector<std::string>& names, std::string_view text) {
    // Blanks and tabs at both ends are cut before comparing, so "DMR " and "DMR" count as one
    // name. The search is linear to keep the order in which names were first met.
    std::string name(text);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    name.erase(0, name.find_first_not_of(" \t"));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// A distance to a tenth of a km ("12.3"), the same in every locale.
std::string Kilometres(double km) {
    // Whole tenths keep the locale's decimal sign out: 12.34 gives 123, then "12" and "3". The
    // split reads right only for distances from 0 up, as % keeps a minus sign.
    const long long tenths = std::llround(km * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The first few names, joined: "DMR, P25, NXDN, ...".
std::string NameList(const std::vector<std::string>& names, const Translator& tr) {
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
        if (i > 0) list += Say(tr, kContext, QT_TRANSLATE_NOOP("ImportPlan", ", "));
        list += CoreText(tr, names[i]);
    }
    // Five names are shown in full; a sixth or later one only adds the dots.
    if (names.size() > kShown) list += Say(tr, kContext, QT_TRANSLATE_NOOP("ImportPlan", ", ..."));
    return list;
}

// Made tags unique within the image: one that a channel the plan leaves, or an earlier channel
// of the plan, holds gets a digit at its end. Then each placed line's note names its tag.
void MakeTagsUnique(const Image& mem, const std::vector<bool>& taken,
                    const std::vector<bool>& tagGiven, ImportPlan& plan) {
    // Holds the tags that will be in the image after the import. Rows the plan writes are passed
    // over, because their present tags vanish and may be used again.
    std::unordered_set<std::string> used;
    for (int row = 1; row <= kChannels; ++row)
        if (!taken[static_cast<std::size_t>(row)] && InUse(mem, row)) {
            std::string tag = GetMemTag(mem, RowBank(row), RowMemnumber(row));
            // Blanks at the end are cut, so a padded tag in the image still matches the same tag
            // in the plan.
            while (!tag.empty() && tag.back() == ' ')
                tag.pop_back();
            if (!tag.empty()) used.insert(std::move(tag));
        }
    // Goes in plan order, so the first channel with a tag keeps it and later ones get the digit.
    // The index k serves tagGiven as well, which runs parallel to plan.channels.
    for (std::size_t k = 0; k < plan.channels.size(); ++k) {
        std::string& tag = plan.channels[k].channel.tag;
        if (tag.empty()) continue;
        // A tag from the user stays even when it repeats another, but it still enters the used set
        // below, so later made tags keep clear of it.
        if (!tagGiven[k] && used.count(tag) > 0) {
            for (int n = 2; n < 100000; ++n) {
                const std::string digits = std::to_string(n);
                // The base is shortened so that base and digits fit in 6 characters: "POLICE"
                // becomes "POLIC2", and with 10 "POLI10". Five digits at most leave room for one
                // letter.
                std::string base = tag.substr(0, 6 - std::min<std::size_t>(6, digits.size()));
                // Blanks left at the cut go too: "FIRE 1" is cut to "FIRE " and becomes "FIRE2",
                // not "FIRE 2".
                while (!base.empty() && base.back() == ' ')
                    base.pop_back();
                if (used.count(base + digits) == 0) {
                    tag = base + digits;
                    break;
                }
            }
        }
        used.insert(tag);
    }
    // Built only now that the tags are final. The pointers lead into plan.channels, which must not
    // grow or shrink while they are in use.
    std::unordered_map<int, const std::string*> rowTags;
    for (const PlannedChannel& p : plan.channels)
        rowTags[p.row] = &p.channel.tag;
    for (LineNote& note : plan.notes)
        if (note.fate == LineFate::Placed)
            if (const auto found = rowTags.find(note.row); found != rowTags.end())
                note.tag = *found->second;
}

} // namespace

int FirstEmptyRow(const Image& mem) {
    // Rows count from 1, which leaves 0 free to say that none is empty.
    for (int row = 1; row <= kChannels; ++row)
        if (!InUse(mem, row)) return row;
    return 0;
}

// Table lines and the condensed repeats of a long table are merged in line order, since each
// placement depends on the rows and frequencies taken before it.
ImportPlan PlanImport(const Image& mem, const TableReading& reading, const ImportOptions& options) {
    ImportPlan plan;
    // A start past the end is pulled back to the last row; 0 or less looks for the first empty
    // one.
    plan.firstRow =
        options.firstRow > 0 ? std::min(options.firstRow, kChannels) : FirstEmptyRow(mem);
    // The image's channels by frequency text, for the frequencies already held.
    std::unordered_map<std::string, int> held;
    // Frequencies are compared as text, so a table line matches only if its text is the same as
    // the image's. When several rows hold one frequency, emplace keeps the lowest row.
    for (int row = 1; row <= kChannels; ++row) {
        std::string freq = GetMemFreq(mem, RowBank(row), RowMemnumber(row));
        if (NumberValue(freq) != 0) held.emplace(std::move(freq), row);
    }
    // One longer than the number of channels, so that rows index it directly; slot 0 stays unused.
    std::vector<bool> taken(kChannels + 1, false); // rows the plan writes
    std::vector<int> entry(kChannels + 1, -1);     // per row, its entry in plan.channels
    std::vector<bool> tagGiven;                    // per planned channel: the user's tag
    // Without an empty channel, next starts past the end: lines that need a new row count as
    // noRoom, while Replace can still put lines on rows that hold their frequency.
    int next = plan.firstRow > 0 ? plan.firstRow : kChannels + 1;
    // The notes start out as Placed, so each path that leaves a line out has to set its fate.
    plan.notes.resize(reading.channels.size());
    plan.frequencyColumn = reading.frequencyColumn;
    plan.encoding = reading.encoding;
    plan.filter = reading.filter;
    // Takes the notes for condensed repeats, which have no entry in plan.notes; nothing reads it.
    LineNote ignored;
    // One line: where it goes, or why it does not (given: the user's tag for it).
    const auto place = [&](const TableChannel& ch, LineNote& note,
                           const std::optional<std::string>& givenTag) {
        // Lines that cannot be used return here, before they take up a row or a frequency.
        switch (ch.outcome) {
        case LineOutcome::Usable:
            break;
        case LineOutcome::UnsupportedMode:
            ++plan.skippedModes;
            note.fate = LineFate::Mode;
            AddName(plan.unreceivableModeNames, ch.sourceMode);
            return;
        case LineOutcome::UnknownMode:
            ++plan.unknownModes;
            note.fate = LineFate::Mode;
            AddName(plan.unknownModeNames, ch.sourceMode);
            return;
        case LineOutcome::NotTaken:
            ++plan.notTaken;
            note.fate = LineFate::Filtered;
            return;
        case LineOutcome::TooFar:
            ++plan.tooFar;
            note.fate = LineFate::Filtered;
            return;
        default:
            ++plan.skippedFrequency;
            note.fate = LineFate::Frequency;
            return;
        }
        int row = 0;
        // The match may be a channel of the image or one placed earlier by this plan. Skip returns
        // with the row that holds the frequency, Replace reuses that row, and any other setting
        // goes on to the next row of the block.
        if (const auto found = held.find(ch.freq); found != held.end()) {
            if (options.held == HeldFrequency::Skip) {
                ++plan.heldSkipped;
                note.fate = LineFate::Duplicate;
                note.row = found->second;
                return;
            }
            if (options.held == HeldFrequency::Replace) row = found->second;
        }
        if (row == 0) {
            if (next > kChannels) {
                ++plan.noRoom;
                note.fate = LineFate::NoRoom;
                return;
            }
            // The block runs on row by row without looking for empty ones: from row 10, three new
            // frequencies go to 10, 11 and 12, even if 11 is in use.
            row = next++;
        }
        note.row = row;
        // A copy, as the reading stays unchanged and the user's tag belongs to the plan only.
        TableChannel placed = ch;
        if (givenTag) placed.tag = *givenTag;
        // A later line for the same channel wins; the earlier one drops out of the plan.
        if (taken[static_cast<std::size_t>(row)]) {
            // The entry is overwritten where it stands, so its row and replacesInUse stay valid
            // and replaced is not counted twice. This also keeps each row at most once in the
            // plan.
            const auto k = static_cast<std::size_t>(entry[static_cast<std::size_t>(row)]);
            plan.channels[k].channel = std::move(placed);
            tagGiven[k] = givenTag.has_value();
            return;
        }
        if (ch.modeSource == TableMode::Mixed) {
            ++plan.mixedModes;
            AddName(plan.mixedModeNames, ch.sourceMode);
        }
        // Said when the table has modes: without a mode column every line takes its band's.
        if (ch.modeSource == TableMode::None && reading.modeColumn) ++plan.bandModes;
        taken[static_cast<std::size_t>(row)] = true;
        // Taken before the push_back below, when the size is still the index the new entry will
        // get.
        entry[static_cast<std::size_t>(row)] = static_cast<int>(plan.channels.size());
        PlannedChannel planned;
        planned.row = row;
        planned.channel = std::move(placed);
        tagGiven.push_back(givenTag.has_value());
        // The image is not changed while planning, so this tells what the row held before the
        // import.
        planned.replacesInUse = InUse(mem, row);
        if (planned.replacesInUse) ++plan.replaced;
        // Later lines of the table count as held too: Skip leaves out a repeat within the table.
        held.emplace(ch.freq, row);
        plan.channels.push_back(std::move(planned));
    };
    // An empty option: the made tag stays.
    static const std::optional<std::string> kMade;
    // The lines of a long table not kept one by one: repeats of a frequency placed or held,
    // each taken where its last line is (the last line for a channel wins); the others have no
    // channel left, or cannot be imported.
    const TableRest& rest = reading.rest;
    std::vector<const TableRest::Repeat*> repeats;
    for (const TableRest::Repeat& repeat : rest.repeats)
        repeats.push_back(&repeat);
    // Sorted by last line so that one forward pass can merge them with the kept lines.
    std::sort(repeats.begin(), repeats.end(),
              [](const auto* a, const auto* b) { return a->last.line < b->last.line; });
    // Moves forward only and is kept between calls, so each repeat is placed once. This relies on
    // the kept lines coming in rising line order.
    std::size_t nextRepeat = 0;
    const auto repeatsBefore = [&](int line) {
        for (; nextRepeat < repeats.size() && repeats[nextRepeat]->last.line < line; ++nextRepeat)
            for (int k = 0; k < repeats[nextRepeat]->count; ++k)
                place(repeats[nextRepeat]->last, ignored, kMade);
    };
    for (std::size_t i = 0; i < reading.channels.size(); ++i) {
        // Repeats that end before this line go first, so that a later line still wins over them.
        repeatsBefore(reading.channels[i].line);
        // An empty choice takes every line, but one shorter than the table leaves out the lines
        // past its end.
        if (!options.chosen.empty() && (i >= options.chosen.size() || !options.chosen[i])) {
            ++plan.notChosen;
            plan.notes[i].fate = LineFate::NotChosen;
            continue;
        }
        place(reading.channels[i], plan.notes[i],
              i < options.tags.size() ? options.tags[i] : kMade);
    }
    // No line number reaches this limit in practice, so it places the repeats that end after the
    // last kept line.
    repeatsBefore(std::numeric_limits<int>::max());
    // These lines were already sorted out while reading and are only counted, so that the summary
    // covers the whole table.
    plan.noRoom += rest.beyond;
    plan.skippedFrequency += rest.noFrequency + rest.outOfRange + rest.blocked;
    plan.skippedModes += rest.unsupportedMode;
    plan.unknownModes += rest.unknownMode;
    plan.notTaken += rest.notTaken;
    plan.tooFar += rest.tooFar;
    // Added after the names of the kept lines, which therefore come first in the shortened list.
    for (const std::string& name : rest.unreceivableNames)
        AddName(plan.unreceivableModeNames, name);
    for (const std::string& name : rest.unknownNames)
        AddName(plan.unknownModeNames, name);
    // Has to come last: it needs the final set of written rows to know which tags of the image
    // remain.
    MakeTagsUnique(mem, taken, tagGiven, plan);
    return plan;
}

std::vector<int> ApplyImport(const ImportPlan& plan, Image& mem) {
    std::vector<int> rows;
    rows.reserve(plan.channels.size());
    for (const PlannedChannel& p : plan.channels) {
        const int b = RowBank(p.row), m = RowMemnumber(p.row);
        // As the grid writes a channel in use: the flag byte from 0, then the four fields.
        SetMemByte(mem, b, m, 0);
        SetMemFreq(mem, b, m, p.channel.freq);
        SetMemTag(mem, b, m, p.channel.tag);
        SetMode(mem, b, m, p.channel.mode);
        SetPref(mem, b, m, p.channel.pref ? "On" : "Off");
        rows.push_back(p.row);
    }
    // The plan is in order of placement, and Replace can send a later line to a lower row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::string> ImportSummaryLines(const ImportPlan& plan, const std::string& fileName,
                                            bool done, const Translator& tr) {
    std::vector<std::string> lines;
    // Counts channels, not lines: several lines that ended on one row count once.
    const int n = static_cast<int>(plan.channels.size());
    std::string first =
        n == 0
            ? (done ? Say(tr, kContext, QT_TRANSLATE_NOOP("ImportPlan", "Nothing imported from %1"),
                          {fileName})
                    : Say(tr, kContext,
                          QT_TRANSLATE_NOOP("ImportPlan", "Nothing to import from %1"), {fileName}))
        : done ? SayCount(tr, kContext,
                          {"Imported 1 channel from %1",
                           QT_TRANSLATE_N_NOOP("ImportPlan", "Imported %n channels from %1")},
                          n, {fileName})
               : SayCount(tr, kContext,
                          {"Will import 1 channel from %1",
                           QT_TRANSLATE_N_NOOP("ImportPlan", "Will import %n channels from %1")},
                          n, {fileName});
    if (n > 0) {
        // Starting from opposite ends lets the first channel set both. They are only the outermost
        // rows; with Replace, rows between them may be left untouched.
        int low = kChannels, high = 1;
        for (const PlannedChannel& p : plan.channels) {
            low = std::min(low, p.row);
            high = std::max(high, p.row);
        }
        first += low == high ? Say(tr, kContext, QT_TRANSLATE_NOOP("ImportPlan", " into %1"),
                                   {CoreText(tr, RowLabel(low))})
                             : Say(tr, kContext, QT_TRANSLATE_NOOP("ImportPlan", " into %1 to %2"),
                                   {CoreText(tr, RowLabel(low)), CoreText(tr, RowLabel(high))});
    }
    if (plan.replaced > 0)
        first +=
            done ? SayCount(
                       tr, kContext,
                       {"; 1 channel in use was replaced",
                        QT_TRANSLATE_N_NOOP("ImportPlan", "; %n channels in use were replaced")},
                       plan.replaced)
                 : SayCount(
                       tr, kContext,
                       {"; 1 channel in use will be replaced",
                        QT_TRANSLATE_N_NOOP("ImportPlan", "; %n channels in use will be replaced")},
                       plan.replaced);
    lines.push_back(first + Say(tr, "Sentences", "."));
    if (plan.mixedModes > 0)
        lines.push_back(
            SayCount(tr, kContext,
                     {"1 line of mixed modes taken in its analog mode: %1",
                      QT_TRANSLATE_N_NOOP(
                          "ImportPlan", "%n lines of mixed modes taken in their analog mode: %1")},
                     plan.mixedModes, {NameList(plan.mixedModeNames, tr)}));
    if (plan.bandModes > 0)
        lines.push_back(SayCount(
            tr, kContext,
            {"1 line without a mode takes its band's mode",
             QT_TRANSLATE_N_NOOP("ImportPlan", "%n lines without a mode take their band's mode")},
            plan.bandModes));
    if (plan.skippedModes > 0)
        lines.push_back(
            SkippedLines(plan.skippedModes,
                         QT_TRANSLATE_NOOP("ImportPlan", "modes the VR-120 cannot receive: %1"), tr,
                         {NameList(plan.unreceivableModeNames, tr)}));
    if (plan.unknownModes > 0)
        lines.push_back(SkippedLines(plan.unknownModes,
                                     QT_TRANSLATE_NOOP("ImportPlan", "mode not known: %1"), tr,
                                     {NameList(plan.unknownModeNames, tr)}));
    // The notes tell an empty table from one whose lines were all left out, as left-out lines have
    // notes too.
    if (plan.notes.empty())
        lines.push_back(
            Say(tr, kContext,
                QT_TRANSLATE_NOOP("ImportPlan", "The table has no lines under its header.")));
    // The same counter gets another reason when no frequency column was found, since then the
    // table's layout is the cause and not its values.
    if (plan.skippedFrequency > 0)
        lines.push_back(SkippedLines(
            plan.skippedFrequency,
            plan.frequencyColumn
                ? QT_TRANSLATE_NOOP("ImportPlan", "no frequency the VR-120 can tune")
                : QT_TRANSLATE_NOOP("ImportPlan", "no column of the table holds the frequency"),
            tr));
    if (plan.heldSkipped > 0)
        lines.push_back(
            SkippedLines(plan.heldSkipped,
                         QT_TRANSLATE_NOOP("ImportPlan", "frequency already in a channel"), tr));
    if (plan.noRoom > 0)
        lines.push_back(SkippedLines(plan.noRoom,
                                     QT_TRANSLATE_NOOP("ImportPlan", "no channel left after %1"),
                                     tr, {CoreText(tr, RowLabel(kChannels))}));
    if (plan.notChosen > 0)
        lines.push_back(SayCount(tr, kContext,
                                 {"1 line left out by choice",
                                  QT_TRANSLATE_N_NOOP("ImportPlan", "%n lines left out by choice")},
                                 plan.notChosen));
    if (plan.notTaken > 0) {
        std::string values;
        for (const std::string& value : plan.filter.values)
            values += (values.empty() ? "" : Say(tr, kContext, ", ")) + CoreText(tr, value);
        lines.push_back(SayCount(
            tr, kContext,
            {"1 line left out: its %1 is none of %2",
             QT_TRANSLATE_N_NOOP("ImportPlan", "%n lines left out: their %1 is none of %2")},
            plan.notTaken, {CoreText(tr, plan.filter.column), values}));
    }
    if (plan.tooFar > 0)
        lines.push_back(
            SayCount(tr, kContext,
                     {"1 line left out: farther than %1 km",
                      QT_TRANSLATE_N_NOOP("ImportPlan", "%n lines left out: farther than %1 km")},
                     plan.tooFar, {Kilometres(plan.filter.withinKm)}));
    // Below 0 means that no distance is known, both here and in a channel's km. Channels without
    // one are passed over, and the line is left out if none has any; 3 and 12.34 give "3.0 to
    // 12.3".
    double nearest = -1, farthest = -1;
    for (const PlannedChannel& p : plan.channels)
        if (p.channel.km >= 0) {
            nearest = nearest < 0 ? p.channel.km : std::min(nearest, p.channel.km);
            farthest = std::max(farthest, p.channel.km);
        }
    if (nearest >= 0)
        lines.push_back(Say(tr, kContext,
                            QT_TRANSLATE_NOOP("ImportPlan", "Distances from %1 to %2 km."),
                            {Kilometres(nearest), Kilometres(farthest)}));
    // The encoding, when the file was not UTF-8.
    if (plan.encoding == TableEncoding::Utf16LE || plan.encoding == TableEncoding::Utf16BE ||
        plan.encoding == TableEncoding::Windows1252)
        lines.push_back(Say(tr, kContext, QT_TRANSLATE_NOOP("ImportPlan", "Text read as %1."),
                            {TableEncodingName(plan.encoding)}));
    return lines;
}

} // namespace de120
