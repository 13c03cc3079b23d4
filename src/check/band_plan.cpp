#include "check/band_plan.h"

#include "base/core_texts.h"

#include <iterator>

namespace de120 {

namespace {

// Sources: the ITU Radio Regulations, Article 5 (Table of Frequency Allocations), for the
// broadcasting, aeronautical mobile (R) and maritime mobile allocations; Appendix 18 for the
// maritime VHF channels (156-162.05 MHz); the US NOAA Weather Radio channels (162.400-162.550
// MHz); the land-mobile bands of the national tables (US 47 CFR Part 90, CEPT ERC Report 25);
// ERC Decision (98)25 for PMR446; the IARU band plans for the 2 m and 70 cm amateur bands.
// A new band is one line; the narrowest band holding a frequency decides.
constexpr Band kBands[] = {
    {QT_TRANSLATE_NOOP("BandPlan", "below 30 MHz"), "", 0.0, 30.0, ModeRule::NotWFM},
    {QT_TRANSLATE_NOOP("BandPlan", "broadcast AM"), QT_TRANSLATE_NOOP("BandMap", "AM broadcast"),
     0.53, 1.71, ModeRule::AM},
    {QT_TRANSLATE_NOOP("BandPlan", "land-mobile VHF low"), "", 30.0, 50.0, ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "FM broadcast"), QT_TRANSLATE_NOOP("BandMap", "FM broadcast"),
     87.5, 108.0, ModeRule::WFM},
    {QT_TRANSLATE_NOOP("BandPlan", "aeronautical"), QT_TRANSLATE_NOOP("BandMap", "aviation"), 108.0,
     137.0, ModeRule::AM},
    {QT_TRANSLATE_NOOP("BandPlan", "amateur 2 m"), QT_TRANSLATE_NOOP("BandMap", "amateur 2 m"),
     144.0, 148.0, ModeRule::None},
    {QT_TRANSLATE_NOOP("BandPlan", "land-mobile VHF high"), "", 138.0, 174.0, ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "marine VHF"), QT_TRANSLATE_NOOP("BandMap", "marine"), 156.0,
     162.05, ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "NOAA weather"), QT_TRANSLATE_NOOP("BandMap", "NOAA"), 162.4,
     162.55, ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "land-mobile UHF"), "", 406.1, 512.0, ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "amateur 70 cm"), QT_TRANSLATE_NOOP("BandMap", "amateur 70 cm"),
     420.0, 450.0, ModeRule::None},
    {QT_TRANSLATE_NOOP("BandPlan", "PMR446"), QT_TRANSLATE_NOOP("BandMap", "PMR446"), 446.0, 446.2,
     ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "land-mobile 800 MHz"), "", 851.0, 869.0, ModeRule::NFM},
    {QT_TRANSLATE_NOOP("BandPlan", "land-mobile 900 MHz"), "", 935.0, 940.0, ModeRule::NFM},
};

} // namespace

std::span<const Band> BandPlan() {
    return kBands;
}

const Band* RuleBandAt(double mhz) {
    const Band* best = nullptr;
    for (const Band& band : kBands) {
        if (band.rule == ModeRule::None || mhz < band.lowMHz || mhz > band.highMHz) continue;
        if (!best || band.highMHz - band.lowMHz < best->highMHz - best->lowMHz) best = &band;
    }
    return best;
}

std::string_view RuleModeText(ModeRule rule) {
    switch (rule) {
    case ModeRule::AM:
        return "AM";
    case ModeRule::NFM:
        return "NFM";
    case ModeRule::WFM:
        return "WFM";
    default:
        return {};
    }
}

std::string_view ExpectedMode(double mhz) {
    const Band* band = RuleBandAt(mhz);
    const std::string_view mode = band ? RuleModeText(band->rule) : std::string_view();
    return mode.empty() ? std::string_view("NFM") : mode;
}

} // namespace de120
