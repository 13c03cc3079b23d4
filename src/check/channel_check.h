// The channel check: what in an image is likely a mistake before it reaches the receiver. Every
// finding names its channel (or search band) and what is wrong; where the remedy is clear it
// carries a fix that ApplyFixes applies to an image.
#pragma once

#include "base/core_texts.h"
#include "image/image.h"

#include <string>
#include <vector>

namespace de120 {

enum class FindingKind {
    UnusualMode,        // the band plan expects another mode here
    ReversedSearchBand, // a search band's lower limit lies above its upper limit
    Duplicate,          // the same frequency in another channel too
    TagCharacters,      // the tag holds characters the receiver does not show
    MissingTag,         // no tag where the bank's other channels have one
};

// What a fix does: the channel's mode or tag set, or a search band's limits swapped.
struct FindingFix {
    enum class Kind { None, SetMode, SetTag, SwapLimits } kind = Kind::None;
    std::string text; // the mode or tag for SetMode / SetTag
    // "Set mode to AM", "Set tag to FIRE", "Swap the limits"; empty without a fix.
    std::string description() const;
};

struct Finding {
    FindingKind kind;
    int row = 0;        // grid row 1..640 of the channel; 0 for a search band
    int searchRow = -1; // search-band row 0..8 for a ReversedSearchBand
    // "AM expected in the aeronautical band, stored as NFM", worded by the translator the check
    // was given.
    std::string what;
    FindingFix fix;

    // "Bank 2 - 5: <what>" or "Search band L03: <what>", worded by the translator what was.
    std::string line(const Translator& translator = {}) const;
};

// Every finding, worst first (unusual modes and reversed search bands, then repeated frequencies,
// tag characters, missing tags), in grid order within each kind. Their words in English, or
// through translator.
std::vector<Finding> CheckChannels(const Image& mem, const Translator& translator = {});

// "3 findings." / "1 finding." / "No findings."
std::string FindingCountText(std::size_t count, const Translator& translator = {});

// Applies the fixes of the given findings to the image (findings without one are passed over).
// Returns the grid rows whose channel changed.
std::vector<int> ApplyFixes(const std::vector<Finding>& findings, Image& mem);

// A tag as the receiver can show it: letters upper-cased; A-Z, 0-9, space and ( ) * + - / kept,
// every other character dropped; trailing spaces removed.
std::string ShowableTag(const std::string& tag);
// Whether the receiver shows c in a tag.
bool ShowableTagCharacter(char c);

} // namespace de120
