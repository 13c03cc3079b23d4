/*
 * Turns the channels and search limits of a memory image into the geometry of a frequency chart,
 * and that geometry into SVG text. LayoutBandMap works out positions and labels for one view and
 * size; BandMapSvg and BandMapMarkAt only read the result, so the picture and the hit test agree.
 * Frequencies lie on a logarithmic axis, with BandMapX going one way and BandMapFrequency back.
 * ZoomBandMap returns a new view, for which a new layout has to be made. Colours come in only when
 * drawing.
 */
#include "bandmap/band_map_layout.h"

#include "check/band_plan.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/number_value.h"
#include "settings/limit_search.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace de120 {

namespace {

// The left margin holds the lane names and the legend, which start at x = 4. The bottom margin
// holds the tick texts, whose baseline is 16 px below the plot.
constexpr double kLeftMargin = 64, kRightMargin = 12, kBottomMargin = 24;
// The band names: three rows of 11 px above the lanes; a name is about 6 px a character wide
// in the 10 px font (an estimate: the layout knows no font).
constexpr int kNameRows = 3;
constexpr double kNameRowHeight = 11, kNameCharWidth = 6;
constexpr double kTopMargin = kNameRows * kNameRowHeight + 4;
// The gap between a mark and the edges of its lane. BandMapMarkAt adds it back, so the whole
// height of the lane can be hit.
constexpr double kMarkPad = 2;
constexpr double kMarkHitDistance = 4;

MarkMode ModeOf(const std::string& mode) {
    if (mode == "NFM") return MarkMode::NFM;
    if (mode == "WFM") return MarkMode::WFM;
    if (mode == "AM") return MarkMode::AM;
    return MarkMode::None;
}

// "100 kHz", "2 MHz", "1 GHz": m x 10^k MHz, k >= -1, without the locale's help.
std::string TickText(int m, int k) {
    // The layout calls this with k from -1 to 3, so this case is k = -1, where 3 gives "300 kHz".
    // In the last case m = 5 and k = 2 give "500 MHz".
    if (k < 0) return std::to_string(m * 100) + " kHz";
    if (k >= 3) return std::to_string(m) + " GHz";
    int value = m;
    for (int i = 0; i < k; ++i)
        value *= 10;
    return std::to_string(value) + " MHz";
}

std::string Hex(std::uint32_t rgb) {
    static const char* digits = "0123456789abcdef";
    std::string s = "#";
    // Takes six hex digits from the top down, starting with bits 20 to 23, so leading zeros are
    // kept and anything above 24 bits is ignored.
    for (int shift = 20; shift >= 0; shift -= 4)
        s.push_back(digits[(rgb >> shift) & 0xF]);
    return s;
}

std::string Num(double v) {
    // One decimal, no locale.
    const long long tenths = std::llround(v * 10);
    std::string s = std::to_string(tenths / 10);
    // Whole-number division loses the sign between -1 and 0: -0.3 gives -3 tenths, and -3 / 10 is
    // 0, so the minus is put back by hand. At -12.5 the whole part is already "-12", and llabs
    // keeps a second minus out of the fraction. A zero fraction is left out, so 12.0 becomes "12".
    if (tenths < 0 && tenths / 10 == 0) s = "-0";
    const long long frac = std::llabs(tenths % 10);
    if (frac) s += "." + std::to_string(frac);
    return s;
}

std::string Xml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Latin-1 to UTF-8, as the image's single-byte texts are.
            if (static_cast<unsigned char>(c) >= 0x80) {
                const unsigned char u = static_cast<unsigned char>(c);
                out.push_back(static_cast<char>(0xC0 | (u >> 6)));
                out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                // Control characters below 0x20 reach neither branch and are dropped, because XML
                // 1.0 does not allow most of them.
                out.push_back(c);
            }
        }
    }
    return out;
}

