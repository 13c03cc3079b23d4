// The band map as data: every channel in use as a mark on a logarithmic frequency axis, one lane
// per bank, the search-band limits as spans, the band plan's names along the axis, the axis
// ticks. Positions are in pixels of a map of a given size; the painter (QPainter) and the SVG
// writer only draw what the layout says, so both show the same map.
#pragma once

#include "base/core_texts.h"
#include "image/image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace de120 {

// The frequencies shown, in MHz; the whole map is 0.1 to 1300 MHz.
struct BandMapView {
    double lowMHz = 0.1;
    double highMHz = 1300.0;
};
inline constexpr double kBandMapLowMHz = 0.1;
inline constexpr double kBandMapHighMHz = 1300.0;
// The size of the map de120 bandmap writes, in pixels.
inline constexpr double kBandMapFileWidth = 1200;
inline constexpr double kBandMapFileHeight = 440;

enum class MarkMode { NFM, WFM, AM, None };

struct BandMapMark {
    int row = 0; // grid row 1..640
    double x = 0, top = 0, bottom = 0;
    MarkMode mode = MarkMode::None;
    bool duplicate = false; // another channel holds the same frequency
    std::string label;      // "Bank 2 - 5  FIRE  154.43000 NFM"
};

struct BandMapSpan {
    int searchRow = 0; // 0..8
    double left = 0, right = 0, top = 0, bottom = 0;
    bool reversed = false; // lower limit above the upper one
    std::string label;     // "L03 150.00000-174.00000"
};

struct BandMapBandName {
    double left = 0, right = 0;
    std::string name; // "aviation", UTF-8
    double nameY = 0; // baseline of its name, centred over the band; 0: no room for it
};

struct BandMapTick {
    double x = 0;
    std::string text; // "100 MHz", empty for a minor tick
};

// A key to the mark colours, in the corner above the lane names.
struct BandMapLegendItem {
    double x = 0, y = 0; // the swatch's top left, 8 x 8 px; its text follows at x + 12
    MarkMode mode = MarkMode::None;
    std::string text; // "NFM"
};

struct BandMapLane {
    double top = 0, bottom = 0;
    std::string name; // "Bank 0" ... "Bank 9", "Search", UTF-8
};

struct BandMapLayout {
    double width = 0, height = 0;
    double plotLeft = 0, plotRight = 0, plotTop = 0, plotBottom = 0;
    double tickTextY = 0; // baseline of the tick texts
    BandMapView view;
    std::vector<BandMapLane> lanes; // ten banks, then the search bands
    std::vector<BandMapMark> marks; // in grid order
    std::vector<BandMapSpan> spans;
    // Those at least partly in view; a name that finds no room in the name rows is left out
    // until the view is zoomed in.
    std::vector<BandMapBandName> bands;
    std::vector<BandMapTick> ticks;
    std::vector<BandMapLegendItem> legend;
    int channelsInUse = 0;
};

// Colours as 0xRRGGBB.
struct BandMapPalette {
    std::uint32_t background, text, grid, laneShade, bandShade, nfm, wfm, am, none, duplicate, span,
        reversedSpan;
};
BandMapPalette LightBandMapPalette();
BandMapPalette DarkBandMapPalette();
std::uint32_t MarkColour(const BandMapPalette& palette, MarkMode mode);

// The width of a band name (UTF-8) in the map's 10 px font; without one, about 6 px a column.
using BandMapTextWidth = std::function<double(const std::string& text)>;

// The lanes are at least kBandMapLaneHeight high, room for a lane's name in the 10 px font; a
// map lower than BandMapMinimumHeight() is laid out that high all the same.
inline constexpr double kBandMapLaneHeight = 14;
double BandMapMinimumHeight();

// The lane and band names are worded by tr (UTF-8; empty: English), and placed by their
// worded length (textWidth, where given).
BandMapLayout LayoutBandMap(const Image& mem, double width, double height,
                            const BandMapView& view = {}, const Translator& tr = {},
                            const BandMapTextWidth& textWidth = {});

// Pixel x of a frequency and back, on the layout's axis.
double BandMapX(const BandMapLayout& layout, double mhz);
double BandMapFrequency(const BandMapLayout& layout, double x);

// The view zoomed by factor (2 shows half the range) around mhz, which stays where it is on the
// axis; kept within 0.1 to 1300 MHz and no narrower than 0.01 MHz.
BandMapView ZoomBandMap(const BandMapView& view, double mhz, double factor);

// The mark at a point (within a few pixels across, inside its lane), -1 when none: the index
// into layout.marks.
int BandMapMarkAt(const BandMapLayout& layout, double x, double y);

// The map as an SVG document.
std::string BandMapSvg(const BandMapLayout& layout, const BandMapPalette& palette);

} // namespace de120
