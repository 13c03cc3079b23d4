/*
 * Starts from an all-zero image and puts all 640 channels, 64 per bank, into ClearMem's form.
 */
#include "files/blank_image.h"

#include "image/channel_codec.h"

namespace de120 {

Image BlankImage() {
    Image mem{};
    for (int bank = 0; bank < 10; ++bank)
        for (int channel = 0; channel < 64; ++channel)
            ClearMem(mem, bank, channel);
    return mem;
}

} // namespace de120
