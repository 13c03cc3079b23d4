// What an import or a copy into an image does with a channel whose frequency a channel of the
// image already holds.
#pragma once

namespace de120 {

enum class HeldFrequency {
    Skip,    // leave the channel out
    Keep,    // take it as well (two channels with that frequency)
    Replace, // write it into that channel instead of a new one
};

} // namespace de120
