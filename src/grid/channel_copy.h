// Channels of one image carried into another at a chosen first channel, every byte as the source
// holds it. As the table import places its lines: the channels in use among the chosen ones, in
// order, one after the other from the first channel; a channel whose frequency the target holds
// already is left out, taken as well, or written over that channel (HeldFrequency). The plan is
// worked out first (the dialog shows it), then applied in one go.
#pragma once

#include "base/core_texts.h"
#include "grid/channel_records.h"
#include "grid/held_frequency.h"
#include "image/image.h"

#include <string>
#include <vector>

namespace de120 {

struct ChannelCopyOptions {
    int firstRow = 0; // grid row 1..640 of the first channel written; 0: the first empty channel
    HeldFrequency held = HeldFrequency::Skip;
};

struct PlannedCopy {
    int row = 0;                // the grid row 1..640 of the target it goes to
    ChannelRecord channel;      // what goes there (row: where it came from)
    bool replacesInUse = false; // the row held a channel in use that this writes over
    bool heldMatch = false;     // written over the channel holding its frequency (Replace)
};

struct ChannelCopyPlan {
    int firstRow = 0; // the row the block starts at (0 when the target has no empty channel)
    std::vector<PlannedCopy> channels;
    int replaced = 0;    // channels in use of the target that will be written over
    int heldSkipped = 0; // channels left out: their frequency is in the target already
    int noRoom = 0;      // channels past the last channel of the target
    int notInUse = 0;    // chosen rows without a channel in use: nothing to carry
};

// The plan for carrying the chosen channels (any rows, in the order given) into target. A later
// channel for the same row wins; Skip also leaves out a repeat within the chosen channels.
ChannelCopyPlan PlanChannelCopy(const Image& target, const std::vector<ChannelRecord>& channels,
                                const ChannelCopyOptions& options);

// Writes the plan's channels into the image, each byte as planned. Returns the grid rows written,
// rising.
std::vector<int> ApplyChannelCopy(const ChannelCopyPlan& plan, Image& mem);

// What the plan does, as the dialog and de120 say it: "Copied 12 channels from radio.120 into
// Bank 2 - 0 to Bank 2 - 11; 3 channels in use were replaced." (done) or "Will copy ...", then,
// one a line, what is left out: "2 channels skipped: frequency already in a channel".
// Worded by translator (source in its encoding).
std::vector<std::string> ChannelCopySummaryLines(const ChannelCopyPlan& plan,
                                                 const std::string& source, bool done,
                                                 const Translator& translator = {});

} // namespace de120