// Character widths of a UTF-8 name: a Latin letter one, a character of several bytes (a kana,
// a kanji, an accented letter) two, which errs on the side of room.
double NameColumns(const std::string& name) {
    double columns = 0;
    // Bytes from 0x80 to 0xBF continue a character and add nothing; only its first byte counts. A
    // kana of three bytes therefore gives 2, not 6.
    for (unsigned char c : name)
        if (c < 0x80)
            columns += 1;
        else if (c >= 0xC0)
            columns += 2;
    return columns;
}

} // namespace

BandMapPalette LightBandMapPalette() {
    // The values go to the palette's members by position, so a change to the order of those
    // members has to be made in both palettes.
    return {0xffffff, 0x202020, 0xc8c8c8, 0xf2f4f7, 0xe3ecf7, 0x1f5fbf,
            0x2e8b3a, 0xd9730d, 0x808080, 0xd01010, 0x7a5cc4, 0xd01010};
}

BandMapPalette DarkBandMapPalette() {
    return {0x1e1f22, 0xe0e0e0, 0x4a4d52, 0x26282c, 0x2b3440, 0x6fa8ff,
            0x6fd67f, 0xffa94d, 0xa0a0a0, 0xff5c5c, 0xb59cff, 0xff5c5c};
}

std::uint32_t MarkColour(const BandMapPalette& palette, MarkMode mode) {
    switch (mode) {
    case MarkMode::NFM:
        return palette.nfm;
    case MarkMode::WFM:
        return palette.wfm;
    case MarkMode::AM:
        return palette.am;
    // Leaves the switch for the common return below, which also catches a value outside the
    // enumeration. Without a default label, compilers that check switches can point out a mode
    // that was added but not handled.
    case MarkMode::None:
        break;
    }
    return palette.none;
}

// Needs a view with 0 < low < high and the plot edges already set. With a view of 1 to 100 MHz and
// a plot from 64 to 264, 10 MHz lies halfway, at 164. A frequency outside the view gives an x
// outside the plot, so callers clip first; the lower bound of 1e-6 only keeps the logarithm
// finite.
double BandMapX(const BandMapLayout& layout, double mhz) {
    const double lo = std::log(layout.view.lowMHz), hi = std::log(layout.view.highMHz);
    const double f = std::log(std::max(mhz, 1e-6));
    return layout.plotLeft + (f - lo) / (hi - lo) * (layout.plotRight - layout.plotLeft);
}

// The inverse of BandMapX: 164 in the same example gives 10 MHz again. It does not clamp either,
// so an x in the margins gives a frequency outside the view.
double BandMapFrequency(const BandMapLayout& layout, double x) {
    const double lo = std::log(layout.view.lowMHz), hi = std::log(layout.view.highMHz);
    const double t = (x - layout.plotLeft) / (layout.plotRight - layout.plotLeft);
    return std::exp(lo + t * (hi - lo));
}

// A factor above 1 narrows the view and one below 1 widens it, while the given frequency keeps its
// place on the axis. Zooming 1 to 100 MHz by 2 at 10 MHz halves both logarithmic distances and
// gives about 3.16 to 31.6 MHz. The factor must be greater than 0.
BandMapView ZoomBandMap(const BandMapView& view, double mhz, double factor) {
    const double minLog = std::log(kBandMapLowMHz), maxLog = std::log(kBandMapHighMHz);
    double lo = std::log(view.lowMHz), hi = std::log(view.highMHz);
    // A point outside the view counts as the nearer edge, so the new view still joins on to the
    // old one.
    const double c = std::clamp(std::log(mhz), lo, hi);
    double newLo = c - (c - lo) / factor, newHi = c + (hi - c) / factor;
    // No narrower than 0.01 MHz at the centre.
    const double minWidth = std::log((std::exp(c) + 0.005) / std::max(std::exp(c) - 0.005, 1e-6));
    if (newHi - newLo < minWidth) {
        // The point's share of the old width, applied to the smallest width, keeps it in the same
        // relative place at the limit too.
        const double t = (c - lo) / (hi - lo);
        newLo = c - t * minWidth;
        newHi = newLo + minWidth;
    }
    // A view that would run over an end of the map is moved, not cut, so its width survives.
    // Because the width is first held to the whole range, moving it away from one end cannot push
    // it over the other.
    const double width = std::min(newHi - newLo, maxLog - minLog);
    if (newLo < minLog) newLo = minLog, newHi = minLog + width;
    if (newHi > maxLog) newHi = maxLog, newLo = maxLog - width;
    return {std::exp(newLo), std::exp(newHi)};
}

