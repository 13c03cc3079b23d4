/*
 * Looks through an image's channels and search-band limits for likely mistakes, and writes chosen
 * remedies back into an image. CheckChannels decodes the channels once into an array, runs its
 * passes over that array and the limits, and sorts what they found by severity. A finding refers
 * to its place by row number and carries its fix as data, so ApplyFixes needs nothing from the
 * check but the findings. It does not test again whether a finding still holds, so the findings
 * should come from the image as it stands.
 */
#include "check/channel_check.h"

#include "check/band_plan.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/number_value.h"
#include "settings/limit_search.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace de120 {

namespace {

// The sort key of CheckChannels, lower being worse. Unusual modes and reversed bands share 0, so
// between them the order of the passes decides: modes first.
int Severity(FindingKind kind) {
    switch (kind) {
    case FindingKind::UnusualMode:
    case FindingKind::ReversedSearchBand:
        return 0;
    case FindingKind::Duplicate:
        return 1;
    case FindingKind::TagCharacters:
        return 2;
    case FindingKind::MissingTag:
        return 3;
    }
    return 4;
}

constexpr const char* kContext = "ChannelCheck";

// The two results take different routes: "no mode" is a phrase to translate, while a stored mode
// is core text that only changes its encoding.
std::string ModeOrNone(const std::string& mode, const Translator& tr) {
    return mode.empty() ? Say(tr, kContext, QT_TRANSLATE_NOOP("ChannelCheck", "no mode"))
                        : CoreText(tr, mode);
}

// One channel as the check reads it.
struct Channel {
    int row = 0;
    std::string freq; // frequency text, empty when not in use
    double mhz = 0;
    std::string mode, tag;
};

// The band's name as a finding words it.
std::string BandName(const Band& band, const Translator& tr) {
    // Say wants a terminated C string, which a string_view does not promise, hence the temporary
    // std::string; it lives until Say has returned.
    return Say(tr, "BandPlan", std::string(band.name).c_str());
}

// "%1" the channels of the bank that have a tag, "%n" the bank's other channels in use; the
// check names it only when more than half of them have one, so never with fewer than 1 of 1.
constexpr CountedText kMissingTag = {
    "no tag, while %1 of the bank's %n other channels have one",
    QT_TRANSLATE_N_NOOP("ChannelCheck",
                        "no tag, while %1 of the bank's %n other channels have one")};

} // namespace

std::string FindingFix::description() const {
    switch (kind) {
    case Kind::SetMode:
        return "Set mode to " + text;
    case Kind::SetTag:
        // The text is empty when ShowableTag kept no character of the tag.
        return text.empty() ? "Clear the tag" : "Set tag to " + text;
    case Kind::SwapLimits:
        return "Swap the limits";
    case Kind::None:
        break;
    }
    return {};
}

std::string Finding::line(const Translator& tr) const {
    // A search band's finding has row 0, which is no channel, so its label must come from
    // searchRow.
    if (kind == FindingKind::ReversedSearchBand)
        return Say(tr, kContext, QT_TRANSLATE_NOOP("ChannelCheck", "Search band %1: %2"),
                   {CoreText(tr, LimitRowLabel(searchRow)), what});
    return CoreText(tr, RowLabel(row)) + ": " + what;
}

bool ShowableTagCharacter(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case ' ':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
        return true;
    default:
        return false;
    }
}

