// Channels carried into an open document, each as one undo step there: a copy from another image
// at a chosen first channel (the Copy Channels To command, de120 copy), and channels put at their
// own rows or shifted as a block (a paste of channel records).
#pragma once

#include "document/document.h"
#include "grid/channel_copy.h"
#include "grid/channel_records.h"

#include <string>
#include <vector>

namespace de120 {

// The undo step name a copy records.
inline constexpr const char* kCopyChannelsStep = "Copy Channels";

// Plans the copy on the target as it stands and applies it as one undo step called stepName.
// Returns the plan applied (nothing changes when it places no channel).
ChannelCopyPlan CopyChannelsInto(Document& target, const std::vector<ChannelRecord>& channels,
                                 const ChannelCopyOptions& options,
                                 const std::string& stepName = kCopyChannelsStep);

// Writes each channel, every byte, at its own row plus shift (rows past 640 or before 1
// dropped), as one undo step called stepName. Returns the rows written (empty when none).
RowSpan PutChannels(Document& target, const std::vector<ChannelRecord>& channels, int shift,
                    const std::string& stepName);

} // namespace de120
