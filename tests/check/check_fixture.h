// A small image for the check, import and band map tests: every channel empty, channels set
// by grid row as the grid writes them.
#pragma once

#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/image.h"

#include <string>

namespace de120::test {

inline Image EmptyImage() {
    Image mem{};
    for (int b = 0; b < kBanks; ++b)
        for (int m = 0; m < kChannelsPerBank; ++m)
            ClearMem(mem, b, m);
    return mem;
}

inline void SetChannel(Image& mem, int row, const std::string& freq, const std::string& mode,
                       const std::string& tag = "", bool pref = false) {
    const int b = RowBank(row), m = RowMemnumber(row);
    SetMemByte(mem, b, m, 0);
    SetMemFreq(mem, b, m, freq);
    SetMemTag(mem, b, m, tag);
    SetMode(mem, b, m, mode);
    SetPref(mem, b, m, pref ? "On" : "Off");
}

} // namespace de120::test