std::string ShowableTag(const std::string& tag) {
    std::string out;
    out.reserve(tag.size());
    for (char c : tag) {
        // Upper-casing comes before the test, because ShowableTagCharacter refuses lower-case
        // letters and would drop them.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (ShowableTagCharacter(c)) out.push_back(c);
    }
    // Trimming comes last, since a dropped character can leave a space at the end: "Ab _" becomes
    // "AB " and then "AB".
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string FindingCountText(std::size_t count, const Translator& tr) {
    if (count == 0) return Say(tr, "CheckWindow", QT_TRANSLATE_NOOP("CheckWindow", "No findings."));
    return SayCount(tr, kContext,
                    {"1 finding.", QT_TRANSLATE_N_NOOP("ChannelCheck", "%n findings.")},
                    static_cast<long>(count));
}

std::vector<Finding> CheckChannels(const Image& mem, const Translator& tr) {
    std::array<Channel, kChannels> channels;
    for (int slot = 0; slot < kChannels; ++slot) {
        Channel& ch = channels[static_cast<std::size_t>(slot)];
        // Rows count from 1 and slots from 0: bank * kChannelsPerBank + m is the slot, and one
        // more is the row.
        ch.row = slot + 1;
        const int bank = slot / kChannelsPerBank, m = slot % kChannelsPerBank;
        ch.freq = GetMemFreq(mem, bank, m);
        ch.mhz = NumberValue(ch.freq);
        // The cleared frequency is the mark by which the later passes skip a channel; its mode and
        // tag stay empty as well.
        if (ch.mhz == 0) { // as the grid shows it: not in use
            ch.freq.clear();
            continue;
        }
        ch.mode = GetMode(mem, bank, m);
        ch.tag = GetMemTag(mem, bank, m);
    }

    std::vector<Finding> findings;
    // Modes against the band plan.
    for (const Channel& ch : channels) {
        if (ch.freq.empty()) continue;
        // The narrowest band with a rule decides: 1.0 MHz lies in "below 30 MHz" and in "broadcast
        // AM" (0.53 to 1.71), so AM is expected.
        const Band* band = RuleBandAt(ch.mhz);
        if (!band) continue;
        // This rule only excludes WFM. AM and NFM both satisfy it, so there is no single mode to
        // offer as a fix.
        if (band->rule == ModeRule::NotWFM) {
            if (ch.mode == "WFM")
                findings.push_back(
                    {FindingKind::UnusualMode,
                     ch.row,
                     -1,
                     Say(tr, kContext,
                         QT_TRANSLATE_NOOP("ChannelCheck", "WFM is not used %1 (use AM or NFM)"),
                         {BandName(*band, tr)}),
                     {}});
            continue;
        }
        // Never empty here: RuleBandAt passes over bands without a rule and NotWFM is dealt with
        // above, which leaves AM, NFM or WFM.
        const std::string expected(RuleModeText(band->rule));
        if (ch.mode != expected)
            findings.push_back(
                {FindingKind::UnusualMode,
                 ch.row,
                 -1,
                 Say(tr, kContext,
                     QT_TRANSLATE_NOOP("ChannelCheck", "%1 expected in the %2 band, stored as %3"),
                     {CoreText(tr, expected), BandName(*band, tr), ModeOrNone(ch.mode, tr)}),
                 {FindingFix::Kind::SetMode, expected}});
    }

    // Search bands whose lower limit lies above the upper one.
    for (int r = 0; r < kLimitRowCount; ++r) {
        const std::string low = ReadLimitFreq(mem, LimitOffset(LimitLeftIndex(r)));
        const std::string high = ReadLimitFreq(mem, LimitOffset(LimitRightIndex(r)));
        // An empty limit, or one whose digits are not decimal, bounds nothing.
        if (!IsDecimalNumber(low) || !IsDecimalNumber(high)) continue;
        // Equal limits are accepted; only a strictly higher lower limit is reported.
        if (NumberValue(low) > NumberValue(high))
            findings.push_back(
                {FindingKind::ReversedSearchBand,
                 0,
                 r,
                 Say(tr, kContext,
                     QT_TRANSLATE_NOOP("ChannelCheck",
                                       "lower limit %1 lies above the upper limit %2"),
                     {CoreText(tr, low), CoreText(tr, high)}),
                 {FindingFix::Kind::SwapLimits, {}}});
    }

    // The same frequency in several channels: each named once, with the others.
    std::unordered_map<std::string, std::vector<int>> byFreq;
    // Keyed by the frequency's text, so two channels match only when their texts are identical and
    // no floating-point comparison is involved. Rows go in ascending, which also orders the lists
    // of other channels below.
    for (const Channel& ch : channels)
        if (!ch.freq.empty()) byFreq[ch.freq].push_back(ch.row);
    for (const Channel& ch : channels) {
        if (ch.freq.empty()) continue;
        const std::vector<int>& rows = byFreq[ch.freq];
        // A channel always finds at least its own row here. With three channels on one frequency,
        // each gets a finding that names the other two.
        if (rows.size() < 2) continue;
        std::string others;
        for (int row : rows) {
            if (row == ch.row) continue;
            if (!others.empty()) others += ", ";
            others += RowLabel(row);
        }
        findings.push_back({FindingKind::Duplicate,
                            ch.row,
                            -1,
                            Say(tr, kContext, QT_TRANSLATE_NOOP("ChannelCheck", "%1 also in %2"),
                                {CoreText(tr, ch.freq), CoreText(tr, others)}),
                            {}});
    }

    // Tags with characters the receiver does not show.
    for (const Channel& ch : channels) {
        if (ch.freq.empty()) continue;
        // An empty tag passes this test and is left to the missing-tag pass.
        if (std::all_of(ch.tag.begin(), ch.tag.end(), ShowableTagCharacter)) continue;
        const std::string fixed = ShowableTag(ch.tag);
        findings.push_back(
            {FindingKind::TagCharacters,
             ch.row,
             -1,
             Say(tr, kContext,
                 QT_TRANSLATE_NOOP("ChannelCheck", "tag \"%1\" has characters the VR-120 does "
                                                   "not show"),
                 {CoreText(tr, ch.tag)}),
             {FindingFix::Kind::SetTag, fixed}});
    }

    // An empty tag where most of the bank's other channels in use have one.
    for (int bank = 0; bank < kBanks; ++bank) {
        // The whole bank is counted before any of its channels is judged, as each is measured
        // against all the others.
        int inUse = 0, tagged = 0;
        for (int m = 0; m < kChannelsPerBank; ++m) {
            const Channel& ch = channels[static_cast<std::size_t>(bank * kChannelsPerBank + m)];
            if (ch.freq.empty()) continue;
            ++inUse;
            if (!ch.tag.empty()) ++tagged;
        }
        for (int m = 0; m < kChannelsPerBank; ++m) {
            const Channel& ch = channels[static_cast<std::size_t>(bank * kChannelsPerBank + m)];
            if (ch.freq.empty() || !ch.tag.empty()) continue;
            // The channel itself is in use but has no tag, so it is taken off inUse and was never
            // in tagged. With 5 in use and 3 tagged, others is 4 and 6 > 4 reports it; with 2
            // tagged, 4 > 4 does not.
            const int others = inUse - 1;
            if (others > 0 && tagged * 2 > others)
                findings.push_back(
                    {FindingKind::MissingTag,
                     ch.row,
                     -1,
                     SayCount(tr, kContext, kMissingTag, others, {std::to_string(tagged)}),
                     {}});
        }
    }

    // The sort must be stable: within a kind it keeps the grid order in which the passes added the
    // findings.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return Severity(a.kind) < Severity(b.kind);
    });
    return findings;
}

