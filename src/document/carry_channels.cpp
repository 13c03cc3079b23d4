/*
 * Puts channel records into an open document through Document::edit, so that a whole copy or paste
 * is a single undo step. The rows are worked out first, and when none is hit the document is not
 * touched.
 */
#include "document/carry_channels.h"

#include <algorithm>

namespace de120 {

ChannelCopyPlan CopyChannelsInto(Document& target, const std::vector<ChannelRecord>& channels,
                                 const ChannelCopyOptions& options, const std::string& stepName) {
    ChannelCopyPlan plan = PlanChannelCopy(target.image(), channels, options);
    if (!plan.channels.empty())
        target.edit(stepName, [&](Image& mem) { ApplyChannelCopy(plan, mem); });
    return plan;
}

RowSpan PutChannels(Document& target, const std::vector<ChannelRecord>& channels, int shift,
                    const std::string& stepName) {
    RowSpan rows;
    for (const ChannelRecord& channel : channels) {
        const int row = channel.row + shift;
        if (row < 1 || row > kLastChannelRow) continue;
        // The first row hit sets the start, later ones only widen the span: rows 3 and 7 with
        // shift 2 give 5 to 9.
        rows.first = rows.empty() ? row : std::min(rows.first, row);
        rows.last = std::max(rows.last, row);
    }
    if (rows.empty()) return rows;
    target.edit(stepName, [&](Image& mem) {
        for (const ChannelRecord& channel : channels)
            WriteChannelRecord(mem, channel.row + shift, channel);
    });
    return rows;
}

} // namespace de120
