// Where the channels of a table go in an image, worked out before anything changes: the plan
// says which channel each line fills, what it replaces, and what is left out and why.
// ApplyImport then makes the change in one go.
#pragma once

#include "base/core_texts.h"
#include "grid/held_frequency.h"
#include "image/image.h"
#include "tables/channel_table.h"

#include <optional>
#include <string>
#include <vector>

namespace de120 {

struct ImportOptions {
    int firstRow = 0; // grid row 1..640 of the first channel; 0: the first empty channel
    HeldFrequency held = HeldFrequency::Skip;
    std::vector<bool> chosen; // per table line; empty chooses every line
    // Per table line, a tag the user gave instead of the made one (taken as it is); empty or
    // shorter: the made tags.
    std::vector<std::optional<std::string>> tags;
};

struct PlannedChannel {
    int row = 0;                // grid row 1..640
    TableChannel channel;       // what goes there
    bool replacesInUse = false; // the row held a channel in use that this replaces
};

// What became of one line of the table.
enum class LineFate { Placed, NotChosen, Mode, Frequency, Duplicate, NoRoom, Filtered };
struct LineNote {
    LineFate fate = LineFate::Placed;
    int row = 0;     // the grid row, for a placed line
    std::string tag; // the tag it gets there
};

struct ImportPlan {
    int firstRow = 0; // the row the block starts at (0 when the image has no empty channel)
    std::vector<PlannedChannel> channels;
    int replaced = 0;            // channels in use that will be written over
    int heldSkipped = 0;         // lines left out: their frequency is in the image already
    int skippedModes = 0;        // lines left out: a mode the VR-120 cannot receive
    int skippedFrequency = 0;    // lines left out: no frequency, or one the VR-120 cannot tune
    int notChosen = 0;           // lines the user left out
    int noRoom = 0;              // lines past the last channel
    bool frequencyColumn = true; // the table was read with a frequency column
    TableEncoding encoding = TableEncoding::Text; // the table's
    int unknownModes = 0;                         // lines left out: a mode word not known
    int notTaken = 0, tooFar = 0; // lines the filter left out: its column's value, the distance
    TableFilter filter;           // the filter the table was read with
    int mixedModes = 0;           // placed lines of mixed modes, taken in their analog mode
    int bandModes = 0;            // placed lines with an empty mode, given their band's
    // The modes as the table writes them, each once, in the order first met: those that cannot
    // be received, those not known, and the mixed ones taken.
    std::vector<std::string> unreceivableModeNames, unknownModeNames, mixedModeNames;
    std::vector<LineNote> notes; // one per line of the reading
};

// The first channel not in use (grid row), or 0 when every channel is in use.
int FirstEmptyRow(const Image& mem);

// The plan for the table's lines in the image. A made tag that another channel of the image (one
// the plan leaves) or an earlier line of the plan holds gets a digit at its end ("FIRE" ->
// "FIRE2"); a tag the user gave is taken as it is.
ImportPlan PlanImport(const Image& mem, const TableReading& reading, const ImportOptions& options);

// Writes the plan's channels into the image (each channel written afresh: frequency, tag, mode,
// pref). Returns the grid rows written.
std::vector<int> ApplyImport(const ImportPlan& plan, Image& mem);

// What the plan does, as the dialog and de120 say it:
// "Imported 57 channels from list.csv into Bank 2 - 0 to Bank 2 - 56; 7 channels in use
// replaced." then, one a line, what was left out:
// "12 lines skipped: modes the VR-120 cannot receive: DMR, P25".
// When nothing is (to be) imported the first line says so ("Nothing imported from list.csv.")
// and the lines after it say why.
// Worded by translator (fileName in its encoding).
std::vector<std::string> ImportSummaryLines(const ImportPlan& plan, const std::string& fileName,
                                            bool done, const Translator& translator = {});

} // namespace de120
