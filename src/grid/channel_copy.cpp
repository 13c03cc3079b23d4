/*
 * Plans and carries out the copying of channel records into another image, and words the result.
 * PlanChannelCopy only reads the target and settles a row for each channel it takes, counting
 * those it leaves out; ApplyChannelCopy then writes that plan without checking anything again, so
 * the target should not change between the two. ChannelCopySummaryLines reads the same plan for
 * the text before and after the copy, which keeps both in step.
 */
#include "grid/channel_copy.h"

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/number_value.h"

#include <algorithm>
#include <unordered_map>

namespace de120 {

namespace {

constexpr const char* kContext = "ChannelCopy";

// The frequency text serves as the key for finding held channels. ChannelRecordFreq also gets its
// text from GetMemFreq, so the same frequency gives the same text on both sides.
std::string TargetFreq(const Image& mem, int row) {
    return GetMemFreq(mem, RowBank(row), RowMemnumber(row));
}

bool InUse(const Image& mem, int row) {
    return NumberValue(TargetFreq(mem, row)) != 0;
}

// Returns 0 when all rows are in use, which no real row can be, as rows start at 1.
int FirstEmpty(const Image& mem) {
    for (int row = 1; row <= kChannels; ++row)
        if (!InUse(mem, row)) return row;
    return 0;
}

} // namespace

ChannelCopyPlan PlanChannelCopy(const Image& target, const std::vector<ChannelRecord>& channels,
                                const ChannelCopyOptions& options) {
    ChannelCopyPlan plan;
    // A first row past the end is pulled back to the last channel. With none given and the target
    // full, firstRow stays 0.
    plan.firstRow =
        options.firstRow > 0 ? std::min(options.firstRow, kChannels) : FirstEmpty(target);
    // The target's channels by frequency text, for the frequencies already held.
    std::unordered_map<std::string, int> held;
    for (int row = 1; row <= kChannels; ++row) {
        std::string freq = TargetFreq(target, row);
        // emplace keeps the entry already there, so when two target rows hold one frequency the
        // lower row is the one Replace writes over.
        if (NumberValue(freq) != 0) held.emplace(std::move(freq), row);
    }
    std::vector<int> entry(kChannels + 1, -1); // per row, its entry in plan.channels
    // With no empty row to start at, next begins past the end: channels that need a new row count
    // as noRoom, while Replace can still write over held ones.
    int next = plan.firstRow > 0 ? plan.firstRow : kChannels + 1;
    for (const ChannelRecord& channel : channels) {
        const std::string freq = ChannelRecordFreq(channel);
        if (NumberValue(freq) == 0) {
            ++plan.notInUse;
            continue;
        }
        // Row 0 means no place found yet; only a held match under Replace sets it before the run
        // of new rows does.
        int row = 0;
        bool heldMatch = false;
        if (const auto found = held.find(freq); found != held.end()) {
            if (options.held == HeldFrequency::Skip) {
                ++plan.heldSkipped;
                continue;
            }
            if (options.held == HeldFrequency::Replace) {
                row = found->second;
                heldMatch = true;
            }
        }
        if (row == 0) {
            if (next > kChannels) {
                ++plan.noRoom;
                continue;
            }
            // The run takes row after row, whether in use or not. From row 639, three new channels
            // get 639 and 640, and the third finds no room.
            row = next++;
        }
        const auto at = static_cast<std::size_t>(row);
        // A row can come up twice under Replace: a held match goes to row 5, say, and the run from
        // the first row reaches row 5 later. The later channel takes over the existing entry, so
        // each row appears once in the plan and replaced counts it once. A held match noted
        // earlier stays noted.
        if (entry[at] >= 0) {
            PlannedCopy& earlier = plan.channels[static_cast<std::size_t>(entry[at])];
            earlier.channel = channel;
            earlier.heldMatch = earlier.heldMatch || heldMatch;
            continue;
        }
        PlannedCopy planned;
        planned.row = row;
        planned.channel = channel;
        planned.heldMatch = heldMatch;
        // Asks the target as it was before the copy, since nothing is written while planning.
        planned.replacesInUse = InUse(target, row);
        if (planned.replacesInUse) ++plan.replaced;
        entry[at] = static_cast<int>(plan.channels.size());
        plan.channels.push_back(planned);
        // Later channels count it as held too: Skip leaves out a repeat among the chosen.
        held.emplace(freq, row);
    }
    return plan;
}

std::vector<int> ApplyChannelCopy(const ChannelCopyPlan& plan, Image& mem) {
    std::vector<int> rows;
    rows.reserve(plan.channels.size());
    for (const PlannedCopy& p : plan.channels) {
        WriteChannelRecord(mem, p.row, p.channel);
        rows.push_back(p.row);
    }
    // Replace can send channels to rows outside the run, so the plan's order need not be rising.
    // No row repeats, because planning merged them.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::string> ChannelCopySummaryLines(const ChannelCopyPlan& plan,
                                                 const std::string& source, bool done,
                                                 const Translator& tr) {
    std::vector<std::string> lines;
    const int n = static_cast<int>(plan.channels.size());
    std::string first =
        n == 0 ? (done ? Say(tr, kContext,
                             QT_TRANSLATE_NOOP("ChannelCopy", "Nothing copied from %1"), {source})
                       : Say(tr, kContext,
                             QT_TRANSLATE_NOOP("ChannelCopy", "Nothing to copy from %1"), {source}))
        : done ? SayCount(tr, kContext,
                          {"Copied 1 channel from %1",
                           QT_TRANSLATE_N_NOOP("ChannelCopy", "Copied %n channels from %1")},
                          n, {source})
               : SayCount(tr, kContext,
                          {"Will copy 1 channel from %1",
                           QT_TRANSLATE_N_NOOP("ChannelCopy", "Will copy %n channels from %1")},
                          n, {source});
    if (n > 0) {
        // Starting from the opposite ends lets the first planned row set both bounds. They name
        // the lowest and highest row written; with Replace, rows in between may be untouched.
        int low = kChannels, high = 1;
        for (const PlannedCopy& p : plan.channels) {
            low = std::min(low, p.row);
            high = std::max(high, p.row);
        }
        first += low == high ? Say(tr, kContext, QT_TRANSLATE_NOOP("ChannelCopy", " into %1"),
                                   {CoreText(tr, RowLabel(low))})
                             : Say(tr, kContext, QT_TRANSLATE_NOOP("ChannelCopy", " into %1 to %2"),
                                   {CoreText(tr, RowLabel(low)), CoreText(tr, RowLabel(high))});
    }
    if (plan.replaced > 0)
        first += done ? SayCount(tr, kContext,
                                 {"; 1 channel in use was replaced",
                                  QT_TRANSLATE_N_NOOP("ChannelCopy",
                                                      "; %n channels in use were replaced")},
                                 plan.replaced)
                      : SayCount(tr, kContext,
                                 {"; 1 channel in use will be replaced",
                                  QT_TRANSLATE_N_NOOP("ChannelCopy",
                                                      "; %n channels in use will be replaced")},
                                 plan.replaced);
    lines.push_back(first + Say(tr, "Sentences", "."));
    if (plan.heldSkipped > 0)
        lines.push_back(
            SayCount(tr, kContext,
                     {"1 channel skipped: frequency already in a channel",
                      QT_TRANSLATE_N_NOOP("ChannelCopy",
                                          "%n channels skipped: frequency already in a channel")},
                     plan.heldSkipped));
    if (plan.noRoom > 0)
        lines.push_back(SayCount(
            tr, kContext,
            {"1 channel skipped: no channel left after %1",
             QT_TRANSLATE_N_NOOP("ChannelCopy", "%n channels skipped: no channel left after %1")},
            plan.noRoom, {CoreText(tr, RowLabel(kChannels))}));
    // Says why nothing is copied only when empty rows are the sole reason; otherwise the lines
    // above already explain it. An empty choice gets no such line.
    if (n == 0 && plan.notInUse > 0 && plan.heldSkipped == 0 && plan.noRoom == 0)
        lines.push_back(Say(tr, kContext,
                            QT_TRANSLATE_NOOP("ChannelCopy", "The chosen rows hold no channel.")));
    return lines;
}

} // namespace de120
