// Twips (1440 an inch), the unit the window's layout and the stored settings are given in, and
// pixels at a screen's dots per inch.
#pragma once

#include <cmath>

namespace de120 {

inline int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

inline double PixelsToTwips(int pixels, double dpi) {
    return dpi > 0 ? pixels * 1440.0 / dpi : 0.0;
}

} // namespace de120