std::vector<int> ApplyFixes(const std::vector<Finding>& findings, Image& mem) {
    std::vector<int> rows;
    for (const Finding& f : findings) {
        switch (f.fix.kind) {
        case FindingFix::Kind::None:
            // Here and after SwapLimits, continue skips the row list at the end of the loop, as no
            // channel has changed; the cases that end in break add their row.
            continue;
        case FindingFix::Kind::SetMode:
            SetMode(mem, RowBank(f.row), RowMemnumber(f.row), f.fix.text);
            break;
        case FindingFix::Kind::SetTag:
            SetMemTag(mem, RowBank(f.row), RowMemnumber(f.row), f.fix.text);
            break;
        case FindingFix::Kind::SwapLimits: {
            // The frequency fields and step fractions change places; each limit keeps its mode.
            const std::size_t a = LimitOffset(LimitLeftIndex(f.searchRow));
            const std::size_t b = LimitOffset(LimitRightIndex(f.searchRow));
            for (std::size_t i = 0; i < 3; ++i)
                std::swap(mem[a + i], mem[b + i]);
            // Both values are read before either byte is written. The top three bits of the fourth
            // byte move and the low five stay: 0x41 and 0xA2 become 0xA1 and 0x42.
            const std::uint8_t stepA = mem[a + 3] & 0xE0, stepB = mem[b + 3] & 0xE0;
            mem[a + 3] = static_cast<std::uint8_t>((mem[a + 3] & 0x1F) | stepB);
            mem[b + 3] = static_cast<std::uint8_t>((mem[b + 3] & 0x1F) | stepA);
            continue;
        }
        }
        // A channel can have both a mode fix and a tag fix, yet its row is listed once.
        if (std::find(rows.begin(), rows.end(), f.row) == rows.end()) rows.push_back(f.row);
    }
    // Findings arrive by severity, not by row, so the rows are put in ascending order here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace de120