double BandMapMinimumHeight() {
    // One lane for each bank and two lane heights for the search bands, the same division that
    // LayoutBandMap uses.
    return kTopMargin + (kBanks + 2) * kBandMapLaneHeight + kBottomMargin;
}

BandMapLayout LayoutBandMap(const Image& mem, double width, double height, const BandMapView& view,
                            const Translator& tr, const BandMapTextWidth& textWidth) {
    BandMapLayout layout;
    // The layout can be higher than asked for, so drawing has to go by layout.height. View and
    // plot edges are set before anything else because BandMapX reads them.
    height = std::max(height, BandMapMinimumHeight());
    layout.width = width;
    layout.height = height;
    layout.view = view;
    layout.plotLeft = kLeftMargin;
    // At least 1 px wide even in a very narrow window, so BandMapFrequency does not divide by
    // zero.
    layout.plotRight = std::max(kLeftMargin + 1, width - kRightMargin);
    layout.plotTop = kTopMargin;
    layout.plotBottom = height - kBottomMargin;
    layout.tickTextY = layout.plotBottom + 16;

    // Ten bank lanes, then the search bands' lane, twice as high for its nine rows.
    const double laneHeight = (layout.plotBottom - layout.plotTop) / (kBanks + 2);
    // The lane's index is the bank number, which the marks below rely on. The extra lane at the
    // end runs down to the plot's bottom and so takes up the remaining two heights.
    for (int i = 0; i <= kBanks; ++i)
        layout.lanes.push_back(
            {layout.plotTop + i * laneHeight,
             i < kBanks ? layout.plotTop + (i + 1) * laneHeight : layout.plotBottom,
             i < kBanks ? "Bank " + std::to_string(i)
                        : Say(tr, "BandMap", QT_TRANSLATE_NOOP("BandMap", "Search"))});

    // Channels.
    struct Entry {
        int row;
        double mhz;
        std::string freq;
    };
    std::vector<Entry> entries;
    entries.reserve(kChannels);
    // Counted by the frequency's text, not its value, so two channels are duplicates only when
    // their texts are identical.
    std::unordered_map<std::string, int> count;
    // A first pass over the whole memory: the counts must be complete before a mark is made, and a
    // duplicate outside the view still marks the one inside. A frequency that reads as 0 is
    // treated as an unused channel.
    for (int row = 1; row <= kChannels; ++row) {
        std::string freq = GetMemFreq(mem, RowBank(row), RowMemnumber(row));
        const double mhz = NumberValue(freq);
        if (mhz == 0) continue;
        // Has to come before the next line, which moves the text away.
        ++count[freq];
        entries.push_back({row, mhz, std::move(freq)});
    }
    // Includes channels outside the view, so zooming does not change this number.
    layout.channelsInUse = static_cast<int>(entries.size());
    for (const Entry& e : entries) {
        if (e.mhz < view.lowMHz || e.mhz > view.highMHz) continue;
        const int b = RowBank(e.row), m = RowMemnumber(e.row);
        const BandMapLane& lane = layout.lanes[static_cast<std::size_t>(b)];
        BandMapMark mark;
        mark.row = e.row;
        mark.x = BandMapX(layout, e.mhz);
        mark.top = lane.top + kMarkPad;
        mark.bottom = lane.bottom - kMarkPad;
        const std::string mode = GetMode(mem, b, m);
        mark.mode = ModeOf(mode);
        mark.duplicate = count[e.freq] > 1;
        const std::string tag = GetMemTag(mem, b, m);
        // Label, tag, frequency and mode in that order. An empty tag or mode takes its separating
        // spaces with it, so no gap is left.
        mark.label = RowLabel(e.row) + "  " + (tag.empty() ? "" : tag + "  ") + e.freq +
                     (mode.empty() ? "" : " " + mode);
        layout.marks.push_back(std::move(mark));
    }

    // Search bands.
    const BandMapLane& searchLane = layout.lanes.back();
    for (int r = 0; r < kLimitRowCount; ++r) {
        const std::string low = ReadLimitFreq(mem, LimitOffset(LimitLeftIndex(r)));
        const std::string high = ReadLimitFreq(mem, LimitOffset(LimitRightIndex(r)));
        const double a = NumberValue(low), b = NumberValue(high);
        // Both ends must be decimal numbers above 0; otherwise the row gets no bar, and its place
        // in the lane stays empty.
        if (!IsDecimalNumber(low) || !IsDecimalNumber(high) || a <= 0 || b <= 0) continue;
        BandMapSpan span;
        span.searchRow = r;
        // A row with its limits the wrong way round is still drawn between the same two
        // frequencies, but flagged so that it gets a colour of its own.
        span.reversed = a > b;
        const double lo = std::max(std::min(a, b), view.lowMHz);
        const double hi = std::min(std::max(a, b), view.highMHz);
        // Clipping a row that lies wholly outside the view crosses its ends over: 50 to 80 MHz in
        // a view of 100 to 200 gives lo = 100 and hi = 80.
        if (lo > hi) continue;
        span.left = BandMapX(layout, lo);
        // Keeps a very narrow range, or one with equal limits, visible as a 1 px bar.
        span.right = std::max(BandMapX(layout, hi), span.left + 1);
        // Nine rows share the lane, each a thin bar of its own.
        const double h = (searchLane.bottom - searchLane.top - 2 * kMarkPad) / kLimitRowCount;
        span.top = searchLane.top + kMarkPad + r * h;
        // Leaves 1 px free below each bar, unless that would make the bar thinner than 1 px.
        span.bottom = span.top + std::max(h - 1, 1.0);
        span.label = std::string(LimitRowLabel(r)) + " " + low + "-" + high;
        layout.spans.push_back(std::move(span));
    }

    // Band names and ticks.
    std::vector<BandMapBandName> named;
    for (const Band& band : BandPlan()) {
        if (band.mapName.empty() || band.highMHz < view.lowMHz || band.lowMHz > view.highMHz)
            continue;
        // Cut to the view, so the name is centred on the part of the band that can be seen. The 0
        // at the end is nameY and means that no row has been found yet.
        named.push_back({BandMapX(layout, std::max(band.lowMHz, view.lowMHz)),
                         BandMapX(layout, std::min(band.highMHz, view.highMHz)),
                         Say(tr, "BandMap", std::string(band.mapName).c_str()), 0});
    }
    // Ordered by centre, since the sum of the edges is twice the centre. The placing below needs
    // this order, because it remembers only where the last name in each row ended.
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return a.left + a.right < b.left + b.right; });
    // Each name in the lowest row where it clears the names before it.
    double rowEnd[kNameRows];
    // Far to the left, so the first name fits into an empty row even when it starts in the margin.
    std::fill(std::begin(rowEnd), std::end(rowEnd), -1e9);
    for (BandMapBandName& band : named) {
        // Half the name's width plus 2 px of air on each side. Without a measuring function a name
        // of three Latin letters gives 18 / 2 + 2 = 11.
        const double half =
            (textWidth ? textWidth(band.name) : NameColumns(band.name) * kNameCharWidth) / 2 + 2;
        const double mid = (band.left + band.right) / 2;
        // Tries the row nearest the plot first, then moves up. With half widths of 11, a name
        // centred at 100 takes y = 33 and ends at 111; one at 115 would start at 104, so it goes
        // up to y = 22. If no row has room, nameY stays 0 and the band is shaded without a name.
        for (int row = kNameRows - 1; row >= 0; --row) {
            if (mid - half < rowEnd[row]) continue;
            rowEnd[row] = mid + half;
            band.nameY = (row + 1) * kNameRowHeight;
            break;
        }
        layout.bands.push_back(band);
    }
    const std::pair<MarkMode, const char*> keys[] = {
        {MarkMode::NFM, "NFM"}, {MarkMode::WFM, "WFM"}, {MarkMode::AM, "AM"}};
    for (int i = 0; i < 3; ++i)
        layout.legend.push_back({4, 2 + i * kNameRowHeight, keys[i].first, keys[i].second});
    // When the top of the view is more than 50 times its bottom, only 1, 10, 100 and so on get a
    // text; in a narrower view the 2s and 5s get one as well.
    const bool wide = view.highMHz / view.lowMHz > 50;
    for (int k = -1; k <= 3; ++k) {
        double decade = std::pow(10.0, k);
        for (int m = 1; m <= 9; ++m) {
            const double f = m * decade;
            // The tolerance of a millionth keeps a tick that lies exactly on an edge of the view,
            // which ZoomBandMap may have shifted slightly by going through log and exp.
            if (f < view.lowMHz * 0.999999 || f > view.highMHz * 1.000001) continue;
            const bool labelled = m == 1 || (!wide && (m == 2 || m == 5));
            layout.ticks.push_back({BandMapX(layout, f), labelled ? TickText(m, k) : ""});
        }
    }
    return layout;
}

