// The band plan the channel check and the band map share: frequency ranges with the mode a
// receiver is expected to use there and the name the map writes along its axis.
#pragma once

#include <span>
#include <string_view>

namespace de120 {

// What a band says about the mode of a channel inside it.
enum class ModeRule {
    None,   // nothing (a band named on the map only)
    AM,     // AM expected
    NFM,    // NFM expected
    WFM,    // WFM expected
    NotWFM, // any mode but WFM
};

struct Band {
    std::string_view name;    // "aeronautical", as findings and the map name it
    std::string_view mapName; // the map's label (context "BandMap"), empty: not named there
    double lowMHz;            // inclusive
    double highMHz;           // inclusive
    ModeRule rule;
};

// Every band, in no particular order; where bands overlap the narrowest one holding a
// frequency decides its mode.
std::span<const Band> BandPlan();

// The narrowest band with a mode rule that holds mhz, or nullptr.
const Band* RuleBandAt(double mhz);

// The mode a new channel at mhz is given: the band plan's AM, NFM or WFM, else "NFM".
std::string_view ExpectedMode(double mhz);

// "AM", "NFM", "WFM" for a rule that names one mode; empty otherwise.
std::string_view RuleModeText(ModeRule rule);

} // namespace de120
