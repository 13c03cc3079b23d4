// What the fuzz targets share: the check that ends a run on a broken property (libFuzzer keeps
// the input that broke it), and an image full of channels for the imports to merge into.
#pragma once

#include "image/channel_codec.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace de120::fuzz {

// Ends the run, naming the target and the property, when ok is false.
inline void Require(bool ok, const char* target, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

// Every third channel empty, the others in use at 25.00000 to 184.75000 MHz in steps of 0.25 (no
// blocked band), tags C1..C639, AM and NFM, some preferential; every byte from patternFrom on
// set to a pattern (an area an import must never change).
inline Image ChannelsImage(std::size_t patternFrom) {
    Image m{};
    for (int b = 0; b < kBanks; ++b)
        for (int c = 0; c < kChannelsPerBank; ++c) {
            if ((b * 64 + c) % 3 == 0) {
                ClearMem(m, b, c);
                continue;
            }
            SetMemByte(m, b, c, 0);
            SetMemFreq(m, b, c, std::to_string(25 + (b * 64 + c) / 4.0));
            SetMemTag(m, b, c, "C" + std::to_string(b * 64 + c));
            SetMode(m, b, c, c % 2 ? "NFM" : "AM");
            SetPref(m, b, c, c % 4 ? "On" : "Off");
        }
    for (std::size_t i = patternFrom; i < kImageSize; ++i)
        m[i] = static_cast<std::uint8_t>(i);
    return m;
}

} // namespace de120::fuzz