int BandMapMarkAt(const BandMapLayout& layout, double x, double y) {
    int best = -1;
    // Starts beyond the permitted distance, so the first mark within 4 px is taken.
    double bestDistance = kMarkHitDistance + 1;
    for (std::size_t i = 0; i < layout.marks.size(); ++i) {
        const BandMapMark& mark = layout.marks[i];
        if (y < mark.top - kMarkPad || y > mark.bottom + kMarkPad) continue;
        const double d = std::abs(mark.x - x);
        // Only a strictly nearer mark replaces the one found, so of several at the same distance
        // the first in channel order wins.
        if (d <= kMarkHitDistance && d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// Later shapes cover earlier ones, so the order of the loops matters: lane and band shading,
// legend and ticks come first, then search bars, channel marks and the frame. Texts that come from
// the layout go through Xml, since a stray < or & would break the document.
std::string BandMapSvg(const BandMapLayout& layout, const BandMapPalette& p) {
    std::string s;
    s.reserve(64 * 1024);
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(layout.width) + "\" height=\"" +
         Num(layout.height) + "\" viewBox=\"0 0 " + Num(layout.width) + " " + Num(layout.height) +
         "\" font-family=\"sans-serif\" font-size=\"10\">\n";
    s += "<title>VR-120 band map</title>\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(p.background) + "\"/>\n";
    const double plotW = layout.plotRight - layout.plotLeft;
    for (std::size_t i = 0; i < layout.lanes.size(); ++i) {
        const BandMapLane& lane = layout.lanes[i];
        if (i % 2 == 1)
            s += "<rect x=\"" + Num(layout.plotLeft) + "\" y=\"" + Num(lane.top) + "\" width=\"" +
                 Num(plotW) + "\" height=\"" + Num(lane.bottom - lane.top) + "\" fill=\"" +
                 Hex(p.laneShade) + "\"/>\n";
        // The y of an SVG text is its baseline; 3.5 px below the middle puts 10 px letters about
        // halfway down the lane.
        s += "<text x=\"4\" y=\"" + Num((lane.top + lane.bottom) / 2 + 3.5) + "\" fill=\"" +
             Hex(p.text) + "\">" + Xml(lane.name) + "</text>\n";
    }
    for (const BandMapBandName& band : layout.bands) {
        // Partly transparent, so the lane shading drawn before it shows through. A band too narrow
        // to see is still given 1 px.
        s += "<rect class=\"band\" x=\"" + Num(band.left) + "\" y=\"" + Num(layout.plotTop) +
             "\" width=\"" + Num(std::max(band.right - band.left, 1.0)) + "\" height=\"" +
             Num(layout.plotBottom - layout.plotTop) + "\" fill=\"" + Hex(p.bandShade) +
             "\" fill-opacity=\"0.6\"/>\n";
        // A nameY of 0 means that the layout found no free row for the name.
        if (band.nameY > 0)
            s += "<text x=\"" + Num((band.left + band.right) / 2) + "\" y=\"" + Num(band.nameY) +
                 "\" text-anchor=\"middle\" fill=\"" + Hex(p.text) + "\">" + Xml(band.name) +
                 "</text>\n";
    }
    for (const BandMapLegendItem& key : layout.legend) {
        s += "<rect x=\"" + Num(key.x) + "\" y=\"" + Num(key.y) +
             "\" width=\"8\" height=\"8\" fill=\"" + Hex(MarkColour(p, key.mode)) + "\"/>\n";
        s += "<text x=\"" + Num(key.x + 12) + "\" y=\"" + Num(key.y + 8) + "\" fill=\"" +
             Hex(p.text) + "\">" + Xml(key.text) + "</text>\n";
    }
    for (const BandMapTick& tick : layout.ticks) {
        // The line crosses the whole plot and sticks out below it, 6 px when it has a text and 3
        // px when it has none.
        s += "<line x1=\"" + Num(tick.x) + "\" y1=\"" + Num(layout.plotTop) + "\" x2=\"" +
             Num(tick.x) + "\" y2=\"" + Num(layout.plotBottom + (tick.text.empty() ? 3 : 6)) +
             "\" stroke=\"" + Hex(p.grid) + "\" stroke-width=\"" +
             (tick.text.empty() ? "0.5" : "1") + "\"/>\n";
        if (!tick.text.empty())
            s += "<text x=\"" + Num(tick.x) + "\" y=\"" + Num(layout.tickTextY) +
                 "\" text-anchor=\"middle\" fill=\"" + Hex(p.text) + "\">" + Xml(tick.text) +
                 "</text>\n";
    }
    // The title inside a shape is what viewers show as its tooltip, so the label takes no room in
    // the picture.
    for (const BandMapSpan& span : layout.spans)
        s += "<rect class=\"span\" x=\"" + Num(span.left) + "\" y=\"" + Num(span.top) +
             "\" width=\"" + Num(span.right - span.left) + "\" height=\"" +
             Num(span.bottom - span.top) + "\" fill=\"" +
             Hex(span.reversed ? p.reversedSpan : p.span) + "\"><title>" + Xml(span.label) +
             "</title></rect>\n";
    for (const BandMapMark& mark : layout.marks) {
        // Duplicates are 3 px wide and outlined. Half the width is taken off x, so both kinds stay
        // centred on their frequency: at x = 100 a duplicate starts at 98.5.
        const double w = mark.duplicate ? 3 : 2;
        s += "<rect class=\"mark\" x=\"" + Num(mark.x - w / 2) + "\" y=\"" + Num(mark.top) +
             "\" width=\"" + Num(w) + "\" height=\"" + Num(mark.bottom - mark.top) + "\" fill=\"" +
             Hex(MarkColour(p, mark.mode)) + "\"";
        if (mark.duplicate) s += " stroke=\"" + Hex(p.duplicate) + "\" stroke-width=\"1\"";
        s += "><title>" + Xml(mark.label) + "</title></rect>\n";
    }
    // Drawn last, so the frame stays unbroken where shading or marks touch the edge of the plot.
    s += "<rect x=\"" + Num(layout.plotLeft) + "\" y=\"" + Num(layout.plotTop) + "\" width=\"" +
         Num(plotW) + "\" height=\"" + Num(layout.plotBottom - layout.plotTop) +
         "\" fill=\"none\" stroke=\"" + Hex(p.grid) + "\"/>\n";
    s += "</svg>\n";
    return s;
}

} // namespace de120
